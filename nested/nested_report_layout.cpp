/*
 * Turns the nested results into text: two page layouts, the printed sheet that joins them, and
 * five result lines for the hand-off. Figures pass through a few formatters that cut leading
 * blanks and give N/A for a missing value, so pages and paper show a figure alike. A layout is a
 * list of lines, each with a screen row and items at columns; its order matters as well, since the
 * printout is made by appending one layout to the other.
 */
#include "nested/nested_report_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "methodkit/printout.h"
#include "workbench/numbers.h"
#include "workbench/result_line.h"

namespace nested {

namespace {

using methodkit::at;
using methodkit::margin;
using methodkit::ReportLayout;
using methodkit::ReportLine;

const std::string kNotAvailable(workbench::kNotAvailableText);
constexpr int kSignificantDigits = 7;
constexpr int kMostDecimals = 9;
constexpr std::string_view kPercentMask = "###.##";
constexpr std::string_view kPValueMask = "#.####";
constexpr int kPercentDecimals = 2;

// The ANOVA table's columns.
constexpr int kDfColumn = 20, kSsColumn = 25, kMsColumn = 39, kFColumn = 53, kPColumn = 66;
// The components' columns.
constexpr int kVarianceColumn = 19, kContributionColumn = 31, kDeviationColumn = 40, kSpreadColumn = 52,
              kStudyColumn = 64, kToleranceColumn = 72;

// Removes leading blanks only; a text of nothing but blanks becomes empty.
std::string trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string statistic(const std::optional<double>& v, std::size_t width) {
  return v ? statisticFigure(*v, width) : kNotAvailable;
}

// Paired by index with r.anova, as kComponentLabels is with r.components; reordering one without
// the other puts figures under the wrong label.
const char* const kSourceLabels[kAnovaSources] = {"Operator", "Part (Operator)", "Repeatability", "Total"};
const char* const kComponentLabels[kComponents] = {"Total Gage R&R", "Repeatability", "Reproducibility",
                                                   "Part-to-Part", "Total Variation"};

// Only the first two sources, operator and part within operator, carry an F and a p-value.
// Repeatability ends at its mean square, and the total has no mean square either.
ReportLine tableRow(int row, std::size_t i, const NestedResults& r) {
  const NestedAnovaRow& a = r.anova[i];
  const bool total = i + 1 == kAnovaSources;
  const bool tested = i < 2;
  // The columns leave room for the widest figure: SS starts at 25 and takes up to 13 places,
  // leaving column 38 blank before MS at 39. A wider kStatisticWidth needs the columns moved too.
  ReportLine line{row, true, {margin(kSourceLabels[i]), at(kDfColumn, std::to_string(a.df)),
                              at(kSsColumn, statistic(a.ss, kStatisticWidth))}};
  if (!total) line.items.push_back(at(kMsColumn, statistic(a.ms, kStatisticWidth)));
  if (tested) {
    line.items.push_back(at(kFColumn, statistic(a.f, kFWidth)));
    line.items.push_back(at(kPColumn, pValueFigure(a.p)));
  }
  return line;
}

std::string spreadHeading(const NestedResults& r) {
  return workbench::numberText(static_cast<float>(r.studyVariationSigmas), false) + " x SD";
}

std::string verdictBasis(const NestedResults& r) {
  return r.verdictOnTolerance ? "Gage R&R % Tolerance:" : "Gage R&R % Study Var.:";
}

// Must choose by the same flag as verdictBasis, or the label would name one percentage and the
// figure show the other.
std::optional<double> verdictFigure(const NestedResults& r) {
  const NestedComponent& g = r.component(Component::GageRR);
  return r.verdictOnTolerance ? g.percentTolerance : g.percentStudyVariation;
}

std::string categories(const NestedResults& r) {
  return r.distinctCategories ? std::to_string(*r.distinctCategories) : kNotAvailable;
}

}  // namespace

// Builds a mask to suit the size of v, formats once and strips trailing zeros. For 1234.5678 the
// exponent is 3, giving 7 - 1 - 3 = 3 decimals and 5 places before the point, so the text is
// 1234.568.
std::string statisticFigure(double v, std::size_t width) {
  // Zero and non-finite values leave before the logarithm, whose result could not be converted to
  // an int.
  if (v == 0.0 || !std::isfinite(v)) return v == 0.0 ? "0" : kNotAvailable;
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  // The limit of 9 decimals means very small values show fewer than 7 significant digits:
  // 0.0000001234 has exponent -7 and would need 13 decimals. From 10,000,000 up the count would be
  // negative and is held at 0.
  const int decimals = std::clamp(kSignificantDigits - 1 - exponent, 0, kMostDecimals);
  const int places = std::max(1, exponent + 1) + 1;  // a place for the sign
  std::string mask(static_cast<std::size_t>(places), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  std::string text = trimmed(workbench::formatMask(v, mask));
  // Zeros are stripped only after a decimal point; without this test a whole number such as
  // 12000000 would lose its own zeros.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    // 10.00000 has been cut to "10." at this point, so the bare point goes as well.
    if (text.back() == '.') text.pop_back();
  }
  if (text.size() <= width) return text;
  // Formats again from v rather than from the text above, which keeps the figure from being
  // rounded twice.
  return trimmed(workbench::fitFigure(v, mask, width));
}

std::string pValueFigure(const std::optional<double>& p) {
  return p ? trimmed(workbench::formatMask(*p, kPValueMask)) : kNotAvailable;
}

std::string percentFigure(const std::optional<double>& v) {
  return v ? trimmed(workbench::formatMask(*v, kPercentMask)) : kNotAvailable;
}

ReportLayout nestedAnovaLayout(const methodkit::ReportTexts& t, const NestedPageTexts& study, const NestedResults& r) {
  ReportLayout layout;
  // Row 0 marks a line that has no screen row and appears on paper only.
  layout.push_back({0, true, {at(23, "GAGE R&R NESTED - DESTRUCTIVE TEST")}});
  methodkit::addPaperBlanks(layout, 2);
  methodkit::addGageHeader(layout, 5,
                           methodkit::gageHeaderTexts(t, {{"Minimum Spec:", t.minimumSpec},
                                                         {"Maximum Spec:", t.maximumSpec},
                                                         {"Hist. Std. Dev.:", study.historicalDeviation}}));
  methodkit::addPaperBlanks(layout, 2);

  layout.push_back({12, true,
                    {margin("SOURCE"), at(kDfColumn, "DF"), at(kSsColumn, "SS"), at(kMsColumn, "MS"),
                     at(kFColumn, "F"), at(kPColumn, "P")}});
  // A study that could not be analysed still gets its four source rows, 13 to 16, each with N/A
  // under DF, so the table keeps its shape.
  for (std::size_t i = 0; i < kAnovaSources; ++i) {
    if (r.analysed)
      layout.push_back(tableRow(13 + static_cast<int>(i), i, r));
    else
      layout.push_back({13 + static_cast<int>(i), true, {margin(kSourceLabels[i]), at(kDfColumn, kNotAvailable)}});
  }
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({18, true,
                    {margin("Operators:"), at(14, std::to_string(r.counts.operators)), at(20, "Parts per Operator:"),
                     at(40, std::to_string(r.counts.parts)), at(45, "Readings per Part:"),
                     at(64, std::to_string(r.counts.readings))}});
  const NestedComponent& g = r.component(Component::GageRR);
  layout.push_back({19, true,
                    {margin("Gage R&R % Study Var.:"), at(26, percentFigure(g.percentStudyVariation)),
                     at(41, "Gage R&R % Tolerance:"), at(64, percentFigure(g.percentTolerance))}});
  layout.push_back({20, true, {margin(std::string(methodkit::verdictText(r.verdict)))}});
  // Only the first reason has room here; the components page lists them all. The test for an empty
  // list is needed because front() on an empty vector is undefined.
  layout.push_back({21, true, {margin(r.reasons.empty() ? std::string() : reasonText(r, r.reasons.front()))}});
  return layout;
}

ReportLayout nestedComponentsLayout(const NestedResults& r) {
  ReportLayout layout;
  methodkit::addPaperBlanks(layout, 2);
  layout.push_back({0, true, {margin("COMPONENTS OF VARIATION")}});
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({5, true,
                    {margin("SOURCE"), at(kVarianceColumn, "VARIANCE"), at(kContributionColumn, "% CONTR."),
                     at(kDeviationColumn, "STD. DEV."), at(kSpreadColumn, spreadHeading(r)),
                     at(kStudyColumn, "% STUDY"), at(kToleranceColumn, "% TOL.")}});
  // Fills rows 6 to 10. Each figure is optional by itself, so a study without a tolerance can show
  // N/A under % TOL. beside real figures in the other columns.
  for (std::size_t i = 0; i < kComponents; ++i) {
    const NestedComponent& c = r.components[i];
    layout.push_back({6 + static_cast<int>(i), true,
                      {margin(kComponentLabels[i]), at(kVarianceColumn, statistic(c.variance, kComponentWidth)),
                       at(kContributionColumn, percentFigure(c.percentContribution)),
                       at(kDeviationColumn, statistic(c.standardDeviation, kComponentWidth)),
                       at(kSpreadColumn, statistic(c.studyVariation, kComponentWidth)),
                       at(kStudyColumn, percentFigure(c.percentStudyVariation)),
                       at(kToleranceColumn, percentFigure(c.percentTolerance))}});
  }
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({12, true, {margin("No. Distinct Categories:"), at(27, categories(r))}});
  layout.push_back({13, true,
                    {margin("Study Variation:"), at(27, workbench::numberText(static_cast<float>(r.studyVariationSigmas), false) + " sd"),
                     at(41, "Tolerance:"), at(64, r.tolerance ? statisticFigure(*r.tolerance, 12) : kNotAvailable)}});
  layout.push_back({14, true, {margin(verdictBasis(r)), at(27, r.analysed ? percentFigure(verdictFigure(r)) : kNotAvailable)}});
  layout.push_back({15, true, {margin(std::string(methodkit::verdictText(r.verdict)))}});
  if (!r.reasons.empty()) methodkit::addPaperBlanks(layout, 1);
  int row = 17;
  // Rows 17 to 21 take five reasons. From the sixth on the row is 0, so those reasons are printed
  // but not drawn on the screen.
  for (NestedReason reason : r.reasons) layout.push_back({row <= 21 ? row++ : 0, true, {margin(reasonText(r, reason))}});
  return layout;
}

std::vector<std::string> nestedPrintout(const methodkit::ReportTexts& texts, const NestedPageTexts& study,
                                        const NestedResults& results) {
  ReportLayout page = nestedAnovaLayout(texts, study, results);
  const ReportLayout components = nestedComponentsLayout(results);
  // Both layouts use some of the same row numbers, 12 to 15 among them, so on the joined sheet the
  // sequence comes from the order of the lines, not from their rows.
  page.insert(page.end(), components.begin(), components.end());
  return methodkit::studyPrintout(texts, page);
}

// The positions below are tied to the label texts: each is the length of the line up to the
// label's colon plus two, so "GRR %SV:" with 8 characters puts its value at 10 and "Repeat. %SV:"
// with 12 at 14. A reworded label needs its position changed too.
std::array<std::string, 5> nestedResultLines(const NestedResults& r) {
  std::array<std::string, 5> lines = {
      workbench::resultLine("GRR %SV:              %Tol:"), workbench::resultLine("Repeat. %SV:          %Tol:"),
      workbench::resultLine("Reprod. %SV:          %Tol:"), workbench::resultLine("ndc:                  Part %SV:"),
      workbench::resultLine("Verdict:")};
  const auto percent = [](std::string& line, std::size_t position, const std::optional<double>& v) {
    // The 0 only fills the argument when there is no value; the last argument tells a missing
    // percentage from a real 0.
    workbench::writeResultValue(line, position, v ? static_cast<float>(*v) : 0.0f, kPercentDecimals, v.has_value());
  };
  const Component rows[] = {Component::GageRR, Component::Repeatability, Component::Reproducibility};
  for (std::size_t i = 0; i < 3; ++i) {
    const NestedComponent& c = r.component(rows[i]);
    percent(lines[i], i == 0 ? 10 : 14, c.percentStudyVariation);
    percent(lines[i], 29, c.percentTolerance);
  }
  workbench::writeIntoResultLine(lines[3], 6, categories(r));
  percent(lines[3], 33, r.component(Component::PartToPart).percentStudyVariation);
  // Stands for NotAvailable, and for any verdict the switch does not list. The longest text, 29
  // characters from position 10, stays within the 45 columns.
  const char* verdict = "N/A";
  switch (r.verdict) {
    case methodkit::GageVerdict::Ok: verdict = "Gage System is O.K."; break;
    case methodkit::GageVerdict::MayBeAcceptable: verdict = "Gage may be acceptable"; break;
    case methodkit::GageVerdict::NeedsImprovement: verdict = "Gage system needs improvement"; break;
    case methodkit::GageVerdict::NotAvailable: break;
  }
  workbench::writeIntoResultLine(lines[4], 10, verdict);
  return lines;
}

}  // namespace nested
