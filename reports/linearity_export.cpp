// The linearity study for the report tool: the masters and trials as typed,
// each part's average, accuracy and range, and the least-squares line of
// accuracy against master with its fit, linearity and % linearity, as the
// report screen computes them.

#include <cmath>

#include "linearity/linearity_computation.h"
#include "linearity/linearity_grid.h"
#include "linearity/linearity_headline.h"
#include "reports/method_export.h"
#include "reports/study_charts.h"
#include "workbench/numbers.h"

namespace reports {

using workbench::StudyText;

namespace {

// The counts and the grid of the study as the report screen reads them from
// the file; what the file lacks goes into the report's notes.
struct LinearityStudy {
  linearity::LinearityCounts counts;
  linearity::LinearityGrid grid;
};

LinearityStudy readLinearityStudy(StudyReport& r, const StudyFile& study) {
  requireDataRecords(study);
  LinearityStudy s;
  s.counts = {countIn(r, study, StudyText::Parts, "Number of Parts", 1, linearity::kMaxParts),
              countIn(r, study, StudyText::Trials, "Number of Trials", 1, linearity::kMaxTrials)};
  noteRecords(r, study, static_cast<std::size_t>(s.counts.trials + 1),
              [](std::size_t i) { return i == 0 ? std::string("the masters") : "trial " + std::to_string(i); });
  // File record r + 2 holds row r: the masters in row 0, trial t in row t.
  s.grid.clear();
  for (int row = linearity::kMasterRow; row <= s.counts.trials; ++row)
    if (static_cast<std::size_t>(row) < study.dataRecords.size())
      linearity::splitLinearityRecord(s.grid, row, s.counts.parts, study.dataRecords[static_cast<std::size_t>(row)]);
  return s;
}

linearity::LinearityComputation computeLinearityOf(const StudyFile& study, const LinearityStudy& s) {
  return linearity::computeLinearity(s.grid, s.counts,
                                     {study.text(StudyText::Tolerance), study.text(StudyText::Process)});
}

}  // namespace

methodkit::Headline linearityStudyHeadline(const StudyFile& study, const GageInfo&, StudyReport& notes) {
  const LinearityStudy s = readLinearityStudy(notes, study);
  return linearity::linearityHeadline(computeLinearityOf(study, s), s.counts.parts);
}

StudyReport linearityReport(const StudyFile& study, const GageInfo& gage, const ExportOptions&) {
  const MethodExport& method = methodExport("SLP");
  StudyReport r = reportShell(method, study, gage,
                              {{"Tolerance", "tolerance", StudyText::Tolerance},
                               {"Process (6 sigma)", "process", StudyText::Process},
                               {"Number of Parts", "parts", StudyText::Parts},
                               {"Number of Trials", "trials", StudyText::Trials}});
  const LinearityStudy s = readLinearityStudy(r, study);
  const linearity::LinearityCounts& counts = s.counts;
  const linearity::LinearityGrid& grid = s.grid;

  r.readings.title = "Readings";
  r.readings.corner = "Row";
  r.readings.id = "readings";
  r.hasMasters = true;
  for (int p = 1; p <= counts.parts; ++p) r.readings.addColumn("Part " + std::to_string(p), "part_" + std::to_string(p));
  for (int row = linearity::kMasterRow; row <= counts.trials; ++row) {
    std::vector<TableCell> cells;
    for (int p = 1; p <= counts.parts; ++p) {
      const std::string text = fileText(grid.cell(row, p));
      cells.push_back(textCell(text));
      if (row != linearity::kMasterRow)
        r.tidyReadings.push_back({p, "", row, text, false, fileText(grid.cell(linearity::kMasterRow, p))});
      if (text.empty() && static_cast<std::size_t>(row) < study.dataRecords.size())
        r.dataNotes.push_back(std::string(row == linearity::kMasterRow ? "blank master" : "blank reading") +
                              ": part " + std::to_string(p) +
                              (row == linearity::kMasterRow ? "" : ", trial " + std::to_string(row)));
    }
    r.readings.addRow(row == linearity::kMasterRow ? "Master" : "Trial " + std::to_string(row),
                      row == linearity::kMasterRow ? "master" : "trial_" + std::to_string(row), std::move(cells));
  }
  if (!r.dataNotes.empty())
    r.dataNotes.push_back("the figures take a blank text as 0, as the report screen does");

  const linearity::LinearityComputation c = computeLinearityOf(study, s);

  Section parts{"Parts", {}, {}, {}, "parts"};
  parts.figures.push_back(
      textFigure("data_mask", "DataMask", c.dataFormat.mask, "from the masters and trials of the study"));
  parts.figures.push_back(
      numberFigure("data_decimals", "DataDecimals", c.dataFormat.decimals, std::to_string(c.dataFormat.decimals)));
  Table perPart{"Per part", "Part", {}, {}, {}, "parts.per_part"};
  perPart.addColumn("Master", "master");
  perPart.addColumn("Average", "average");
  perPart.addColumn("Accuracy (master - average)", "accuracy");
  perPart.addColumn("Range", "range");
  for (int p = 1; p <= counts.parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    perPart.addRow(std::to_string(p), "part_" + std::to_string(p),
                   {{fileText(grid.cell(linearity::kMasterRow, p)), static_cast<double>(c.masters[i])},
                    cellOf(c.averages[i]), cellOf(c.accuracies[i]), cellOf(c.ranges[i])});
  }
  parts.tables.push_back(std::move(perPart));
  r.sections.push_back(std::move(parts));

  const bool processGiven = !fileText(study.text(StudyText::Process)).empty();
  auto why = [&](linearity::LinearityElement e) { return linearity::notAvailableText(c, e, counts.parts); };
  Section line{"Least-squares line of accuracy against master", {}, {}, {}, "line"};
  line.figures.push_back(
      figureOf("tolerance", "Tolerance", c[linearity::kLinearityBase], why(linearity::kLinearityBase)));
  line.figures.push_back(figureOf("slope", "Slope", c[linearity::kSlope], why(linearity::kSlope)));
  line.figures.push_back(figureOf("intercept", "Intercept", c[linearity::kIntercept], why(linearity::kIntercept)));
  line.figures.push_back(figureOf("r_squared", "Goodness of fit (R squared)", c[linearity::kGoodnessOfFit],
                                  why(linearity::kGoodnessOfFit)));
  line.figures.push_back(figureOf("linearity",
                                  "Linearity (slope x " + std::string(processGiven ? "process" : "tolerance") + ")",
                                  c[linearity::kLinearity], why(linearity::kLinearity)));
  line.figures.push_back(
      figureOf("percent_linearity", "% Linearity", c[linearity::kPercentLinearity], why(linearity::kPercentLinearity)));
  line.notes.push_back("Accuracy here is master - average, so the slope has the opposite sign of a regression of "
                       "the bias (average - master) on the reference value.");
  r.sections.push_back(std::move(line));

  const linearity::LinearityBias bias = linearity::linearityBias(grid, counts);
  r.sections.push_back(biasSection(bias));
  r.charts.push_back(biasChart(bias));

  Chart chart;
  chart.title = "Accuracy against master (master - average)";
  chart.xLabel = "Master";
  chart.yLabel = "Accuracy";
  chart.limits = {{"Zero", 0.0}};
  ChartSeries points{"Part", {}, false};
  for (int p = 1; p <= counts.parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (!workbench::isNotAvailable(c.accuracies[i])) points.points.emplace_back(c.masters[i], figureValue(c.accuracies[i]));
  }
  chart.series.push_back(std::move(points));
  if (!workbench::isNotAvailable(c[linearity::kSlope]) && !workbench::isNotAvailable(c[linearity::kIntercept]))
    chart.fittedLine = std::make_pair(figureValue(c[linearity::kIntercept]), figureValue(c[linearity::kSlope]));
  r.charts.push_back(std::move(chart));
  return r;
}

}  // namespace reports
