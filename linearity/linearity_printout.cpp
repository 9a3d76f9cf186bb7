#include "linearity/linearity_printout.h"

#include <cmath>

#include "methodkit/printout.h"
#include "workbench/numbers.h"

namespace linearity {

namespace {

using methodkit::at;
using methodkit::resultFigure;
using workbench::isNotAvailable;

constexpr std::string_view kTrialsLabel = "  TRIALS    ";
constexpr std::string_view kTrialMask = "##";

int partColumn(int p) { return 11 * p; }

}  // namespace

std::string accuracyLineText(const LinearityComputation& c, methodkit::Medium medium) {
  const std::string& mask = c.dataFormat.mask;
  const float intercept = c[kIntercept];
  const std::string line = "Accuracy = " + resultFigure(c[kSlope], mask, medium) + " * (Master Meas.) ";
  // "N/A" stands one blank after the sign, where a number's sign place
  // would be.
  if (isNotAvailable(intercept)) return line + "+ " + std::string(workbench::kNotAvailableText);
  return line + (intercept < 0.0f ? "-" : "+") + resultFigure(std::fabs(intercept), mask, medium);
}

std::string linearityFigure(const LinearityComputation& c, methodkit::Medium medium) {
  return resultFigure(c[kLinearity], c.dataFormat.mask, medium);
}

std::string percentLinearityFigure(const LinearityComputation& c, methodkit::Medium medium) {
  if (isNotAvailable(c[kLinearity])) return std::string(workbench::kNotAvailableText);
  return resultFigure(c[kPercentLinearity], kPercentMask, medium);
}

std::string goodnessOfFitFigure(const LinearityComputation& c, methodkit::Medium medium) {
  return resultFigure(c[kGoodnessOfFit], c.dataFormat.mask, medium);
}

std::string partFigure(float v, const LinearityComputation& c) {
  return resultFigure(v, c.dataFormat.mask, methodkit::Medium::Screen);
}

char trialsLabelLetter(int t) {
  return t >= 1 && t <= static_cast<int>(kTrialsLabel.size()) ? kTrialsLabel[static_cast<std::size_t>(t - 1)]
                                                               : ' ';
}

methodkit::ReportLayout linearityReportLayout(const methodkit::ReportTexts& texts, const LinearityComputation& c,
                                              const LinearityGrid& grid, const LinearityCounts& counts,
                                              methodkit::Medium medium) {
  const std::string& mask = c.dataFormat.mask;
  // Masters and readings through the mask from the values of their texts.
  const auto reading = [&](int row, int p) { return workbench::formatMask(workbench::valueOf(grid.cell(row, p)), mask); };
  const auto perPart = [&](int row, std::string label, const auto& values) {
    methodkit::ReportLine line{row, true, {at(2, std::move(label))}};
    for (int p = 1; p <= counts.parts; ++p)
      line.items.push_back(at(partColumn(p), partFigure(values[static_cast<std::size_t>(p)], c)));
    return line;
  };

  methodkit::ReportLayout layout;
  layout.push_back({0, true, {at(23, "        LINEARITY REPORT        ")}});
  methodkit::addPaperBlanks(layout, 2);
  methodkit::addGageHeader(layout, 4,
                           methodkit::gageHeaderTexts(
                               texts, {{"Tolerance:", texts.tolerance}, {}, {"Process (6 Std. Dev.):", texts.process}}));
  methodkit::addPaperBlanks(layout, 2);

  methodkit::ReportLine heading{11, true, {at(4, "PART")}};
  for (int p = 1; p <= counts.parts; ++p) heading.items.push_back(at(partColumn(p) + 2, std::to_string(p % 10)));
  layout.push_back(std::move(heading));
  methodkit::ReportLine masters{13, true, {at(2, "MASTER")}};
  for (int p = 1; p <= counts.parts; ++p) masters.items.push_back(at(partColumn(p), reading(kMasterRow, p)));
  layout.push_back(std::move(masters));
  for (int t = 1; t <= counts.trials; ++t) {
    methodkit::ReportLine line{0, true,
                               {at(2, std::string(1, trialsLabelLetter(t))), at(4, workbench::formatMask(t, kTrialMask))}};
    for (int p = 1; p <= counts.parts; ++p) line.items.push_back(at(partColumn(p), reading(t, p)));
    layout.push_back(std::move(line));
  }
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back(perPart(14, "Part Avg", c.averages));
  layout.push_back(perPart(15, "Accuracy", c.accuracies));
  layout.push_back(perPart(16, "Range", c.ranges));
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({18, true, {at(2, accuracyLineText(c, medium))}});
  layout.push_back({20, true,
                    {at(2, "Linearity: " + linearityFigure(c, medium)),
                     at(27, "% Linearity: " + percentLinearityFigure(c, medium)),
                     at(52, "Goodness of Fit: " + goodnessOfFitFigure(c, medium))}});
  return layout;
}

std::vector<std::string> linearityPrintout(const methodkit::ReportTexts& texts, const LinearityComputation& c,
                                           const LinearityGrid& grid, const LinearityCounts& counts) {
  return methodkit::studyPrintout(texts, linearityReportLayout(texts, c, grid, counts, methodkit::Medium::Paper));
}

}  // namespace linearity
