#include "linearity/linearity_printout.h"

#include <cmath>

#include "workbench/numbers.h"

namespace linearity {

namespace {

using workbench::isNotAvailable;

constexpr std::string_view kPercentMask = "###.#";
constexpr std::string_view kTrialsLabel = "  TRIALS    ";
constexpr std::string_view kTrialMask = "##";

int partColumn(int p) { return 11 * p; }

std::string figure(float v, std::string_view mask, LinearityMedium medium) {
  if (isNotAvailable(v)) return std::string(workbench::kNotAvailableText);
  const double shown = medium == LinearityMedium::Paper ? workbench::decimalTextValue(v) : static_cast<double>(v);
  return workbench::formatMask(shown, mask);
}

// A printed line built from left to right: at(n, text) continues the line at
// column n; when what stands before already reaches column n (a value too
// wide for its place), the text follows after one blank, so neither is lost.
class PrintLine {
 public:
  PrintLine() = default;
  explicit PrintLine(std::string_view text) : line_(text) {}
  PrintLine& at(int column, std::string_view text) {
    const auto start = static_cast<std::size_t>(column - 1);
    if (line_.size() <= start)
      line_.resize(start, ' ');
    else
      line_ += ' ';
    line_ += text;
    return *this;
  }
  std::string str() const { return line_; }

 private:
  std::string line_;
};

int headingColumn(std::size_t length) {
  const double column = std::nearbyint(40.0 - static_cast<double>(length) / 2.0);
  return column < 1.0 ? 1 : static_cast<int>(column);
}

}  // namespace

std::string accuracyLineText(const LinearityComputation& c, LinearityMedium medium) {
  const std::string& mask = c.dataFormat.mask;
  const float intercept = c[kIntercept];
  const bool below = !isNotAvailable(intercept) && intercept < 0.0f;
  return "Accuracy = " + figure(c[kSlope], mask, medium) + " * (Master Meas.) " + (below ? "-" : "+") +
         figure(isNotAvailable(intercept) ? intercept : std::fabs(intercept), mask, medium);
}

std::string linearityFigure(const LinearityComputation& c, LinearityMedium medium) {
  return figure(c[kLinearity], c.dataFormat.mask, medium);
}

std::string percentLinearityFigure(const LinearityComputation& c, LinearityMedium medium) {
  if (isNotAvailable(c[kLinearity])) return std::string(workbench::kNotAvailableText);
  return figure(c[kPercentLinearity], kPercentMask, medium);
}

std::string goodnessOfFitFigure(const LinearityComputation& c, LinearityMedium medium) {
  return figure(c[kGoodnessOfFit], c.dataFormat.mask, medium);
}

std::string partFigure(float v, const LinearityComputation& c) {
  return figure(v, c.dataFormat.mask, LinearityMedium::Screen);
}

char trialsLabelLetter(int t) {
  return t >= 1 && t <= static_cast<int>(kTrialsLabel.size()) ? kTrialsLabel[static_cast<std::size_t>(t - 1)]
                                                               : ' ';
}

std::vector<std::string> linearityPrintout(const LinearityReportTexts& texts, const LinearityComputation& c,
                                           const LinearityGrid& grid, const LinearityCounts& counts) {
  const std::string& mask = c.dataFormat.mask;
  const auto reading = [&](int row, int p) { return workbench::formatMask(workbench::valueOf(grid.cell(row, p)), mask); };
  const auto perPart = [&](std::string_view label, const auto& values) {
    PrintLine line;
    line.at(2, label);
    for (int p = 1; p <= counts.parts; ++p) line.at(partColumn(p), partFigure(values[static_cast<std::size_t>(p)], c));
    return line.str();
  };
  std::vector<std::string> lines;
  lines.push_back(PrintLine().at(headingColumn(texts.reportHeading.size()), texts.reportHeading).str());
  lines.push_back(PrintLine().at(60, "DATE: " + texts.date).str());
  lines.emplace_back();
  lines.push_back(PrintLine().at(23, "VARIABLE MEASUREMENT SYSTEM STUDY").str());
  lines.push_back(PrintLine().at(23, std::string(33, '-')).str());
  lines.emplace_back();
  lines.push_back(PrintLine().at(23, "        LINEARITY REPORT        ").str());
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back(PrintLine("Gage Number:").at(18, texts.gageNumber).at(41, "Tolerance:").at(64, texts.tolerance).str());
  lines.push_back(PrintLine("Gage Name:").at(18, texts.gageName).str());
  lines.push_back(PrintLine("Gage Type:").at(18, texts.gageType).at(41, "Process (6 Std. Dev.):")
                      .at(64, texts.process).str());
  lines.push_back(PrintLine("Part No./Name:").at(18, texts.partNumber).at(41, "Characteristic:")
                      .at(64, texts.characteristic).str());
  lines.push_back(PrintLine("Performed By: ").at(18, texts.performedBy).str());
  lines.emplace_back();
  lines.push_back("Comment:" + texts.comment);
  lines.emplace_back();
  lines.emplace_back();
  PrintLine heading;
  heading.at(4, "PART");
  for (int p = 1; p <= counts.parts; ++p) heading.at(partColumn(p) + 2, std::to_string(p % 10));
  lines.push_back(heading.str());
  PrintLine masters;
  masters.at(2, "MASTER");
  for (int p = 1; p <= counts.parts; ++p) masters.at(partColumn(p), reading(kMasterRow, p));
  lines.push_back(masters.str());
  for (int t = 1; t <= counts.trials; ++t) {
    PrintLine line;
    line.at(2, std::string(1, trialsLabelLetter(t))).at(4, workbench::formatMask(t, kTrialMask));
    for (int p = 1; p <= counts.parts; ++p) line.at(partColumn(p), reading(t, p));
    lines.push_back(line.str());
  }
  lines.emplace_back();
  lines.push_back(perPart("Part Avg", c.averages));
  lines.push_back(perPart("Accuracy", c.accuracies));
  lines.push_back(perPart("Range", c.ranges));
  lines.emplace_back();
  lines.push_back(PrintLine().at(2, accuracyLineText(c, LinearityMedium::Paper)).str());
  lines.push_back(PrintLine()
                      .at(2, "Linearity: " + linearityFigure(c, LinearityMedium::Paper))
                      .at(27, "% Linearity: " + percentLinearityFigure(c, LinearityMedium::Paper))
                      .at(52, "Goodness of Fit: " + goodnessOfFitFigure(c, LinearityMedium::Paper))
                      .str());
  return lines;
}

}  // namespace linearity
