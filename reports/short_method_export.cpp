// The short method study for the report tool: the readings, the part
// ranges, the average range and every result as the report screen computes
// them, with the d2* the repeatability was taken with.

#include "methodkit/range_constants.h"
#include "reports/method_export.h"
#include "shortmethod/short_computation.h"
#include "shortmethod/short_data_record.h"
#include "shortmethod/short_headline.h"
#include "shortmethod/short_measurement_grid.h"
#include "workbench/numbers.h"

namespace reports {

using shortmethod::ShortElement;
using workbench::StudyText;

namespace {

std::string operatorName(int o) { return std::string(1, static_cast<char>('A' + o - 1)); }


// The counts and the grid of the study as the report screen reads them from
// the file; what the file lacks goes into the report's notes.
struct ShortStudy {
  shortmethod::ShortCounts counts;
  shortmethod::ShortMeasurementGrid grid;
};

ShortStudy readShortStudy(StudyReport& r, const StudyFile& study) {
  requireDataRecords(study);
  ShortStudy s;
  s.counts = {countIn(r, study, StudyText::Operators, "Number of Operators", 2, shortmethod::kMaxOperators),
              countIn(r, study, StudyText::Parts, "Number of Parts", 1, shortmethod::kMaxParts)};
  noteRecords(r, study, static_cast<std::size_t>(s.counts.parts),
              [](std::size_t i) { return "part " + std::to_string(i + 1); });
  // File record p + 1 holds part p.
  s.grid.clear(s.counts);
  for (int p = 1; p <= s.counts.parts; ++p)
    if (static_cast<std::size_t>(p) <= study.dataRecords.size())
      shortmethod::splitShortDataRecord(s.grid, p, s.counts.operators, study.dataRecords[static_cast<std::size_t>(p - 1)]);
  return s;
}

shortmethod::ShortComputation computeShort(const StudyFile& study, const ShortStudy& s) {
  return shortmethod::computeShortResults(
      s.grid, s.counts,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
}

}  // namespace

methodkit::Headline shortMethodHeadline(const StudyFile& study, const GageInfo&, StudyReport& notes) {
  return shortmethod::shortHeadline(computeShort(study, readShortStudy(notes, study)));
}

StudyReport shortMethodReport(const StudyFile& study, const GageInfo& gage, const ExportOptions&) {
  const MethodExport& method = methodExport("RNG");
  StudyReport r = reportShell(method, study, gage,
                              {{"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                               {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                               {"Process (6 sigma)", "process", StudyText::Process},
                               {"Number of Operators", "operators", StudyText::Operators},
                               {"Number of Parts", "parts", StudyText::Parts}});
  const ShortStudy s = readShortStudy(r, study);
  const shortmethod::ShortCounts& counts = s.counts;
  const shortmethod::ShortMeasurementGrid& grid = s.grid;

  // Readings as typed: a row per part, a column per operator.
  r.readings.title = "Readings";
  r.readings.corner = "Part";
  r.readings.id = "readings";
  for (int o = 1; o <= counts.operators; ++o) r.readings.addColumn("Operator " + operatorName(o), idOf(operatorName(o)));
  for (int p = 1; p <= counts.parts; ++p) {
    std::vector<TableCell> row;
    for (int o = 1; o <= counts.operators; ++o) {
      const std::string reading = fileText(grid.cell(p, o));
      row.push_back(textCell(reading));
      r.tidyReadings.push_back({p, operatorName(o), 1, reading});
      if (reading.empty() && static_cast<std::size_t>(p) <= study.dataRecords.size())
        r.dataNotes.push_back("blank reading: part " + std::to_string(p) + ", operator " + operatorName(o));
    }
    r.readings.addRow(std::to_string(p), "part_" + std::to_string(p), std::move(row));
  }
  if (!r.dataNotes.empty())
    r.dataNotes.push_back("the figures take a blank reading as 0, as the report screen does");

  const shortmethod::ShortComputation c = computeShort(study, s);
  const shortmethod::ShortResults& res = c.results;

  Section ranges{"Part Ranges", {}, {}, {}, "ranges"};
  ranges.figures.push_back(textFigure("data_mask", "DataMask", c.dataMask, "from operator A's readings"));
  ranges.figures.push_back(numberFigure("data_decimals", "DataDecimals", c.dataDecimals, std::to_string(c.dataDecimals)));
  Table partRanges{"Range of each part over the operators", "Part", {}, {}, {}, "ranges.part_range"};
  partRanges.addColumn("Range", "range");
  for (int p = 1; p <= counts.parts; ++p)
    partRanges.addRow(std::to_string(p), "part_" + std::to_string(p), {cellOf(c.ranges[static_cast<std::size_t>(p - 1)])});
  ranges.tables.push_back(std::move(partRanges));
  ranges.figures.push_back(figureOf("r_bar", "Average range (R-bar)", res[ShortElement::AverageRange],
                                    "the sum of the part ranges over the number of parts"));
  r.sections.push_back(std::move(ranges));

  Section constants{"Constants", {}, {}, {}, "constants"};
  const auto tableD2 = methodkit::d2Star(counts.parts, counts.operators);
  constants.figures.push_back(numberFigure("d2", "d2*", figureValue(c.d2Star), workbench::numberText(c.d2Star, false),
                               tableD2 ? "d2* table, " + std::to_string(counts.parts) +
                                             (counts.parts == 1 ? " part" : " parts") + " (subgroups) of " +
                                             std::to_string(counts.operators) + " operators (subgroup size)"
                                       : "not in the d2* table"));
  constants.figures.push_back(numberFigure("study_spread_sigmas", "Standard deviations of the study spread", 5.15,
                                           "5.15", "held as a 32-bit float"));
  r.sections.push_back(std::move(constants));

  struct Named {
    ShortElement element;
    const char* id;
    const char* name;
  };
  static const Named kNames[] = {
      {ShortElement::Repeatability, "repeatability_sd", "Repeatability standard deviation (R-bar / d2*)"},
      {ShortElement::GageRR, "grr", "GR&R (5.15 standard deviations)"},
      {ShortElement::Tolerance, "tolerance", "Tolerance"},
      {ShortElement::ProcessVariation, "process_variation", "Adjusted process variation (5.15 / 6 of the process)"},
      {ShortElement::PercentOfTolerance, "grr_percent_tolerance", "% GRR of Tolerance"},
      {ShortElement::PercentOfProcess, "grr_percent_process", "% GRR of Process Variation"},
  };
  Section results{"Results (Range Method)", {}, {}, {}, "results"};
  for (const Named& n : kNames) {
    const float v = res[n.element];
    results.figures.push_back(figureOf(n.id, n.name, v, workbench::isNotAvailable(v) ? std::string(shortmethod::shortNotAvailableText(n.element)) : ""));
  }
  results.figures.push_back(textFigure("gage_verdict", "Gage verdict", std::string(shortmethod::shortVerdict(res)),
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
