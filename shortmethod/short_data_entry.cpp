#include "shortmethod/short_data_entry.h"

#include <string>

#include "methodkit/entry_position.h"
#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"

namespace shortmethod {

namespace {

using workbench::StudySession;

// A row per part and a column per operator at 12 x operator, so that five
// operators fit. PgUp and PgDn end the edit of a cell but turn no page.
class ShortGridEntry : public methodkit::GridEntry {
 public:
  ShortGridEntry(ShortMethod& method, StudySession& session)
      : method_(method), session_(session), counts_(shortCounts(session)) {}

  const methodkit::GridLayout& layout() const override {
    // The InfoLine at row 17, part n on row 4 + n, cells of 8 characters.
    static const methodkit::GridLayout kLayout{.columnStep = 12, .exitKeys = workbench::exit_keys::kPagedGrid};
    static_assert(methodkit::GridLayout{}.cellWidth == static_cast<int>(kCellWidth));
    return kLayout;
  }
  int rows() const override { return counts_.parts; }
  int columns() const override { return counts_.operators; }
  std::string& cell(const methodkit::GridCell& at) override { return method_.grid.cell(at.row, at.column); }

  void drawLabels(StudySession& session, int /*page*/) override {
    auto& s = session.screen();
    s.printAt(4, 2, "PART");
    for (int o = 1; o <= counts_.operators; ++o)
      s.printAt(4, 12 * o, "OPER " + methodkit::operatorLetter(o));
    for (int p = 1; p <= counts_.parts; ++p) s.printAt(4 + p, 2, workbench::numberText(static_cast<float>(p)));
  }

  void showPosition(const methodkit::GridCell& at) override {
    method_.position.operatorIndex = at.column;
    method_.position.part = at.row;
  }

  // F9: the grid is emptied; the file is not touched.
  void clear() override { method_.clearMeasurements(session_); }

 private:
  ShortMethod& method_;
  StudySession& session_;
  ShortCounts counts_;
};

}  // namespace

void shortDataEntry(StudySession& session, ShortMethod& method) {
  ShortGridEntry entry(method, session);
  methodkit::gridDataEntry(session, entry);
}

}  // namespace shortmethod
