#include "accuracy/accuracy_data_entry.h"

#include <string>

#include "accuracy/accuracy_program.h"
#include "console/keys.h"
#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace accuracy {

namespace {

namespace key = console::key;
using workbench::StudySession;

constexpr int kRawDataScreen = 6;
constexpr int kInfoRow = 17;
constexpr int kTextColumn = 18;
constexpr int kMasterRow = 5;
constexpr int kMasterColumn = 50;
constexpr int kWidth = static_cast<int>(kAccuracyTextWidth);
// The field moves, PgUp, PgDn (which do nothing here) and F5.
constexpr char kExitKeys[] = {key::kCtrlLeft, key::kCtrlRight, key::kUp, key::kDown,
                              key::kPgUp,     key::kPgDn,      key::kF5, '\0'};

// A text as the screen shows and edits it: trailing blanks removed, at most
// the field width.
std::string shownText(const std::string& text) {
  return workbench::trimTrailingBlanks(text).substr(0, kAccuracyTextWidth);
}

// "MASTER MEASUREMENTS - Based on Long Method Data": the master of part i
// in the one column of the grid, row i.
class MasterGrid : public methodkit::GridEntry {
 public:
  MasterGrid(AccuracyStudy& study, int parts, methodkit::EntryPosition& position)
      : study_(study), parts_(parts), position_(position) {}
  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{kInfoRow, 1, 4, kTextColumn, kWidth, 1, kExitKeys};
    return kLayout;
  }
  int rows() const override { return parts_; }
  int columns() const override { return 1; }
  std::string& cell(const methodkit::GridCell& at) override { return study_.text(at.row); }
  void drawLabels(StudySession& session, int) override {
    session.screen().printAt(4, 2, "PART");
    for (int i = 1; i <= parts_; ++i) session.screen().printAt(i + 4, 2, workbench::numberText(static_cast<float>(i)));
  }
  void showPosition(const methodkit::GridCell& at) override {
    position_.part = at.row;
    position_.master = false;
  }
  void clear() override {}  // F9 is not a key of this screen

 private:
  AccuracyStudy& study_;
  int parts_;
  methodkit::EntryPosition& position_;
};

void drawRawDataScreen(StudySession& session, const AccuracyStudy& study, int n) {
  auto& s = session.screen();
  workbench::screenFrame(session, kRawDataScreen, session.mode, session.workspace.gageStatus);
  s.printAt(4, 2, "MEASUREMENT");
  for (int i = 1; i <= n; ++i) {
    s.printAt(i + 4, 2, workbench::numberText(static_cast<float>(i)));
    s.printAt(i + 4, kTextColumn, workbench::padToWidth(shownText(study.text(i)), kWidth));
  }
  s.printAt(kMasterRow, 30, "Master Measurement:");
  s.printAt(kMasterRow, kMasterColumn, workbench::padToWidth(shownText(study.text(kMasterText)), kWidth));
  workbench::statusWord(session.con(), session.colours,
                        session.workspace.dataLoaded ? workbench::Status::EditData : workbench::Status::EnterData);
}

// "ACCURACY DATA ENTRY - Based on Raw Data": fields 1 to n are the readings,
// field n + 1 the master measurement beside the first of them.
void rawDataEntry(StudySession& session, AccuracyStudy& study, methodkit::EntryPosition& position) {
  session.screenNumber = kRawDataScreen;
  const int n = measurementCount(session);
  drawRawDataScreen(session, study, n);
  int field = 1;
  for (;;) {
    const bool master = field > n;
    position.part = field;
    position.master = master;
    workbench::infoLine(session, kInfoRow, kRawDataScreen);
    std::string& text = study.text(master ? kMasterText : field);
    const workbench::FieldResult r =
        workbench::fieldEditor(session.con(), master ? kMasterRow : field + 4, master ? kMasterColumn : kTextColumn,
                               shownText(text), kWidth, kExitKeys, 'N');
    text = r.text;
    if (r.key == std::string(1, key::kEsc)) {
      position.master = false;
      session.colours.normal(session.screen());
      session.screen().clear();
      return;
    }
    switch (console::extendedCode(r.key)) {
      case key::kUp:
      case key::kCtrlLeft:
        if (field > 1) --field;
        break;
      case key::kPgUp:
      case key::kPgDn:
        break;
      case key::kF5:
        saveAccuracyData(session);
        break;
      default:  // Enter, Down, Ctrl+Right
        if (field <= n) ++field;
        break;
    }
  }
}

}  // namespace

void saveAccuracyData(StudySession& session) {
  session.libraryInUse = 0;
  workbench::saveStudyData(session);
}

void accuracyDataEntry(StudySession& session, AccuracyMethod& method) {
  if (dataSourceOf(method) == DataSource::LongMethodData) {
    session.libraryInUse = 0;
    MasterGrid grid(method.study, measurementCount(session), method.position);
    methodkit::gridDataEntry(session, grid);
    return;
  }
  if (!workbench::inMemory(session, 10, {workbench::Needs::Study})) return;
  rawDataEntry(session, method.study, method.position);
}

}  // namespace accuracy
