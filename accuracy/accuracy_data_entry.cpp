#include "accuracy/accuracy_data_entry.h"

#include <string>

#include "accuracy/accuracy_program.h"
#include "console/keys.h"
#include "methodkit/grid_entry.h"
#include "workbench/numbers.h"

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

// "ACCURACY DATA ENTRY - Based on Raw Data": grid rows 1 to n are the
// readings, row n + 1 the master measurement beside the first of them.
class RawDataGrid : public methodkit::GridEntry {
 public:
  RawDataGrid(AccuracyStudy& study, int n, methodkit::EntryPosition& position)
      : study_(study), n_(n), position_(position) {}
  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{kInfoRow, 1, 4, kTextColumn, kWidth, 1, kExitKeys, kRawDataScreen};
    return kLayout;
  }
  int rows() const override { return n_ + 1; }
  int columns() const override { return 1; }
  std::string& cell(const methodkit::GridCell& at) override { return study_.text(master(at) ? kMasterText : at.row); }
  methodkit::GridPlace place(const methodkit::GridCell& at) const override {
    if (master(at)) return {kMasterRow, kMasterColumn};
    return GridEntry::place(at);
  }
  void drawLabels(StudySession& session, int) override {
    auto& s = session.screen();
    s.printAt(4, 2, "MEASUREMENT");
    for (int i = 1; i <= n_; ++i) s.printAt(i + 4, 2, workbench::numberText(static_cast<float>(i)));
    s.printAt(kMasterRow, 30, "Master Measurement:");
  }
  void showPosition(const methodkit::GridCell& at) override {
    position_.part = at.row;
    position_.master = master(at);
  }
  void clear() override {}  // F9 is not a key of this screen

 private:
  bool master(const methodkit::GridCell& at) const { return at.row > n_; }

  AccuracyStudy& study_;
  int n_;
  methodkit::EntryPosition& position_;
};

}  // namespace

void accuracyDataEntry(StudySession& session, AccuracyMethod& method) {
  // F5 saves to the program's own files, also when F2 goes on to this entry.
  session.libraryInUse = workbench::kOwnLibrary;
  if (dataSourceOf(method) == DataSource::LongMethodData) {
    MasterGrid grid(method.study, measurementCount(session), method.position);
    methodkit::gridDataEntry(session, grid);
    return;
  }
  RawDataGrid grid(method.study, measurementCount(session), method.position);
  methodkit::gridDataEntry(session, grid);
}

}  // namespace accuracy
