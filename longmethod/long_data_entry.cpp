#include "longmethod/long_data_entry.h"

#include <string>

#include "methodkit/entry_position.h"
#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"

namespace longmethod {

namespace {

using workbench::StudySession;

// The readings of one trial on a page: a row per part, a column per
// operator at 18 x operator; PgUp and PgDn turn to the other trials.
class LongGridEntry : public methodkit::GridEntry {
 public:
  LongGridEntry(LongMeasurementGrid& grid, const StudyCounts& counts, methodkit::EntryPosition& position)
      : grid_(grid), counts_(counts), position_(position) {}

  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{.infoRow = 17,
                                               .firstRow = 1,
                                               .rowOrigin = 4,
                                               .columnStep = 18,
                                               .cellWidth = static_cast<int>(kCellWidth),
                                               .clearedRow = 1,
                                               .exitKeys = workbench::exit_keys::kPagedGrid};
    return kLayout;
  }
  int rows() const override { return counts_.parts; }
  int columns() const override { return counts_.operators; }
  int pages() const override { return counts_.trials; }
  std::string& cell(const methodkit::GridCell& at) override { return grid_.cell(at.row, at.column, at.page); }

  void drawLabels(StudySession& session, int /*page*/) override {
    auto& s = session.screen();
    s.printAt(4, 2, "PART");
    for (int o = 1; o <= counts_.operators; ++o)
      s.printAt(4, 18 * o, "OPER " + methodkit::operatorLetter(o));
    for (int p = 1; p <= counts_.parts; ++p) s.printAt(4 + p, 2, workbench::numberText(static_cast<float>(p)));
  }

  void showPosition(const methodkit::GridCell& at) override {
    position_.trial = at.page;
    position_.operatorIndex = at.column;
    position_.part = at.row;
  }

  // F9: the grid is emptied; the file is not touched.
  void clear() override { grid_.clear(counts_); }

 private:
  LongMeasurementGrid& grid_;
  StudyCounts counts_;
  methodkit::EntryPosition& position_;
};

}  // namespace

void longDataEntry(StudySession& session, LongMethod& method) {
  LongGridEntry entry(method.grid, studyCounts(session), method.position);
  methodkit::gridDataEntry(session, entry);
}

}  // namespace longmethod
