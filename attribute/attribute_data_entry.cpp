/*
 * Lays the ratings out as one run of numbered pages, ten parts to a page and one appraiser's pages
 * after another's. methodkit::gridDataEntry works the screen through the RatingsGrid overrides:
 * they give it the size of a page, the string behind a cell, the cell's place on the screen and
 * the page a turn key leads to. All of them rest on the same small page and column conversions at
 * the end of the class. The cells are references into the caller's AttributeRatings, and
 * showPosition keeps the caller's entry position in step with the cursor.
 */
#include "attribute/attribute_data_entry.h"

#include <algorithm>
#include <string>

#include "console/keys.h"
#include "methodkit/grid_entry.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"

namespace attribute {

namespace {

namespace key = console::key;

constexpr int kPartsPerPage = 10;
constexpr int kStandardColumn = 12;
constexpr int kFirstTrialColumn = 24;
constexpr int kTrialStep = 10;
constexpr int kSummaryRow = 15;

// The grid's field moves, the turns of parts and appraisers, F5 and F9.
constexpr char kRatingsGridKeys[] = {key::kCtrlLeft, key::kCtrlRight, key::kUp,    key::kDown, key::kPgUp,
                                     key::kPgDn,     key::kCtrlPgUp,  key::kCtrlPgDn, key::kF5, key::kF9, '\0'};

// Page (a - 1) P + q holds parts 10 (q - 1) + 1 to 10 q of appraiser a, P
// being the pages of parts.
class RatingsGrid : public methodkit::GridEntry {
 public:
  RatingsGrid(const AttributeCounts& counts, bool knownStandard, AttributeRatings& ratings,
              methodkit::EntryPosition& position)
      : counts_(counts), standard_(knownStandard), ratings_(ratings), position_(position) {}

  const methodkit::GridLayout& layout() const override {
    static const methodkit::GridLayout kLayout{.infoRow = 17,
                                               .firstRow = 1,
                                               .rowOrigin = 4,
                                               .columnStep = kTrialStep,
                                               .cellWidth = static_cast<int>(kRatingWidth),
                                               .clearedRow = 1,
                                               .exitKeys = kRatingsGridKeys,
                                               .cellType = methodkit::GridCellType::Mark};
    return kLayout;
  }
  // The parts of the page shown.
  int rows() const override { return std::min(kPartsPerPage, counts_.parts - firstPart(partPage(page_)) + 1); }
  int columns() const override { return counts_.trials + (standard_ ? 1 : 0); }
  int pages() const override { return counts_.appraisers * partPages(); }

  // Returns a reference to the stored string, so an edit goes straight into the ratings. The
  // standard is looked up by part alone, which is why each appraiser's page shows the same one.
  std::string& cell(const methodkit::GridCell& at) override {
    const int part = firstPart(partPage(at.page)) + at.row - 1;
    const int trial = trialOf(at.column);
    return trial == 0 ? ratings_.standard(part) : ratings_.rating(part, appraiserOf(at.page), trial);
  }
  methodkit::GridPlace place(const methodkit::GridCell& at) const override {
    const int trial = trialOf(at.column);
    return {layout().rowOrigin + at.row, trial == 0 ? kStandardColumn : kFirstTrialColumn + kTrialStep * (trial - 1)};
  }

  void drawLabels(workbench::StudySession& session, int page) override {
    auto& s = session.screen();
    s.printAt(4, 2, "PART");
    if (standard_) s.printAt(4, 9, "STANDARD");
    // The label starts two columns left of its cells, so trial 2 has its label at 32 and its cells
    // at 34.
    for (int t = 1; t <= counts_.trials; ++t)
      s.printAt(4, kFirstTrialColumn - 2 + kTrialStep * (t - 1), "TRIAL " + std::to_string(t));
    const int first = firstPart(partPage(page));
    const int last = std::min(counts_.parts, first + kPartsPerPage - 1);
    for (int p = first; p <= last; ++p) s.printAt(4 + p - first + 1, 3, workbench::formatMask(p, "##"));
    s.printAt(kSummaryRow, 2, "APPRAISER " + methodkit::operatorLetter(appraiserOf(page)));
    s.printAt(kSummaryRow, 22,
              "PARTS " + std::to_string(first) + " - " + std::to_string(last) + " OF " + std::to_string(counts_.parts));
  }

  void showPosition(const methodkit::GridCell& at) override {
    page_ = at.page;
    position_.operatorIndex = appraiserOf(at.page);
    position_.part = firstPart(partPage(at.page)) + at.row - 1;
    position_.trial = trialOf(at.column);
  }

  // PgUp / PgDn stay with the appraiser; Ctrl+PgUp / Ctrl+PgDn keep the
  // page of parts.
  std::optional<methodkit::GridCell> turn(char code, const methodkit::GridCell& at) override {
    const int appraiser = appraiserOf(at.page), parts = partPage(at.page);
    int toAppraiser = appraiser, toParts = parts;
    switch (code) {
      case key::kPgUp:
        toParts = std::max(1, parts - 1);
        break;
      case key::kPgDn:
        toParts = std::min(partPages(), parts + 1);
        break;
      case key::kCtrlPgUp:
        toAppraiser = std::max(1, appraiser - 1);
        break;
      case key::kCtrlPgDn:
        toAppraiser = std::min(counts_.appraisers, appraiser + 1);
        break;
      default:
        return std::nullopt;
    }
    // At the first or last page the clamped target equals the present one, and the cursor keeps
    // its cell. A real turn starts at row 1, column 1, a cell that exists even on a short last
    // page.
    if (toAppraiser == appraiser && toParts == parts) return at;
    return methodkit::GridCell{(toAppraiser - 1) * partPages() + toParts, 1, 1};
  }

  // F9: every rating and standard emptied; the file is not touched.
  void clear() override { ratings_.clear(); }

 private:
  // Rounds up: 25 parts give (25 + 9) / 10 = 3 pages.
  int partPages() const { return (counts_.parts + kPartsPerPage - 1) / kPartsPerPage; }
  // With 3 pages of parts, page 5 is (5 - 1) % 3 + 1 = 2, the second page of parts, and (5 - 1) /
  // 3 + 1 = 2, appraiser B; its first part is 11.
  int partPage(int page) const { return (page - 1) % partPages() + 1; }
  int appraiserOf(int page) const { return (page - 1) / partPages() + 1; }
  static int firstPart(int partPage) { return kPartsPerPage * (partPage - 1) + 1; }
  // 0 for the standard's column.
  int trialOf(int column) const { return standard_ ? column - 1 : column; }

  AttributeCounts counts_;
  bool standard_;
  AttributeRatings& ratings_;
  methodkit::EntryPosition& position_;
  // The page that rows() measures, since rows() gets no page of its own; showPosition has to set
  // it on a turn. With 25 parts, pages 1 and 2 have ten rows and page 3 has five.
  int page_ = 1;
};

}  // namespace

void attributeDataEntry(workbench::StudySession& session, const AttributeCounts& counts, bool knownStandard,
                        AttributeRatings& ratings, methodkit::EntryPosition& position) {
  RatingsGrid grid(counts, knownStandard, ratings, position);
  methodkit::gridDataEntry(session, grid);
}

}  // namespace attribute
