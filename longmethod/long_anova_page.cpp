/*
 * Builds one report page comparing a two-way analysis of variance with the average and range
 * figures, as a single layout that serves both screen and paper. longAnovaPage runs the analysis
 * once, lays the page out and keeps a function that lays it out again for printing from the same
 * results. Small helpers turn numbers into texts, and others append the source table, the verdict
 * on the interaction, the variance components and the closing lines. A null analysis pointer runs
 * through them as the sign that nothing could be computed, and the page then keeps its shape with
 * not-available texts in place of figures.
 */
#include "longmethod/long_anova_page.h"

#include <optional>

#include "methodkit/not_available.h"
#include "methodkit/printout.h"
#include "methodkit/report_texts.h"
#include "workbench/numbers.h"

namespace longmethod {

namespace {

using methodkit::at;
using methodkit::margin;
using methodkit::ReportLayout;
using methodkit::ReportLine;

constexpr std::string_view kPercentMask = "###.#";
constexpr std::string_view kDegreesMask = "##";
constexpr std::string_view kPValueMask = "#.####";
constexpr std::string_view kAlphaMask = "#.##";
// A text, unlike the float sentinel of the same name that long_computation.cpp uses for its slots.
const std::string kNotAvailable(workbench::kNotAvailableText);

// Screen columns of the two tables.
constexpr int kDfColumn = 19, kSsColumn = 24, kMsColumn = 37, kFColumn = 50, kPColumn = 63;
constexpr int kVarianceColumn = 19, kContributionColumn = 35, kSpreadColumn = 45, kStudyColumn = 61,
              kToleranceColumn = 70;

// A mean square, sum of squares or F in the number-to-text form, with the
// zero before the point that the p-values, percentages and spreads of the
// page's masks write (" 0.3589822", not " .3589822").
std::string statistic(const std::optional<double>& v) {
  // An absent value becomes an empty text, not the not-available text; tableRow hands it to
  // optionalAt for the sources that have no mean square or F.
  if (!v) return {};
  std::string text = workbench::numberText(static_cast<float>(*v));
  // The first character is the sign place, so a point at index 1 means the number has no whole
  // digits: "-.5" becomes "-0.5", while " 12.5" is left alone.
  if (text.size() > 1 && text[1] == '.') text.insert(1, "0");
  return text;
}

std::string masked(const std::optional<double>& v, std::string_view mask) {
  return v ? workbench::formatMask(*v, mask) : std::string();
}

// The study variation of the ANOVA with two decimals more than the data:
// its figures are not rounded to the data as the ranges are.
std::string spreadMask(const LongComputation& c) { return c.averagesAndRanges.dataMask + "##"; }

// The components and the difference line both format through here, so a spread and its difference
// show the same decimals: a data mask of "#.##" gives "#.####".
std::string spreadFigure(double v, const LongComputation& c) { return workbench::fitFigure(v, spreadMask(c), 12); }

// A null row means there was no analysis and fills the whole row with the not-available text. A
// row that exists but lacks its mean square, F or P gets empty texts in those columns instead. The
// + 1 offsets step over the sign place of the statistic() figures, so the text starts where their
// digits do.
ReportLine tableRow(int screenRow, std::string label, const AnovaRow* row) {
  if (!row)
    return {screenRow, true,
            {margin(std::move(label)), at(kDfColumn, kNotAvailable), at(kSsColumn + 1, kNotAvailable),
             at(kMsColumn + 1, kNotAvailable), at(kFColumn + 1, kNotAvailable), at(kPColumn, kNotAvailable)}};
  return {screenRow, true,
          {margin(std::move(label)), at(kDfColumn, workbench::formatMask(row->df, kDegreesMask)),
           at(kSsColumn, statistic(row->ss)), methodkit::optionalAt(kMsColumn, statistic(row->ms)),
           methodkit::optionalAt(kFColumn, statistic(row->f)), methodkit::optionalAt(kPColumn, masked(row->p, kPValueMask))}};
}

// The screen's names of the table's sources, which keep to 16 columns.
std::string sourceLabel(const std::string& source) {
  // Matched on the exact spelling; a source named in another way passes through unshortened.
  if (source == "Operator x Part") return "Oper. x Part";
  if (source == "Part-to-Part") return "Part to Part";
  return source;
}

// The table with the interaction, from screen row 4.
void addTable(ReportLayout& layout, const GageAnova* a) {
  layout.push_back({4, true,
                    {margin("SOURCE"), at(kDfColumn, "DF"), at(kSsColumn + 1, "SS"), at(kMsColumn + 1, "MS"),
                     at(kFColumn + 1, "F"), at(kPColumn, "P")}});
  static const char* const kSources[] = {"Part", "Operator", "Operator x Part", "Repeatability", "Total"};
  // Labels come from kSources and not from the rows, so they appear without an analysis too. The
  // index pairs the two, so kSources must keep the order of withInteraction.
  for (int i = 0; i < 5; ++i)
    layout.push_back(tableRow(5 + i, sourceLabel(kSources[i]), a ? &a->withInteraction[static_cast<std::size_t>(i)] : nullptr));
}

// Whether the interaction stays in the model, judged on its p-value.
std::string interactionLine(const LongAnova& anova) {
  if (!anova.analysis) return anova.notAvailable;
  const GageAnova& a = *anova.analysis;
  const std::string alpha = workbench::formatMask(a.options.alphaToRemoveInteraction, kAlphaMask);
  // The decision was taken by the analysis; this only words it. P is shown to four decimals and
  // alpha to two, so a close case can print figures that look equal, such as a P of 0.25001 beside
  // an alpha of 0.25.
  if (a.interactionPooled) {
    if (!a.interactionP) return "WITHOUT INTERACTION: no Oper. x Part to test, one part";
    return "WITHOUT INTERACTION: Oper. x Part P " + masked(a.interactionP, kPValueMask) + " > alpha " + alpha +
           ", pooled";
  }
  if (!a.interactionP) return "WITH INTERACTION: Oper. x Part not tested, no repeatability spread";
  return "WITH INTERACTION: Oper. x Part P " + masked(a.interactionP, kPValueMask) + " <= alpha " + alpha + ", kept";
}

// The components shown: the operator and interaction parts of
// reproducibility only when the interaction is kept (pooled, the operator
// is all of reproducibility).
std::vector<VarianceSource> shownComponents(const GageAnova* a) {
  using V = VarianceSource;
  // No analysis falls through to the five components of the pooled case, which longAnovaLayout
  // counts on when it picks the first row.
  if (a && !a->interactionPooled)
    return {V::GageRR, V::Repeatability, V::Reproducibility, V::Operator, V::Interaction, V::PartToPart, V::Total};
  return {V::GageRR, V::Repeatability, V::Reproducibility, V::PartToPart, V::Total};
}

// The heading takes firstRow and the components the rows after it, so the last one lands on
// firstRow plus their number.
void addComponents(ReportLayout& layout, int firstRow, const GageAnova* a, const LongComputation& c) {
  layout.push_back({firstRow, true,
                    {margin("COMPONENT"), at(kVarianceColumn + 1, "VARIANCE"), at(kContributionColumn - 2, "% CONTRIB."),
                     at(kSpreadColumn, "5.15 STD. DEV"), at(kStudyColumn - 1, "% STUDY"), at(kToleranceColumn, "% TOL.")}});
  int row = firstRow;
  for (const VarianceSource source : shownComponents(a)) {
    ++row;
    if (!a) {
      layout.push_back({row, true,
                        {margin(sourceLabel(std::string(sourceName(source)))), at(kVarianceColumn + 1, kNotAvailable),
                         at(kContributionColumn, kNotAvailable), at(kSpreadColumn, kNotAvailable),
                         at(kStudyColumn, kNotAvailable), methodkit::optionalAt(kToleranceColumn, "")}});
      continue;
    }
    const VarianceComponent& v = a->component(source);
    // A missing percentage here is written out as not available, whereas the tolerance column
    // below uses masked() and stays empty, as it does for a study without a tolerance.
    auto percent = [](const std::optional<double>& x) { return x ? workbench::formatMask(*x, kPercentMask) : kNotAvailable; };
    layout.push_back({row, true,
                      {margin(sourceLabel(v.source)), at(kVarianceColumn, statistic(v.variance)),
                       at(kContributionColumn, percent(v.percentContribution)),
                       at(kSpreadColumn, spreadFigure(v.studyVariation, c)),
                       at(kStudyColumn, percent(v.percentStudyVariation)),
                       methodkit::optionalAt(kToleranceColumn, masked(v.percentTolerance, kPercentMask))}});
  }
}

std::string categoriesText(const GageAnova* a) {
  // The reason is not repeated here, since interactionLine already gives it on row 10.
  if (!a) return kNotAvailable;
  // Reasons follow the figure in one pair of parentheses whether or not there is a number: 4 with
  // reasons r1 and r2 reads "4 (r1; r2)". A single reason gets both parentheses, and an empty list
  // adds nothing.
  std::string text = a->distinctCategories ? std::to_string(*a->distinctCategories) : kNotAvailable;
  for (std::size_t i = 0; i < a->notAvailable.size(); ++i)
    text += (i == 0 ? " (" : "; ") + a->notAvailable[i] + (i + 1 == a->notAvailable.size() ? ")" : "");
  return text;
}

// ANOVA's EV, AV and R&R less the report page's, on 5.15 standard
// deviations both.
ReportLine differenceLine(int screenRow, const GageAnova* a, const LongComputation& c) {
  ReportLine line{screenRow, true, {margin("ANOVA minus Avg. & Range:")}};
  // EV follows the label after a blank on paper too.
  const struct {
    int column, paperColumn;
    const char* label;
    VarianceSource source;
    LongSlot slot;
  } figures[] = {{28, 27, "EV", VarianceSource::Repeatability, kEV},
                 {43, 43, "AV", VarianceSource::Reproducibility, kAV},
                 {58, 58, "R&R", VarianceSource::GageRR, kGageRR}};
  for (const auto& f : figures) {
    line.items.push_back({f.column, f.paperColumn, f.label});
    // These slots are already on 5.15 standard deviations, so they subtract directly. An AV of 0,
    // which computeLongResults stores when repeatability outweighs the operator spread, counts as
    // available, and the difference is then ANOVA's whole figure.
    const float averageAndRange = c.results[f.slot];
    const std::string figure = a && methodkit::available(averageAndRange)
                                   ? spreadFigure(a->component(f.source).studyVariation - averageAndRange, c)
                                   : kNotAvailable;
    // The figure starts one blank after its label: "EV" at 28 puts it at 31 on screen and 30 on
    // paper, "R&R" at 58 puts it at 62 on both.
    const int after = static_cast<int>(std::string_view(f.label).size()) + 1;
    line.items.push_back({f.column + after, f.paperColumn + after, figure});
  }
  return line;
}

}  // namespace

LongAnova longReportAnova(const LongMeasurementGrid& grid, const StudyCounts& counts, const LongComputation& c) {
  // The slot holds a sentinel when there is no tolerance; it becomes an empty optional so that the
  // sentinel never enters the analysis as a number.
  const float tolerance = c.results[kTolerance];
  return longStudyAnova(grid, counts,
                        methodkit::available(tolerance) ? std::optional<double>(tolerance) : std::nullopt);
}

methodkit::ReportLayout longAnovaLayout(const LongReportTexts& texts, const LongComputation& c,
                                        const LongAnova& anova) {
  // Points into `anova`, which must outlive its use in this function.
  const GageAnova* a = anova.analysis ? &*anova.analysis : nullptr;
  ReportLayout layout;
  // On paper: the title and the gage header of the report page.
  layout.push_back({0, true, {at(23, "TWO-WAY ANALYSIS OF VARIANCE (ANOVA)")}});
  methodkit::addPaperBlanks(layout, 2);
  ReportLayout header;
  methodkit::addGageHeader(header, 0,
                           methodkit::gageHeaderTexts(texts, {{"Minimum Spec:", texts.minimumSpec},
                                                             {"Maximum Spec:", texts.maximumSpec},
                                                             {"Process (6 Std. Dev.):", texts.process}}));
  // Row 0 marks a line for paper only, as with the title above; the header is collected apart so
  // that its lines can be reset before they join the layout.
  for (ReportLine& line : header) line.screenRow = 0;
  layout.insert(layout.end(), header.begin(), header.end());
  methodkit::addPaperBlanks(layout, 2);

  addTable(layout, a);
  layout.push_back({10, true, {margin(interactionLine(anova))}});
  // Row 11 is the first free row. With the interaction kept, the component heading takes 11 and
  // seven components 12 to 18. When pooled, the second table fills 11 to 13, the heading takes 14
  // and five components 15 to 19. Without an analysis the start is set to 14 as well, leaving 11
  // to 13 blank. Another row in either section would run into row 20.
  int next = 11;
  if (a && a->interactionPooled) {
    // Must keep the order of a->pooled, which is read by the same index.
    static const char* const kPooled[] = {"Part", "Operator", "Repeatability"};
    for (int i = 0; i < 3; ++i)
      layout.push_back(tableRow(next++, kPooled[i], &a->pooled[static_cast<std::size_t>(i)]));
  }
  methodkit::addPaperBlanks(layout, 1);
  // Seven components with the interaction kept, five without it: the
  // section ends on row 18 or 19 either way.
  if (!a) next = 14;
  addComponents(layout, next, a, c);
  methodkit::addPaperBlanks(layout, 1);
  // The figure follows the label after a blank on both, as on the report page.
  layout.push_back({20, true, {margin("No. Distinct Categories:"), {27, 26, categoriesText(a)}}});
  layout.push_back(differenceLine(21, a, c));
  return layout;
}

std::vector<std::string> longAnovaPrintout(const LongReportTexts& texts, const LongComputation& c,
                                           const LongAnova& anova) {
  return methodkit::studyPrintout(texts, longAnovaLayout(texts, c, anova));
}

methodkit::ReportPage longAnovaPage(const LongReportTexts& texts, const LongComputation& c,
                                    const LongMeasurementGrid& grid, const StudyCounts& counts) {
  methodkit::ReportPage page;
  page.screen = kAnovaScreen;
  const LongAnova anova = longReportAnova(grid, counts, c);
  page.layout = longAnovaLayout(texts, c, anova);
  // Captures copies, because the page outlives this call and its locals. Printing therefore uses
  // the analysis made when the page was built, and takes only the report texts afresh.
  page.printout = [c, anova](const LongReportTexts& t) { return longAnovaPrintout(t, c, anova); };
  return page;
}

}  // namespace longmethod
