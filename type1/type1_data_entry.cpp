/*
 * Lets the user type the readings of a Type 1 study into a grid driven by the shared grid entry
 * routine. The entry function first works out how many readings to offer, then builds a
 * ReadingsGrid on the caller's readings and hands it to that routine, which works through the
 * grid's layout, cells and labels. The cells are the caller's own strings, so there is no copy to
 * take back afterwards.
 */
#include "type1/type1_data_entry.h"

#include <algorithm>

#include "methodkit/grid_entry.h"
#include "methodkit/specification_rules.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/study_template.h"

namespace capability {

namespace {

// 50 / 10 = 5 columns; a maximum that is no multiple of 10 would lose its last readings here.
constexpr int kRows = 10;
constexpr int kColumns = kMaxReadings / kRows;
// The cell of grid column c stands at screen column 14 c, its number four
// columns before it.
constexpr int kColumnStep = 14;
constexpr int kNumberOffset = 4;

// Column 3, row 4 is reading 10 x 2 + 4 = 24; rows and columns count from 1.
int readingAt(const methodkit::GridCell& at) { return kRows * (at.column - 1) + at.row; }

// The readings the grid offers: the number the template plans (all 50
// where it plans none in range), and every reading already held beyond it.
int offeredReadings(const workbench::StudySession& session, const Type1Readings& readings) {
  const std::string& planned = session.workspace.text(kPlannedReadings);
  int offered = kMaxReadings;
  if (!methodkit::blankText(planned)) {
    const int n = workbench::countOfText(planned);
    if (n >= 1 && n <= kMaxReadings) offered = n;
  }
  // With 25 planned and reading 32 held, the scan down from 50 stops at 32 and returns it, so a
  // held reading is not hidden by a smaller plan.
  for (int i = kMaxReadings; i > offered; --i)
    if (!methodkit::blankText(readings.text(i))) return i;
  return offered;
}

class ReadingsGrid : public methodkit::GridEntry {
 public:
  // Keeps references to the readings and the number, so both must outlive the grid.
  ReadingsGrid(Type1Readings& readings, int& reading, int offered)
      : readings_(readings), reading_(reading), offered_(offered) {}
  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{17,
                                               1,
                                               4,
                                               kColumnStep,
                                               static_cast<int>(kReadingWidth),
                                               1,
                                               workbench::exit_keys::kGrid,
                                               3,
                                               methodkit::GridCellType::Reading,
                                               true};
    return kLayout;
  }
  int rows() const override { return kRows; }
  int columns() const override { return kColumns; }
  // With 25 offered the columns end at rows 10, 10, 5, 0 and 0; without the clamp the fourth would
  // give -5.
  int lastRow(int column) const override { return std::clamp(offered_ - kRows * (column - 1), 0, kRows); }
  std::string& cell(const methodkit::GridCell& at) override { return readings_.text(readingAt(at)); }
  void drawLabels(workbench::StudySession& session, int) override {
    auto& s = session.screen();
    s.printAt(4, 2, "READINGS");
    for (int c = 1; c <= kColumns; ++c)
      for (int r = 1; r <= lastRow(c); ++r)
        s.printAt(4 + r, kColumnStep * c - kNumberOffset,
                  workbench::formatMask(readingAt({1, r, c}), "##") + ")");
  }
  void showPosition(const methodkit::GridCell& at) override { reading_ = readingAt(at); }
  void clear() override { readings_.clear(); }

 private:
  Type1Readings& readings_;
  int& reading_;
  int offered_;
};

}  // namespace

void type1DataEntry(workbench::StudySession& session, Type1Readings& readings, int& reading) {
  ReadingsGrid grid(readings, reading, offeredReadings(session, readings));
  methodkit::gridDataEntry(session, grid);
}

}  // namespace capability
