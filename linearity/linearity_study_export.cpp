// A linearity study for the report tool: the masters and trials as typed,
// each part's average, accuracy and range, the least-squares line of
// accuracy against master with its fit, linearity and % linearity, as the
// report screen computes them, and the bias view of the same readings
// (per-master t-tests, the line of bias with its confidence band). Each
// section and chart has a builder of its own over one LinearityStudy read
// from the file.

#include <algorithm>
#include <cstdio>

#include "linearity/linearity_bias.h"
#include "linearity/linearity_computation.h"
#include "linearity/linearity_grid.h"
#include "linearity/linearity_headline.h"
#include "linearity/linearity_program.h"
#include "linearity/linearity_report_side.h"
#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace linearity {

using namespace methodkit;
using workbench::StudyText;

namespace {

std::string partId(int p) { return "part_" + std::to_string(p); }

std::string fourDigits(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", v);
  return buffer;
}

// The study as the report screen reads it from the file, and its computation.
struct LinearityStudy {
  LinearityCounts counts;
  LinearityGrid grid;
  LinearityComputation computation;
  bool processGiven = false;
};

LinearityStudy readLinearityStudy(StudyReport& r, const StudyFile& study) {
  LinearityStudy s;
  const workbench::StudyTemplate& rules = linearityProgram().studyTemplate;
  s.counts = {countIn(r, study, countRule(rules, StudyText::Parts), "Number of Parts"),
              countIn(r, study, countRule(rules, StudyText::Trials), "Number of Trials")};
  noteRecords(r, study, static_cast<std::size_t>(s.counts.trials + 1),
              [](std::size_t i) { return i == 0 ? std::string("the masters") : "trial " + std::to_string(i); });
  // File record r + 2 holds row r: the masters in row 0, trial t in row t.
  s.grid.clear();
  for (int row = kMasterRow; row <= s.counts.trials; ++row)
    if (static_cast<std::size_t>(row) < study.dataRecords.size())
      splitLinearityRecord(s.grid, row, s.counts.parts, study.dataRecords[static_cast<std::size_t>(row)]);
  s.computation = computeLinearity(s.grid, s.counts, {study.text(StudyText::Tolerance), study.text(StudyText::Process)});
  s.processGiven = !fileText(study.text(StudyText::Process)).empty();
  return s;
}

// The masters and trials as typed, and one tidy row per reading with its
// master. A blank text of a record the file holds is a data note.
void addReadings(StudyReport& r, const StudyFile& study, const LinearityStudy& s) {
  r.readings.title = "Readings";
  r.readings.corner = "Row";
  r.readings.id = "readings";
  r.hasMasters = true;
  for (int p = 1; p <= s.counts.parts; ++p) r.readings.addColumn("Part " + std::to_string(p), partId(p));
  for (int row = kMasterRow; row <= s.counts.trials; ++row) {
    const bool masters = row == kMasterRow;
    std::vector<TableCell> cells;
    for (int p = 1; p <= s.counts.parts; ++p) {
      const std::string text = fileText(s.grid.cell(row, p));
      cells.push_back(textCell(text));
      if (!masters) r.tidyReadings.push_back({p, "", row, text, false, fileText(s.grid.cell(kMasterRow, p))});
      if (text.empty() && static_cast<std::size_t>(row) < study.dataRecords.size())
        r.dataNotes.push_back(std::string(masters ? "blank master" : "blank reading") + ": part " + std::to_string(p) +
                              (masters ? "" : ", trial " + std::to_string(row)));
    }
    r.readings.addRow(masters ? "Master" : "Trial " + std::to_string(row),
                      masters ? "master" : "trial_" + std::to_string(row), std::move(cells));
  }
  if (!r.dataNotes.empty()) r.dataNotes.push_back("the figures take a blank text as 0, as the report screen does");
}

Section partsSection(const LinearityStudy& s) {
  const LinearityComputation& c = s.computation;
  Section parts{"Parts", {}, {}, {}, "parts"};
  parts.figures.push_back(textFigure("data_mask", "DataMask", c.dataFormat.mask, "from the masters and trials of the study"));
  parts.figures.push_back(
      numberFigure("data_decimals", "DataDecimals", c.dataFormat.decimals, std::to_string(c.dataFormat.decimals)));
  Table perPart{"Per part", "Part", {}, {}, {}, "parts.per_part"};
  perPart.addColumn("Master", "master");
  perPart.addColumn("Average", "average");
  perPart.addColumn("Accuracy (master - average)", "accuracy");
  perPart.addColumn("Range", "range");
  for (int p = 1; p <= s.counts.parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    perPart.addRow(std::to_string(p), partId(p),
                   {{fileText(s.grid.cell(kMasterRow, p)), static_cast<double>(c.masters[i])}, cellOf(c.averages[i]),
                    cellOf(c.accuracies[i]), cellOf(c.ranges[i])});
  }
  parts.tables.push_back(std::move(perPart));
  return parts;
}

// The line and its figures; an N/A says why, as the computation found it.
Section lineSection(const LinearityStudy& s, const LinearityBias& bias) {
  const LinearityComputation& c = s.computation;
  const auto figure = [&](const char* id, std::string name, LinearityElement e) {
    return figureOf(id, std::move(name), c[e], std::string(c.whyNot(e)));
  };
  Section line{"Least-squares line of accuracy against master", {}, {}, {}, "line"};
  line.figures.push_back(figure("tolerance", "Tolerance", kLinearityBase));
  line.figures.push_back(figure("slope", "Slope", kSlope));
  line.figures.push_back(figure("intercept", "Intercept", kIntercept));
  // The screen's goodness of fit is of the part averages; other tools give
  // it over all readings, which stands beside it.
  line.figures.push_back(figure("r_squared", "Goodness of fit (R squared) of the part averages", kGoodnessOfFit));
  line.figures.push_back(optionalFigure("r_squared_all_readings", "Goodness of fit (R squared) over all readings",
                                        bias.rSquared,
                                        bias.slope ? "every reading has the same bias"
                                                   : "needs 3 readings and 2 masters for a line",
                                        "the line of bias against reference over every reading"));
  line.figures.push_back(
      figure("linearity", "Linearity (slope x " + std::string(s.processGiven ? "process" : "tolerance") + ")", kLinearity));
  line.figures.push_back(figure("percent_linearity", "% Linearity", kPercentLinearity));
  line.notes.push_back("Accuracy here is master - average, so the slope has the opposite sign of a regression of "
                       "the bias (average - master) on the reference value.");
  return line;
}

Chart biasChart(const LinearityBias& b) {
  Chart c = chartOf("Bias against reference (reading - master)", "Reference value (master)", "Bias");
  ChartSeries readings{"Reading bias", {}, false}, averages{"Average bias", {}, false};
  for (const BiasTest& m : b.perMaster) {
    for (double v : m.biases) readings.points.emplace_back(m.master, v);
    averages.points.emplace_back(m.master, m.averageBias);
  }
  c.series = {std::move(readings), std::move(averages)};
  c.limits.push_back({"Zero bias", 0.0});
  if (b.slope && b.intercept) {
    c.fittedLine = std::make_pair(*b.intercept, *b.slope);
    double low = 1e300, high = -1e300;
    for (const BiasTest& m : b.perMaster) low = std::min(low, m.master), high = std::max(high, m.master);
    ConfidenceBand band{"95 % confidence band", {}};
    for (int i = 0; i <= 40; ++i) {
      const double x = low + (high - low) * i / 40.0, y = *b.intercept + *b.slope * x, h = b.bandHalfWidth(x);
      band.points.push_back({x, y - h, y + h});
    }
    c.band = std::move(band);
  }
  return c;
}

Section biasSection(const LinearityBias& b) {
  Section s{"Bias (reading - master)", {}, {}, {}, "bias"};
  if (b.slope && b.intercept) {
    s.figures.push_back({"Slope of bias against reference", *b.slope, fourDigits(*b.slope),
                         "least squares over every reading", "bias.slope"});
    s.figures.push_back({"Intercept of bias", *b.intercept, fourDigits(*b.intercept), "", "bias.intercept"});
  }
  Table t{"Bias table", "Reference", {}, {}, {}, "bias.table"};
  for (const auto& [label, id] : {std::pair{"Readings", "readings"}, {"Average bias", "average_bias"},
                                  {"Std. dev.", "std_dev"}, {"t", "t"}, {"P (two-sided)", "p"}})
    t.addColumn(label, id);
  // Four digits as the page shows them, the value in full.
  const auto cell = [](const std::optional<double>& v) {
    return v ? TableCell{fourDigits(*v), *v}
             : TableCell{"N/A", std::nullopt, "needs 2 readings of the reference with a spread"};
  };
  auto row = [&](const std::string& label, const std::string& id, const BiasTest& m) {
    t.addRow(label, id,
             {{std::to_string(m.biases.size()), static_cast<double>(m.biases.size())}, cell(m.averageBias),
              cell(m.standardDeviation), cell(m.t), cell(m.p)});
  };
  for (std::size_t i = 0; i < b.perMaster.size(); ++i)
    row(fourDigits(b.perMaster[i].master), "part_" + std::to_string(i + 1), b.perMaster[i]);
  row("All readings", "all", b.overall);
  s.tables.push_back(std::move(t));
  s.notes.push_back("t = average bias / (s / sqrt(n)) with n - 1 degrees of freedom; a P below 0.05 says the "
                    "bias at that reference is not zero.");
  return s;
}

// Each part's accuracy against its master, with the fitted line.
Chart accuracyChart(const LinearityStudy& s) {
  const LinearityComputation& c = s.computation;
  Chart chart = chartOf("Accuracy against master (master - average)", "Master", "Accuracy");
  chart.limits = {{"Zero accuracy", 0.0}};
  ChartSeries points{"Part", {}, false};
  for (int p = 1; p <= s.counts.parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (available(c.accuracies[i])) points.points.emplace_back(c.masters[i], figureValue(c.accuracies[i]));
  }
  chart.series.push_back(std::move(points));
  if (available(c[kSlope]) && available(c[kIntercept]))
    chart.fittedLine = std::make_pair(figureValue(c[kIntercept]), figureValue(c[kSlope]));
  return chart;
}

}  // namespace

Headline linearityStudyHeadline(const StudyFile& study, const GageInfo&, StudyReport& notes) {
  requireDataRecords(study);
  return linearityHeadline(readLinearityStudy(notes, study).computation);
}

StudyReport linearityStudyReport(const StudyFile& study, const GageInfo& gage) {
  StudyReport r = reportShell(study, gage,
                              {{"Tolerance", "tolerance", StudyText::Tolerance},
                               {"Process (6 sigma)", "process", StudyText::Process},
                               {"Number of Parts", "parts", StudyText::Parts},
                               {"Number of Trials", "trials", StudyText::Trials}});
  requireDataRecords(study);
  const LinearityStudy s = readLinearityStudy(r, study);
  addReadings(r, study, s);
  r.sections.push_back(partsSection(s));
  const LinearityBias bias = linearityBias(s.grid, s.counts);
  r.sections.push_back(lineSection(s, bias));
  r.sections.push_back(biasSection(bias));
  r.charts.push_back(biasChart(bias));
  r.charts.push_back(accuracyChart(s));
  return r;
}

}  // namespace linearity
