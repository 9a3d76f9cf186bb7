#include "shortmethod/short_report_layout.h"

#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace shortmethod {

namespace {

using E = ShortElement;
using methodkit::at;
using methodkit::Medium;
using methodkit::ReportLine;

constexpr int kRangeColumn = 72;
constexpr int kRightColumn = 50;
constexpr std::string_view kPartNumberMask = "##";

int operatorColumn(int op) { return 12 * op; }

// Screen rows 4 to 6 (gage, part, process and characteristic) and paper
// lines 10 to 16 (gage, specification, process, performed by, comment).
void addHeader(methodkit::ReportLayout& layout, const methodkit::ReportTexts& t) {
  layout.push_back({4, false, {at(2, "Gage Number:"), at(18, t.gageNumber), at(41, "Gage Name:"), at(59, t.gageName)}});
  layout.push_back({5, false, {at(2, "Gage Type:"), at(18, t.gageType), at(41, "Part No./Name:"), at(59, t.partNumber)}});
  layout.push_back({6, false, {at(2, "Process (6 Std. Dev.):"), at(26, t.process), at(41, "Characteristic:"),
                               at(59, t.characteristic)}});
  layout.push_back({0, true, {at(1, "Gage Number:"), at(18, t.gageNumber), at(41, "Minimum Spec:"), at(65, t.minimumSpec)}});
  layout.push_back({0, true, {at(1, "Gage Name:"), at(18, t.gageName), at(41, "Maximum Spec:"), at(65, t.maximumSpec)}});
  layout.push_back({0, true, {at(1, "Gage Type:"), at(18, t.gageType), at(41, "Process (6 Std Dev):"), at(65, t.process)}});
  layout.push_back({0, true, {at(1, "Part No./Name:"), at(18, t.partNumber)}});
  layout.push_back({0, true, {at(1, "Performed By:"), at(18, t.performedBy), at(41, "Characteristic:"),
                              at(65, t.characteristic)}});
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({0, true, {at(1, "Comment:" + t.comment)}});
}

ReportLine operatorHeadings(int operators) {
  ReportLine line{7, true, {at(2, "PART")}};
  for (int o = 1; o <= operators; ++o)
    line.items.push_back(at(operatorColumn(o), "OPER " + methodkit::operatorLetter(o)));
  line.items.push_back(at(kRangeColumn, "RANGE"));
  return line;
}

// The part number (as a number on the screen, through "##" on paper), each
// operator's text as it stands, the range with DataMask.
ReportLine partLine(const ShortMeasurementGrid& grid, int part, int operators, const ShortComputation& c,
                    Medium medium) {
  const float number = static_cast<float>(part);
  ReportLine line{7 + part, true,
                  {at(2, medium == Medium::Paper ? workbench::formatMask(number, kPartNumberMask)
                                                 : workbench::numberText(number))}};
  for (int o = 1; o <= operators; ++o) line.items.push_back(at(operatorColumn(o), grid.cell(part, o)));
  line.items.push_back(
      at(kRangeColumn, workbench::formatMask(c.ranges[static_cast<std::size_t>(part - 1)], c.dataMask)));
  return line;
}

}  // namespace

methodkit::ReportLayout shortReportLayout(const methodkit::ReportTexts& texts, const ShortMeasurementGrid& grid,
                                          const ShortCounts& counts, const ShortComputation& c, Medium medium) {
  const ShortResults& r = c.results;
  const auto figure = [&](E e, std::string_view mask) { return methodkit::resultFigure(r[e], mask, medium); };

  methodkit::ReportLayout layout;
  layout.push_back({0, true, {at(23, "RANGE (SHORT) METHOD")}});
  methodkit::addPaperBlanks(layout, 2);
  addHeader(layout, texts);
  methodkit::addPaperBlanks(layout, 2);
  layout.push_back(operatorHeadings(counts.operators));
  methodkit::addPaperBlanks(layout, 1);
  for (int p = 1; p <= counts.parts; ++p) layout.push_back(partLine(grid, p, counts.operators, c, medium));
  methodkit::addPaperBlanks(layout, 2);

  layout.push_back({18, true,
                    {at(2, "Process Var. (Adjusted): " + figure(E::ProcessVariation, c.dataMask)),
                     at(kRightColumn, "Tolerance: " + figure(E::Tolerance, c.dataMask))}});
  layout.push_back({19, true,
                    {at(2, "Average Range: " + figure(E::AverageRange, c.dataMask)),
                     at(kRightColumn, "GR&R: " + figure(E::GageRR, c.dataMask))}});
  // The screen leaves a percentage that is not available out, label and all.
  ReportLine percentages{20, true, {}};
  const auto addPercent = [&](int column, std::string_view label, E e) {
    if (medium == Medium::Screen && !methodkit::available(r[e])) return;
    percentages.items.push_back(at(column, std::string(label) + figure(e, kPercentMask)));
  };
  addPercent(2, "% GRR (Tolerance): ", E::PercentOfTolerance);
  addPercent(kRightColumn, "% GRR (Process Var.): ", E::PercentOfProcess);
  layout.push_back(std::move(percentages));
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({21, true, {at(2, "Based on % Tol.: " + std::string(shortVerdict(r)))}});
  return layout;
}

}  // namespace shortmethod
