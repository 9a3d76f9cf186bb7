#include "accuracy/accuracy_data_entry.h"

#include <string>

#include "accuracy/accuracy_program.h"
#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace accuracy {

namespace {

namespace key = console::key;
using workbench::StudySession;

constexpr int kLongMethodScreen = 3;
constexpr int kRawDataScreen = 6;
constexpr int kInfoRow = 17;
constexpr int kTextColumn = 18;
constexpr int kMasterRow = 5;
constexpr int kMasterColumn = 50;
constexpr int kWidth = static_cast<int>(kAccuracyTextWidth);

// A text as the screen shows and edits it: trailing blanks removed, at most
// the field width.
std::string shownText(const std::string& text) {
  return workbench::trimTrailingBlanks(text).substr(0, kAccuracyTextWidth);
}

void drawScreen(StudySession& session, const AccuracyStudy& study, DataSource source, int n, int screen) {
  auto& s = session.screen();
  workbench::screenFrame(session, screen, session.mode, session.workspace.gageStatus);
  s.printAt(4, 2, source == DataSource::LongMethodData ? "PART" : "MEASUREMENT");
  for (int i = 1; i <= n; ++i) {
    s.printAt(i + 4, 2, workbench::numberText(static_cast<float>(i)));
    s.printAt(i + 4, kTextColumn, workbench::padToWidth(shownText(study.text(i)), kWidth));
  }
  if (source == DataSource::RawData) {
    s.printAt(kMasterRow, 30, "Master Measurement:");
    s.printAt(kMasterRow, kMasterColumn, workbench::padToWidth(shownText(study.text(kMasterText)), kWidth));
  }
  workbench::statusWord(session.con(), session.colours,
                        session.workspace.dataLoaded ? workbench::Status::EditData : workbench::Status::EnterData);
}

}  // namespace

void saveAccuracyData(StudySession& session) {
  session.workspace.librarySelector = 'A';
  workbench::saveStudyData(session);
}

void accuracyDataEntry(StudySession& session, AccuracyStudy& study) {
  auto& con = session.con();
  workbench::Workspace& w = session.workspace;
  if (w.studyNumber == 0) {
    workbench::noticeBox(con, session.colours, 10, 4);
    workbench::getKey(con);
    return;
  }
  const DataSource source = dataSourceOf(session);
  const int screen = source == DataSource::LongMethodData ? kLongMethodScreen : kRawDataScreen;
  session.screenNumber = screen;
  const int n = measurementCount(session);
  const int lastField = source == DataSource::RawData ? n + 1 : n;
  drawScreen(session, study, source, n, screen);
  int field = 1;
  for (;;) {
    const bool master = field > n;
    w.part = field;
    w.masterMeasurement = master;
    workbench::infoLine(session, kInfoRow, screen);
    std::string& text = study.text(master ? kMasterText : field);
    const workbench::FieldResult r =
        workbench::fieldEditor(con, master ? kMasterRow : field + 4, master ? kMasterColumn : kTextColumn,
                               shownText(text), kWidth, "stHPIQ?", 'N');
    text = r.text;
    if (r.key == std::string(1, key::kEsc)) {
      w.masterMeasurement = false;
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
        if (field < lastField) ++field;
        break;
    }
  }
}

}  // namespace accuracy
