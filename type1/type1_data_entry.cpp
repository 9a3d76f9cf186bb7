#include "type1/type1_data_entry.h"

#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"

namespace capability {

namespace {

constexpr int kRows = 10;
constexpr int kColumns = kMaxReadings / kRows;
// The cell of grid column c stands at screen column 14 c, its number four
// columns before it.
constexpr int kColumnStep = 14;
constexpr int kNumberOffset = 4;

int readingAt(const methodkit::GridCell& at) { return kRows * (at.column - 1) + at.row; }

class ReadingsGrid : public methodkit::GridEntry {
 public:
  ReadingsGrid(Type1Readings& readings, int& reading) : readings_(readings), reading_(reading) {}
  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{
        17, 1, 4, kColumnStep, static_cast<int>(kReadingWidth), 1, workbench::exit_keys::kGrid};
    return kLayout;
  }
  int rows() const override { return kRows; }
  int columns() const override { return kColumns; }
  std::string& cell(const methodkit::GridCell& at) override { return readings_.text(readingAt(at)); }
  void drawLabels(workbench::StudySession& session, int) override {
    auto& s = session.screen();
    s.printAt(4, 2, "READINGS");
    for (int c = 1; c <= kColumns; ++c)
      for (int r = 1; r <= kRows; ++r)
        s.printAt(4 + r, kColumnStep * c - kNumberOffset,
                  workbench::formatMask(readingAt({1, r, c}), "##") + ")");
  }
  void showPosition(const methodkit::GridCell& at) override { reading_ = readingAt(at); }
  void clear() override { readings_.clear(); }

 private:
  Type1Readings& readings_;
  int& reading_;
};

}  // namespace

void type1DataEntry(workbench::StudySession& session, Type1Readings& readings, int& reading) {
  ReadingsGrid grid(readings, reading);
  methodkit::gridDataEntry(session, grid);
}

}  // namespace capability
