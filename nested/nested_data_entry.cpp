/*
 * Fits the readings of a nested study to the shared grid editor. NestedGridEntry presents
 * operators as pages, parts as rows and readings as columns, and gridDataEntry drives it through
 * the overridden methods. What is typed goes straight into the caller's readings, and the cursor's
 * cell into the caller's position.
 */
#include "nested/nested_data_entry.h"

#include <string>

#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"

namespace nested {

namespace {

// The operator on row 4, the headings on row 5; reading r of a part stands
// at screen column 14 r, the parts on rows 6 to 15 with their numbers at
// column 3.
constexpr int kColumnStep = 14;
constexpr int kOperatorRow = 4;
constexpr int kHeadingRow = 5;

class NestedGridEntry : public methodkit::GridEntry {
 public:
  NestedGridEntry(NestedReadings& readings, const NestedCounts& counts, methodkit::EntryPosition& position)
      : readings_(readings), counts_(counts), position_(position) {}

  const methodkit::GridLayout& layout() const override {
    // One static layout serves every entry, which works because none of its values depends on the
    // counts. With the origin on the heading row, part 1 falls on screen row 6.
    static const methodkit::GridLayout kLayout{.infoRow = 17,
                                               .firstRow = 1,
                                               .rowOrigin = kHeadingRow,
                                               .columnStep = kColumnStep,
                                               .cellWidth = static_cast<int>(kReadingWidth),
                                               .clearedRow = 1,
                                               .exitKeys = workbench::exit_keys::kPagedGrid};
    return kLayout;
  }
  int rows() const override { return counts_.parts; }
  int columns() const override { return counts_.readings; }
  int pages() const override { return counts_.operators; }
  // The editor gets a reference to the stored text, not a copy, so a change needs no writing back.
  std::string& cell(const methodkit::GridCell& at) override { return readings_.text(at.page, at.row, at.column); }

  void drawLabels(workbench::StudySession& session, int page) override {
    auto& s = session.screen();
    s.printAt(kOperatorRow, 2, "OPERATOR " + methodkit::operatorLetter(page));
    s.printAt(kHeadingRow, 2, "PART");
    // Headings use the same column step as the cells, so reading 2 starts at column 28; changing
    // one without the other would part them.
    for (int r = 1; r <= counts_.readings; ++r) s.printAt(kHeadingRow, kColumnStep * r, "READING " + std::to_string(r));
    for (int p = 1; p <= counts_.parts; ++p)
      s.printAt(kHeadingRow + p, 3, workbench::formatMask(p, "##"));
  }

  void showPosition(const methodkit::GridCell& at) override {
    position_.operatorIndex = at.page;
    position_.part = at.row;
    position_.trial = at.column;
  }

  // F9: every reading emptied; the file is not touched.
  void clear() override { readings_.clear(); }

 private:
  // The readings and the position are borrowed and must outlive the entry, while the counts are a
  // copy and stay fixed during it.
  NestedReadings& readings_;
  NestedCounts counts_;
  methodkit::EntryPosition& position_;
};

}  // namespace

void nestedDataEntry(workbench::StudySession& session, NestedReadings& readings, const NestedCounts& counts,
                     methodkit::EntryPosition& position) {
  NestedGridEntry entry(readings, counts, position);
  methodkit::gridDataEntry(session, entry);
}

}  // namespace nested
