#include "linearity/measurements_entry.h"

#include <string>

#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"

namespace linearity {

namespace {

// The parts side by side at 11 x part, the masters on row 6 and trial t on
// row 6 + t; the cursor starts on the master of part 1 and goes down each
// part's column.
class LinearityGridEntry : public methodkit::GridEntry {
 public:
  LinearityGridEntry(LinearityGrid& grid, const LinearityCounts& counts, methodkit::EntryPosition& position)
      : grid_(grid), counts_(counts), position_(position) {}

  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{.infoRow = 20,
                                               .firstRow = kMasterRow,
                                               .rowOrigin = 6,
                                               .columnStep = 11,
                                               .cellWidth = static_cast<int>(kCellWidth),
                                               .clearedRow = 1,
                                               .exitKeys = workbench::exit_keys::kGrid};
    return kLayout;
  }
  int rows() const override { return counts_.trials; }
  int columns() const override { return counts_.parts; }
  std::string& cell(const methodkit::GridCell& at) override { return grid_.cell(at.row, at.column); }

  void drawLabels(workbench::StudySession& session, int /*page*/) override {
    auto& s = session.screen();
    s.printAt(4, 4, "PART");
    for (int p = 1; p <= counts_.parts; ++p) s.printAt(4, 11 * p, std::to_string(p % 10));
    s.printAt(6, 2, "MASTER");
    for (int t = 1; t <= counts_.trials; ++t) s.printAt(6 + t, 4, workbench::formatMask(t, "##"));
    // Beside the trials, whatever their number.
    const std::string_view label = "TRIALS";
    for (std::size_t i = 0; i < label.size(); ++i) s.printAt(8 + static_cast<int>(i), 2, std::string(1, label[i]));
  }

  // Trial 0 is the master measurement.
  void showPosition(const methodkit::GridCell& at) override {
    position_.trial = at.row;
    position_.part = at.column;
  }

  void clear() override { grid_.clear(); }

 private:
  LinearityGrid& grid_;
  LinearityCounts counts_;
  methodkit::EntryPosition& position_;
};

}  // namespace

void measurementsEntry(workbench::StudySession& session, LinearityMethod& method) {
  LinearityGridEntry entry(method.grid, studyCounts(session), method.position);
  methodkit::gridDataEntry(session, entry);
}

}  // namespace linearity
