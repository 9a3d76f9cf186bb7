#include "type1/type1_report_layout.h"

#include <utility>

#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "methodkit/report_texts.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"
#include "workbench/result_line.h"

namespace capability {

namespace {

using methodkit::at;
using methodkit::margin;
using methodkit::ReportItem;
using methodkit::ReportLayout;
using methodkit::ReportLine;

constexpr int kHeaderRow = 5;
constexpr int kFiguresRow = 12;
constexpr int kVerdictRow = 20;
constexpr int kNoticeRow = 21;
constexpr int kValueColumn = 18;
constexpr int kRightLabelColumn = 41;
constexpr int kRightValueColumn = 64;
constexpr int kReadingsPerLine = 5;

ReportItem onPaper(int column, std::string text) { return {0, column, std::move(text)}; }

ReportLine figuresLine(int row, std::string leftLabel, std::string left, std::string rightLabel,
                       std::string right) {
  return {row,
          true,
          {margin(std::move(leftLabel)), at(kValueColumn, std::move(left)), at(kRightLabelColumn, std::move(rightLabel)),
           at(kRightValueColumn, std::move(right))}};
}

std::string countFigure(int n) { return std::to_string(n); }

std::string biasTestText(const Type1Results& r) {
  if (!methodkit::available(r.p)) return "";
  return r.biasSignificant ? "Bias significant (p < 0.05)" : "No significant bias";
}

// The shortfall's reason, else the coarse resolution.
std::string noticeText(const Type1Results& r) {
  if (r.shortfall != Type1Shortfall::None) return std::string(shortfallText(r.shortfall));
  if (r.resolutionTooCoarse) return "Resolution above 5 % of the tolerance";
  return "";
}

std::string intervalFigure(const Type1Results& r, int places) {
  if (!methodkit::available(r.confidenceLow)) return std::string(workbench::kNotAvailableText);
  return fixedFigure(r.confidenceLow, places) + " to " + fixedFigure(r.confidenceHigh, places);
}

// The readings typed, five to a line, each with its number: "##) " and the
// readings' DataMask, item i of a line from column 13 x (i - 1), the first
// at column 1.
void addReadingsList(ReportLayout& layout, const Type1Readings& readings) {
  const workbench::DataFormat format =
      workbench::dataFormat(std::span<const std::string>(readings.texts).subspan(1));
  ReportLine line;
  for (int i = 1; i <= kMaxReadings; ++i) {
    const std::string& text = readings.text(i);
    if (methodkit::blankText(text)) continue;
    const int place = static_cast<int>(line.items.size());
    const std::string value = format.mask.find('#') == std::string::npos
                                  ? workbench::trimTrailingBlanks(text)
                                  : workbench::formatMask(workbench::valueOf(text), format.mask);
    line.items.push_back(onPaper(place == 0 ? 1 : 13 * place, workbench::formatMask(i, "##") + ") " + value));
    if (line.items.size() == kReadingsPerLine) {
      layout.push_back(std::move(line));
      line = {};
    }
  }
  if (!line.items.empty()) layout.push_back(std::move(line));
}

}  // namespace

Type1Places placesOf(const Type1Results& r) { return {r.decimals + 2, r.decimals + 4}; }

std::string fixedFigure(float v, int decimals) {
  if (!methodkit::available(v)) return std::string(workbench::kNotAvailableText);
  std::string mask(12, '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  const std::string figure = workbench::formatMask(workbench::decimalTextValue(v), mask);
  return figure.substr(figure.find_first_not_of(' '));
}

ReportLayout type1ReportLayout(const methodkit::ReportTexts& t, const std::string& referenceValue,
                               const Type1Results& r, const Type1Readings& readings) {
  const Type1Places places = placesOf(r);
  const std::string specTexts[] = {t.minimumSpec, t.maximumSpec};
  const int specPlaces = workbench::dataFormat(specTexts).decimals;
  ReportLayout layout;
  for (std::string& line : methodkit::studyPrintoutHead(t)) layout.push_back({0, true, {onPaper(1, std::move(line))}});
  layout.push_back({0, true, {onPaper(23, "Type 1 Gage Study Report")}});
  methodkit::addPaperBlanks(layout, 2);

  methodkit::addGageHeader(layout, kHeaderRow,
                           methodkit::gageHeaderTexts(t, {{"Minimum Spec:", t.minimumSpec},
                                                         {"Maximum Spec:", t.maximumSpec},
                                                         {"Reference Value:", referenceValue}}));
  // The printed comment stands one blank after its label, on the screen
  // right behind it.
  layout.back().items = {{2, 0, "Comment:" + t.comment}, onPaper(1, "Comment: " + t.comment)};
  methodkit::addPaperBlanks(layout, 2);

  int row = kFiguresRow;
  layout.push_back(figuresLine(row++, "Readings (n):", countFigure(r.readings), "Tolerance (T):",
                               fixedFigure(r.tolerance, specPlaces)));
  layout.push_back(figuresLine(row++, "Mean:", fixedFigure(r.mean, places.mean), "Percent of Tol. K:",
                               workbench::numberText(r.tolerancePercent, false)));
  layout.push_back(figuresLine(row++, "Std Dev (s):", fixedFigure(r.standardDeviation, places.deviation),
                               "Study Variation:", workbench::numberText(r.studyVariation, false)));
  layout.push_back(figuresLine(row++, "Bias:", fixedFigure(r.bias, places.mean), "Bias % of T:",
                               fixedFigure(r.biasPercentOfTolerance, kPercentPlaces)));
  layout.push_back(figuresLine(row++, "Cg:", fixedFigure(r.cg, kIndexPlaces), "Cgk:", fixedFigure(r.cgk, kIndexPlaces)));
  layout.push_back(figuresLine(row++, "%Var(EV):", fixedFigure(r.percentVariationEV, kPercentPlaces),
                               "%Var(EV+Bias):", fixedFigure(r.percentVariationEVBias, kPercentPlaces)));
  const std::string df = r.degreesOfFreedom > 0 ? countFigure(r.degreesOfFreedom) : std::string(workbench::kNotAvailableText);
  layout.push_back(figuresLine(row++, "t (df " + df + "):", fixedFigure(r.t, kIndexPlaces), "p:",
                               fixedFigure(r.p, kIndexPlaces)));
  layout.push_back(figuresLine(row++, "Bias 95% CI:", intervalFigure(r, places.mean), "Resolution % of T:",
                               fixedFigure(r.resolutionPercent, kResolutionPlaces)));
  layout.push_back({kVerdictRow, true,
                    {margin(std::string(verdictText(r.verdict))), at(kRightLabelColumn, biasTestText(r))}});
  layout.push_back({kNoticeRow, true, {margin(noticeText(r))}});

  methodkit::addPaperBlanks(layout, 2);
  layout.push_back({0, true, {onPaper(1, "Readings:")}});
  methodkit::addPaperBlanks(layout, 1);
  addReadingsList(layout, readings);
  return layout;
}

std::array<std::string, 5> type1ResultLines(const Type1Results& r) {
  using workbench::writeResultValue;
  const Type1Places places = placesOf(r);
  std::array<std::string, 5> lines = {
      workbench::resultLine("Cg:                   Cgk:"), workbench::resultLine("Bias:                 p:"),
      workbench::resultLine("%Var(EV):             %Var(EV+Bias):"),
      workbench::resultLine("Mean:                 Std Dev:"), workbench::resultLine("n:                    Ref:")};
  const auto value = [](std::string& line, std::size_t position, float v, int decimals) {
    writeResultValue(line, position, v, decimals, methodkit::available(v));
  };
  value(lines[0], 5, r.cg, kIndexPlaces);
  value(lines[0], 28, r.cgk, kIndexPlaces);
  value(lines[1], 7, r.bias, places.mean);
  value(lines[1], 26, r.p, kIndexPlaces);
  value(lines[2], 11, r.percentVariationEV, kPercentPlaces);
  value(lines[2], 38, r.percentVariationEVBias, kPercentPlaces);
  value(lines[3], 7, r.mean, places.mean);
  value(lines[3], 32, r.standardDeviation, places.deviation);
  workbench::writeIntoResultLine(lines[4], 4, countFigure(r.readings));
  value(lines[4], 28, r.reference, places.mean);
  return lines;
}

}  // namespace capability
