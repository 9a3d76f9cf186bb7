// The short method study for the report tool: the readings, the part
// ranges, the average range and every result as the report screen computes
// them, with the d2* the repeatability was taken with.

#include "methodkit/range_constants.h"
#include "reports/method_export.h"
#include "shortmethod/short_computation.h"
#include "shortmethod/short_data_record.h"
#include "shortmethod/short_measurement_grid.h"
#include "workbench/numbers.h"

namespace reports {

using shortmethod::ShortElement;
using workbench::StudyText;

namespace {

std::string operatorName(int o) { return std::string(1, static_cast<char>('A' + o - 1)); }

std::string whyNotAvailable(ShortElement e) {
  switch (e) {
    case ShortElement::Tolerance:
    case ShortElement::PercentOfTolerance:
      return "no tolerance: Minimum Spec. blank, or the two specifications equal";
    case ShortElement::ProcessVariation:
    case ShortElement::PercentOfProcess:
      return "no process: Process (6 sigma) blank or 0";
    default:
      return "cannot be computed: a zero divisor, or an input not available";
  }
}

}  // namespace

StudyReport shortMethodReport(const StudyFile& study, const GageInfo& gage, const ExportOptions&) {
  const MethodExport& method = methodExport("RNG");
  StudyReport r = reportShell(method, study, gage,
                              {{"Minimum Spec.", StudyText::MinimumSpec},
                               {"Maximum Spec.", StudyText::MaximumSpec},
                               {"Process (6 sigma)", StudyText::Process},
                               {"Number of Operators", StudyText::Operators},
                               {"Number of Parts", StudyText::Parts}});
  const shortmethod::ShortCounts counts{countIn(study, StudyText::Operators, 2, shortmethod::kMaxOperators),
                                        countIn(study, StudyText::Parts, 1, shortmethod::kMaxParts)};
  requireDataRecords(study);

  // File record p + 1 holds part p.
  shortmethod::ShortMeasurementGrid grid;
  grid.clear(counts);
  for (int p = 1; p <= counts.parts; ++p)
    if (static_cast<std::size_t>(p) <= study.dataRecords.size())
      shortmethod::splitShortDataRecord(grid, p, counts.operators, study.dataRecords[static_cast<std::size_t>(p - 1)]);

  // Readings as typed: a row per part, a column per operator.
  r.readings.title = "Readings";
  r.readings.corner = "Part";
  for (int o = 1; o <= counts.operators; ++o) r.readings.columns.push_back("Operator " + operatorName(o));
  for (int p = 1; p <= counts.parts; ++p) {
    r.readings.rowLabels.push_back(std::to_string(p));
    std::vector<std::string> row;
    for (int o = 1; o <= counts.operators; ++o) row.push_back(trimmedText(grid.cell(p, o)));
    r.readings.cells.push_back(std::move(row));
  }

  const shortmethod::ShortComputation c = shortmethod::computeShortResults(
      grid, counts,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
  const shortmethod::ShortResults& res = c.results;

  Section ranges{"Part Ranges", {}, {}, {}};
  ranges.figures.push_back(textFigure("DataMask", c.dataMask, "from operator A's readings"));
  ranges.figures.push_back({"DataDecimals", c.dataDecimals, std::to_string(c.dataDecimals), ""});
  Table partRanges{"Range of each part over the operators", "Part", {"Range"}, {}, {}};
  for (int p = 1; p <= counts.parts; ++p) {
    partRanges.rowLabels.push_back(std::to_string(p));
    partRanges.cells.push_back({workbench::numberText(c.ranges[static_cast<std::size_t>(p - 1)], false)});
  }
  ranges.tables.push_back(std::move(partRanges));
  ranges.figures.push_back(figureOf("Average range (R-bar)", res[ShortElement::AverageRange],
                                    "the sum of the part ranges over the number of parts"));
  r.sections.push_back(std::move(ranges));

  Section constants{"Constants", {}, {}, {}};
  const auto tableD2 = methodkit::d2Star(counts.parts, counts.operators);
  constants.figures.push_back({"d2*", figureValue(c.d2Star), workbench::numberText(c.d2Star, false),
                               tableD2 ? "d2* table, " + std::to_string(counts.parts) +
                                             (counts.parts == 1 ? " part" : " parts") + " (subgroups) of " +
                                             std::to_string(counts.operators) + " operators (subgroup size)"
                                       : "not in the d2* table"});
  constants.figures.push_back({"Standard deviations of the study spread", 5.15, "5.15", "held as a 32-bit float"});
  r.sections.push_back(std::move(constants));

  struct Named {
    ShortElement element;
    const char* name;
  };
  static const Named kNames[] = {
      {ShortElement::Repeatability, "Repeatability standard deviation (R-bar / d2*)"},
      {ShortElement::GageRR, "GR&R (5.15 standard deviations)"},
      {ShortElement::Tolerance, "Tolerance"},
      {ShortElement::ProcessVariation, "Adjusted process variation (5.15 / 6 of the process)"},
      {ShortElement::PercentOfTolerance, "% GRR of Tolerance"},
      {ShortElement::PercentOfProcess, "% GRR of Process Variation"},
  };
  Section results{"Results (Range Method)", {}, {}, {}};
  for (const Named& n : kNames) {
    const float v = res[n.element];
    results.figures.push_back(figureOf(n.name, v, workbench::isNotAvailable(v) ? whyNotAvailable(n.element) : ""));
  }
  results.figures.push_back(textFigure("Gage verdict", std::string(shortmethod::shortVerdict(res)),
                                       "on % GRR of Tolerance: below 10 O.K., above 30 needs improvement"));
  results.notes.push_back(
      "The range method measures each part once per operator: it gives GR&R as one figure and cannot part "
      "repeatability from reproducibility, nor test an operator x part interaction.");
  r.sections.push_back(std::move(results));

  Chart chart{"Part ranges", "Part", "Range", {}, {}, std::nullopt, {}};
  ChartSeries series{"Range", {}, true};
  for (int p = 1; p <= counts.parts; ++p) {
    chart.xCategories.push_back(std::to_string(p));
    series.points.emplace_back(p, figureValue(c.ranges[static_cast<std::size_t>(p - 1)]));
  }
  chart.series.push_back(std::move(series));
  if (!workbench::isNotAvailable(res[ShortElement::AverageRange]))
    chart.limits.push_back({"R-bar", figureValue(res[ShortElement::AverageRange])});
  r.charts.push_back(std::move(chart));
  return r;
}

}  // namespace reports
