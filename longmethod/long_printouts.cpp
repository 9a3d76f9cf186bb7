#include "longmethod/long_printouts.h"

#include <cmath>

#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "methodkit/printout.h"
#include "workbench/record_fields.h"
#include "workbench/numbers.h"

namespace longmethod {

namespace {

using methodkit::available;
using methodkit::PrintLine;
using workbench::StudyText;

constexpr std::string_view kPartNumberMask = "##";
constexpr const char* kRowLabels[] = {"Repeatability", "Reproducibility", "Gage R & R", "Part to Part"};

using methodkit::resultFigure;

// "TRIAL " and the trial printed as a number: sign blank before, one blank after.
std::string trialHeading(int t) { return "TRIAL " + workbench::numberText(static_cast<float>(t)) + " "; }

}  // namespace

std::string longFigure(float v, std::string_view mask) { return resultFigure(v, mask, Medium::Screen); }

std::string longPartFigure(float v, std::string_view mask) {
  return available(v) ? workbench::formatMask(v, mask) : std::string(kDeletedPartFigure);
}

std::string longFigure(float v, std::string_view mask, std::size_t width) {
  return available(v) ? workbench::fitFigure(v, mask, width) : std::string(kNotAvailableFigure);
}

std::string longPartFigure(float v, std::string_view mask, std::size_t width) {
  return available(v) ? workbench::fitFigure(v, mask, width) : std::string(kDeletedPartFigure);
}

LongTableRow longTableRow(const LongComputation& c, int k, Medium medium) {
  const LongResults& r = c.results;
  const LongSlot variation = kVariations.at(static_cast<std::size_t>(k - 1));
  const auto share = [&](LongShareOf base) { return r[shareSlot(variation, base)]; };
  LongTableRow row;
  row.label = kRowLabels[k - 1];
  row.spread = resultFigure(r[variation], c.averagesAndRanges.dataMask, medium);
  if (medium == Medium::Screen || available(r[kTV]))
    row.percentOfStudy = resultFigure(share(LongShareOf::TotalVariation), kPercentMask, medium);
  if (available(r[kTolerance]))
    row.percentOfTolerance = resultFigure(share(LongShareOf::Tolerance), kPercentMask, medium);
  if (available(r[kProcess])) {
    if (variation != kPV) {
      row.percentOfProcess = resultFigure(share(LongShareOf::Process), kPercentMask, medium);
    } else if (available(r[kPVPercentProcessAdjusted])) {
      row.percentOfProcess = resultFigure(r[kPVPercentProcessAdjusted], kPercentMask, medium);
    } else {
      // Without a gage R&R there was nothing to compare the process with.
      row.percentOfProcess = available(r[kGageRR]) ? std::string(kProcessBelowRRFigure)
                                                   : std::string(kNotAvailableFigure);
    }
  }
  return row;
}

std::string longGageVerdictLine(const LongComputation& c) {
  return "Based on % Tol.: " + std::string(verdictText(c.verdicts.gage));
}

// The figures of the tolerance line each keep to the room before the next
// label (and the frame): long measurement texts make the DataMask wider
// than the line has columns for.
std::string longToleranceFigure(const LongComputation& c) {
  return longFigure(c.results[kTolerance], "#" + c.averagesAndRanges.dataMask, 11);
}

std::string longProcessFigure(const LongComputation& c) {
  return longFigure(c.results[kProcess], c.averagesAndRanges.dataMask, 9);
}

std::string longStudyVariationFigure(const LongComputation& c) {
  return longFigure(c.results[kTV], c.averagesAndRanges.dataMask, 12);
}

std::string longCategoriesFigure(const LongComputation& c, Medium medium) {
  return resultFigure(c.results[kDistinctCategories], kCategoriesMask, medium) +
         std::string(verdictText(c.verdicts.categories));
}

methodkit::ReportLayout longReportLayout(const LongReportTexts& texts, const LongComputation& c,
                                         Medium medium) {
  using methodkit::at;
  using methodkit::margin;
  using methodkit::optionalAt;
  methodkit::ReportLayout layout;
  layout.push_back({0, true, {at(23, "AVERAGE AND RANGE (LONG) METHOD")}});
  methodkit::addPaperBlanks(layout, 2);
  methodkit::addGageHeader(layout, 5,
                           methodkit::gageHeaderTexts(texts, {{"Minimum Spec:", texts.minimumSpec},
                                                             {"Maximum Spec:", texts.maximumSpec},
                                                             {"Process (6 Std. Dev.):", texts.process}}));
  methodkit::addPaperBlanks(layout, 2);
  layout.push_back({12, true, {at(20, "5.15"), at(35, "% VAR."), at(50, " %"), at(65, "% PROCESS")}});
  layout.push_back({13, true, {at(20, "STD. DEV"), at(35, "STUDY"), at(50, "TOL."), at(65, "(ADJUSTED)")}});
  for (int k = 1; k <= 4; ++k) {
    const LongTableRow row = longTableRow(c, k, medium);
    layout.push_back({13 + k, true,
                      {margin(row.label), at(19, row.spread), optionalAt(35, row.percentOfStudy),
                       optionalAt(49, row.percentOfTolerance), optionalAt(67, row.percentOfProcess)}});
  }
  methodkit::addPaperBlanks(layout, 2);
  layout.push_back({18, true, {margin(longGageVerdictLine(c))}});
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({20, true,
                    {margin("Tolerance:"), at(13, longToleranceFigure(c)), at(25, "Process (Adjusted):"),
                     at(45, longProcessFigure(c)), at(55, "Study Var.:"), at(68, longStudyVariationFigure(c))}});
  // The figure follows the label after a blank on both.
  layout.push_back({21, true, {margin("No. Distinct Categories:"), {27, 26, longCategoriesFigure(c, medium)}}});
  return layout;
}

std::vector<std::string> longReportPrintout(const LongReportTexts& texts, const LongComputation& c) {
  return methodkit::studyPrintout(texts, longReportLayout(texts, c, Medium::Paper));
}

methodkit::ReportLayout longDataTableLayout(const LongComputation& c, const LongMeasurementGrid& grid,
                                            const StudyCounts& counts, int op) {
  using methodkit::at;
  const LongAveragesAndRanges& s = c.averagesAndRanges;
  methodkit::ReportLayout layout;
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({0, true, {at(35, "OPERATOR " + methodkit::operatorLetter(op))}});
  layout.push_back({0, true, {at(35, "----------")}});
  methodkit::addPaperBlanks(layout, 1);
  methodkit::ReportLine heading{5, true, {at(2, "PART")}};
  for (int t = 1; t <= counts.trials; ++t) heading.items.push_back(at(12 * t, trialHeading(t)));
  heading.items.push_back(at(60, "AVERAGE"));
  heading.items.push_back(at(71, "RANGE"));
  layout.push_back(std::move(heading));
  for (int p = 1; p <= counts.parts; ++p) {
    // The part number: as a number on the screen, through "##" on paper.
    methodkit::ReportLine line{5 + p, true,
                               {{2, 0, workbench::numberText(static_cast<float>(p)) + " "},
                                {0, 2, workbench::formatMask(p, kPartNumberMask)}}};
    for (int t = 1; t <= counts.trials; ++t)
      line.items.push_back({12 * t, 12 * t, workbench::trimTrailingBlanks(grid.cell(p, op, t)), false,
                            static_cast<int>(kCellWidth)});
    // The figures of another operator may have been wider (a "%" value).
    // Each figure keeps inside its column however wide the DataMask is.
    line.items.push_back({60, 60, longPartFigure(s.M(p, op), s.dataMask, 9), false, 10});
    line.items.push_back({70, 70, longPartFigure(s.R(p, op), s.dataMask, 10), false, 10});
    layout.push_back(std::move(line));
  }
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({18, true,
                    {{2, 2, "AVG. MEAS:", false, 78}, at(13, longFigure(s.XA(op), s.dataMask, 16)),
                     at(30, "AVG. RANGE:"), at(42, longFigure(s.RB(op), s.dataMask))}});
  methodkit::addPaperBlanks(layout, 1);
  return layout;
}

std::vector<std::string> longDataTablePrintout(const LongReportTexts& texts, const LongComputation& c,
                                               const LongMeasurementGrid& grid,
                                               const StudyCounts& counts) {
  std::vector<std::string> lines = methodkit::studyPrintoutHead(texts);
  for (int o = 1; o <= counts.operators; ++o) {
    const std::vector<std::string> page = methodkit::reportPaperLines(longDataTableLayout(c, grid, counts, o));
    lines.insert(lines.end(), page.begin(), page.end());
  }
  return lines;
}

}  // namespace longmethod
