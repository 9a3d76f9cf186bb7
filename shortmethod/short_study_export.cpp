// A short method study for the report tool: the readings, the part ranges,
// the average range and every result as the report screen computes them,
// with the d2* the repeatability was taken with. Each section has a builder
// of its own over one ShortStudy read from the file.

#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "methodkit/range_constants.h"
#include "methodkit/specification_rules.h"
#include "shortmethod/short_computation.h"
#include "shortmethod/short_data_record.h"
#include "shortmethod/short_headline.h"
#include "shortmethod/short_method_program.h"
#include "shortmethod/short_report_side.h"
#include "workbench/numbers.h"

namespace shortmethod {

using methodkit::cellOf;
using methodkit::Chart;
using methodkit::ChartSeries;
using methodkit::figureOf;
using methodkit::figureValue;
using methodkit::fileText;
using methodkit::numberFigure;
using methodkit::Section;
using methodkit::StudyFile;
using methodkit::StudyReport;
using methodkit::Table;
using methodkit::TableCell;
using methodkit::textFigure;
using methodkit::operatorLetter;
using workbench::StudyText;

namespace {

std::string partId(int p) { return "part_" + std::to_string(p); }

// The study as the report screen reads it from the file, and its computation.
struct ShortStudy {
  ShortCounts counts;
  ShortMeasurementGrid grid;
  ShortComputation computation;
};

ShortStudy readShortStudy(StudyReport& r, const StudyFile& study) {
  ShortStudy s;
  const workbench::StudyTemplate& rules = shortMethodProgram().studyTemplate;
  s.counts = {methodkit::countIn(r, study, methodkit::countRule(rules, StudyText::Operators), "Number of Operators"),
              methodkit::countIn(r, study, methodkit::countRule(rules, StudyText::Parts), "Number of Parts")};
  noteRecords(r, study, static_cast<std::size_t>(s.counts.parts),
              [](std::size_t i) { return "part " + std::to_string(i + 1); });
  // File record p + 1 holds part p.
  s.grid.clear(s.counts);
  for (int p = 1; p <= s.counts.parts; ++p)
    if (static_cast<std::size_t>(p) <= study.dataRecords.size())
      splitShortDataRecord(s.grid, p, s.counts.operators, study.dataRecords[static_cast<std::size_t>(p - 1)]);
  s.computation = computeShortResults(
      s.grid, s.counts,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
  return s;
}

// Readings as typed: a row per part, a column per operator; and one tidy
// row per reading. A blank reading of a record the file holds is a data note.
void addReadings(StudyReport& r, const StudyFile& study, const ShortStudy& s) {
  r.readings.title = "Readings";
  r.readings.corner = "Part";
  r.readings.id = "readings";
  for (int o = 1; o <= s.counts.operators; ++o)
    r.readings.addColumn("Operator " + operatorLetter(o), methodkit::idOf(operatorLetter(o)));
  for (int p = 1; p <= s.counts.parts; ++p) {
    std::vector<TableCell> row;
    for (int o = 1; o <= s.counts.operators; ++o) {
      const std::string reading = fileText(s.grid.cell(p, o));
      row.push_back(methodkit::textCell(reading));
      r.tidyReadings.push_back({p, operatorLetter(o), 1, reading});
      if (reading.empty() && static_cast<std::size_t>(p) <= study.dataRecords.size())
        r.dataNotes.push_back("blank reading: part " + std::to_string(p) + ", operator " + operatorLetter(o));
    }
    r.readings.addRow(std::to_string(p), partId(p), std::move(row));
  }
  if (!r.dataNotes.empty()) r.dataNotes.push_back("the figures take a blank reading as 0, as the report screen does");
}

Section rangesSection(const ShortStudy& s) {
  const ShortComputation& c = s.computation;
  Section ranges{"Part Ranges", {}, {}, {}, "ranges"};
  ranges.figures.push_back(textFigure("data_mask", "DataMask", c.dataMask, "from operator A's readings"));
  ranges.figures.push_back(numberFigure("data_decimals", "DataDecimals", c.dataDecimals, std::to_string(c.dataDecimals)));
  Table partRanges{"Range of each part over the operators", "Part", {}, {}, {}, "ranges.part_range"};
  partRanges.addColumn("Range", "range");
  for (int p = 1; p <= s.counts.parts; ++p)
    partRanges.addRow(std::to_string(p), partId(p), {cellOf(c.ranges[static_cast<std::size_t>(p - 1)])});
  ranges.tables.push_back(std::move(partRanges));
  ranges.figures.push_back(figureOf("r_bar", "Average range (R-bar)", c.results[ShortElement::AverageRange],
                                    "the sum of the part ranges over the number of parts"));
  return ranges;
}

Section constantsSection(const ShortStudy& s) {
  const ShortComputation& c = s.computation;
  const int parts = s.counts.parts, operators = s.counts.operators;
  Section constants{"Constants", {}, {}, {}, "constants"};
  constants.figures.push_back(numberFigure("d2", "d2*", figureValue(c.d2Star), workbench::numberText(c.d2Star, false),
                                           methodkit::d2Star(parts, operators)
                                               ? "d2* table, " + std::to_string(parts) +
                                                     (parts == 1 ? " part" : " parts") + " (subgroups) of " +
                                                     std::to_string(operators) + " operators (subgroup size)"
                                               : "not in the d2* table"));
  constants.figures.push_back(numberFigure("study_spread_sigmas", "Standard deviations of the study spread",
                                           methodkit::kStudySpreadSigmasDouble,
                                           workbench::numberText(methodkit::kStudySpreadSigmas, false),
                                           "held as a 32-bit float"));
  return constants;
}

// Results as the report screen computes them; an N/A says why, as the
// computation found it.
Section resultsSection(const ShortStudy& s) {
  const ShortResults& res = s.computation.results;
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
  for (const Named& n : kNames)
    results.figures.push_back(figureOf(n.id, n.name, res[n.element], std::string(res.whyNot(n.element))));
  results.figures.push_back(textFigure("gage_verdict", "Gage verdict", std::string(shortVerdict(res)),
                                       "on % GRR of Tolerance: below 10 O.K., above 30 needs improvement"));
  results.notes.push_back(
      "The range method measures each part once per operator: it gives GR&R as one figure and cannot part "
      "repeatability from reproducibility, nor test an operator x part interaction.");
  return results;
}

// The part ranges with the average range drawn across.
Chart rangesChart(const ShortStudy& s) {
  const ShortComputation& c = s.computation;
  Chart chart{"Part ranges", "Part", "Range", {}, {}, std::nullopt, {}};
  ChartSeries series{"Range", {}, true};
  for (int p = 1; p <= s.counts.parts; ++p) {
    chart.xCategories.push_back(std::to_string(p));
    series.points.emplace_back(p, figureValue(c.ranges[static_cast<std::size_t>(p - 1)]));
  }
  chart.series.push_back(std::move(series));
  const float rBar = c.results[ShortElement::AverageRange];
  if (methodkit::available(rBar)) chart.limits.push_back({"R-bar", figureValue(rBar)});
  return chart;
}

}  // namespace

methodkit::Headline shortStudyHeadline(const StudyFile& study, const methodkit::GageInfo&, StudyReport& notes) {
  methodkit::requireDataRecords(study);
  return shortHeadline(readShortStudy(notes, study).computation);
}

StudyReport shortStudyReport(const StudyFile& study, const methodkit::GageInfo& gage) {
  StudyReport r = methodkit::reportShell(study, gage,
                                         {{"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                                          {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                                          {"Process (6 sigma)", "process", StudyText::Process},
                                          {"Number of Operators", "operators", StudyText::Operators},
                                          {"Number of Parts", "parts", StudyText::Parts}});
  methodkit::requireDataRecords(study);
  const ShortStudy s = readShortStudy(r, study);
  addReadings(r, study, s);
  r.sections.push_back(rangesSection(s));
  r.sections.push_back(constantsSection(s));
  r.sections.push_back(resultsSection(s));
  r.charts.push_back(rangesChart(s));
  return r;
}

}  // namespace shortmethod
