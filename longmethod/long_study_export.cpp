// A long method study for the report tool: the readings, every quantity of
// the average and range computation as the report screen computes it, and
// the analysis of variance of the same readings beside it. Each section has
// a builder of its own over one LongStudy read from the file.

#include <cmath>
#include <sstream>

#include "longmethod/long_computation.h"
#include "longmethod/long_headline.h"
#include "longmethod/long_measurement_grid.h"
#include "longmethod/long_report_side.h"
#include "methodkit/entry_position.h"
#include "methodkit/long_study_layouts.h"
#include "methodkit/not_available.h"
#include "methodkit/range_constants.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace longmethod {

using namespace methodkit;

using workbench::StudyText;

namespace {

// The bare letter, as the table rows and ids use it. The charts have an operatorName of their own
// that puts "Operator " in front.
std::string operatorName(int o) { return operatorLetter(o); }
std::string partName(int p) { return "Part " + std::to_string(p); }
std::string partId(int p) { return "part_" + std::to_string(p); }
std::string operatorId(int o) { return idOf(operatorName(o)); }

// Ties a slot of LongResults to the id and the label its figure carries in the report.
struct SlotName {
  LongSlot slot;
  const char* id;
  const char* name;
};
// resultsSection writes one figure per entry in this order and takes both the value and the reason
// for an N/A through the slot. A slot without an entry here does not appear among the results.
const SlotName kSlotNames[] = {
    {kEV, "ev", "Equipment Variation (EV)"},
    {kAV, "av", "Appraiser Variation (AV)"},
    {kGageRR, "grr", "Repeatability & Reproducibility (R&R)"},
    {kPV, "pv", "Part Variation (PV)"},
    {kTV, "tv", "Total Variation (TV)"},
    {kEVPercentTV, "ev_percent_tv", "% EV of TV"},
    {kAVPercentTV, "av_percent_tv", "% AV of TV"},
    {kGageRRPercentTV, "grr_percent_tv", "% R&R of TV"},
    {kPVPercentTV, "pv_percent_tv", "% PV of TV"},
    {kTolerance, "tolerance", "Tolerance"},
    {kEVPercentTolerance, "ev_percent_tolerance", "% EV of Tolerance"},
    {kAVPercentTolerance, "av_percent_tolerance", "% AV of Tolerance"},
    {kGageRRPercentTolerance, "grr_percent_tolerance", "% R&R of Tolerance"},
    {kPVPercentTolerance, "pv_percent_tolerance", "% PV of Tolerance"},
    {kProcess, "process", "Process (5.15 sigma)"},
    {kEVPercentProcess, "ev_percent_process", "% EV of Process"},
    {kAVPercentProcess, "av_percent_process", "% AV of Process"},
    {kGageRRPercentProcess, "grr_percent_process", "% R&R of Process"},
    {kPVPercentProcessAdjusted, "pv_percent_process_adjusted", "% PV of Process (Adjusted)"},
    {kDistinctCategories, "ndc", "Number of Distinct Categories"},
};

constexpr const char* kDeletedPart = "the part is deleted";

// g is the number of subgroups and m their size. For g = 16 and m = 3 the note reads "d2* table,
// 16 subgroups of size 3" followed by the remark on the d2 row, because 16 stands for any number
// above 15.
std::string d2Note(int g, int m) {
  std::ostringstream s;
  s << "d2* table, " << g << (g == 1 ? " subgroup" : " subgroups") << " of size " << m;
  if (g > 15) s << " (the row of d2 values, for more than 15 subgroups)";
  return s.str();
}

// A pair the table lacks gives a text figure under the same id, with g and m in its note, so the
// reader sees which lookup had no entry.
Figure d2Figure(std::string id, const std::string& name, int g, int m) {
  const auto d2 = methodkit::d2Star(g, m);
  if (!d2)
    return textFigure(std::move(id), name, "N/A",
                      "not in the d2* table (" + std::to_string(g) + ", " + std::to_string(m) + ")");
  return numberFigure(std::move(id), name, figureValue(*d2), workbench::numberText(*d2, false), d2Note(g, m));
}

// The study as the report screen reads it from the file, and its computation.
struct LongStudy {
  StudyCounts counts;
  LongMeasurementGrid grid;
  LongComputation computation;
  // Part numbers from 1 in ascending order. Each part of the study is in exactly one of the two
  // lists, and the sections and charts take kept as the parts that count.
  std::vector<int> deleted, kept;

  const LongAveragesAndRanges& averagesAndRanges() const { return computation.averagesAndRanges; }
  const LongResults& results() const { return computation.results; }
};

// Each step rests on the one before: the counts size the loops, the records fill the grid, and the
// deleted marks and the computation are read from the grid. Remarks about the file are left in r,
// so the caller passes the report that is to show them.
LongStudy readLongStudy(StudyReport& r, const StudyFile& study) {
  LongStudy s;
  // Held to the long method's count rules: operators, parts, trials.
  const workbench::StudyTemplate& rules = longStudyTemplate();
  // The braces fill StudyCounts by position. Two swapped lines would still compile and would
  // exchange the counts.
  s.counts = {countIn(r, study, countRule(rules, StudyText::Operators), "Number of Operators"),
              countIn(r, study, countRule(rules, StudyText::Parts), "Number of Parts"),
              countIn(r, study, countRule(rules, StudyText::Trials), "Number of Trials")};
  const auto& counts = s.counts;
  s.grid.clear(counts);
  // File record p + 1 holds part p; a record the file lacks reads as blanks.
  for (int p = 1; p <= counts.parts; ++p)
    if (static_cast<std::size_t>(p) <= study.dataRecords.size())
      s.grid.splitRecord(p, counts.operators, study.dataRecords[static_cast<std::size_t>(p - 1)]);
  // The index handed to the lambda starts at 0, so record index 0 is named "part 1".
  noteRecords(r, study, static_cast<std::size_t>(counts.parts),
              [](std::size_t i) { return "part " + std::to_string(i + 1); });
  // The conditional yields one of the two vectors itself, not a copy, so push_back reaches the
  // study. It must follow the splitting of the records, since the deleted mark comes from the
  // grid.
  for (int p = 1; p <= counts.parts; ++p) (s.grid.partDeleted(p) ? s.deleted : s.kept).push_back(p);
  // The blank cells of parts not deleted, as the ANOVA finds them; the
  // cells of a missing record are named with the record.
  for (const LongCell& b : blankCells(s.grid, counts))
    if (static_cast<std::size_t>(b.part) <= study.dataRecords.size())
      r.dataNotes.push_back("blank reading: " + cellName(b));
  if (!r.dataNotes.empty())
    r.dataNotes.push_back("the average and range figures take a blank reading as 0, as the report screen does");

  // The specification texts go in as the file holds them, in the order minimum, maximum, process.
  s.computation = computeLongStudy(
      s.grid, counts,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
  return s;
}

// Readings as typed: a row per operator and trial, a column per part; and
// one tidy row per reading.
void addReadings(StudyReport& r, const LongStudy& s) {
  // The same cells are written in two shapes. With 2 operators, 10 parts and 3 trials the table
  // gets 6 rows of 10 cells and the tidy list 60 rows.
  const auto& counts = s.counts;
  r.readings.title = "Readings";
  r.readings.corner = "Operator / Trial";
  r.readings.id = "readings";
  for (int p = 1; p <= counts.parts; ++p) r.readings.addColumn(partName(p), partId(p));
  for (int o = 1; o <= counts.operators; ++o)
    for (int t = 1; t <= counts.trials; ++t) {
      // A deleted part keeps its column and its typed readings here, so the cells of a row stay
      // aligned with the part columns added above.
      std::vector<TableCell> row;
      for (int p = 1; p <= counts.parts; ++p) row.push_back(textCell(fileText(s.grid.cell(p, o, t))));
      r.readings.addRow(operatorName(o) + " / " + std::to_string(t), operatorId(o) + "_" + std::to_string(t),
                        std::move(row));
    }
  // Tidy rows run by part, then operator, then trial. Readings of deleted parts are included and
  // marked by the last field, so whoever uses the list has to filter on it.
  for (int p = 1; p <= counts.parts; ++p)
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t)
        r.tidyReadings.push_back({p, operatorName(o), t, fileText(s.grid.cell(p, o, t)), s.grid.partDeleted(p)});
}

// The range verification of F8: each operator's range of each part kept
// held against the UCL, as the screen holds it. The study is verified when
// none is above; each one above is a figure of its own.
void addRangeVerification(Section& ranges, const LongStudy& study) {
  const LongAveragesAndRanges& s = study.averagesAndRanges();
  // Without a UCL there is nothing to hold the ranges against. The section then gets this one N/A
  // figure and none for single ranges.
  if (!available(s.ucl)) {
    ranges.figures.push_back(textFigure("range_verification", "Range verification (F8)", "N/A", "no UCL"));
    return;
  }
  std::vector<Figure> above;
  std::string named;
  for (int o = 1; o <= study.counts.operators; ++o)
    for (int p : study.kept) {
      const float r = s.R(p, o);
      // A range equal to the UCL passes. With a UCL of 0.52, a range of 0.52 is skipped and one of
      // 0.53 is reported.
      if (!available(r) || r <= s.ucl) continue;
      const std::string where = "operator " + operatorName(o) + ", part " + std::to_string(p);
      // Operator and part are both in the id, so several ranges above the limit give figures with
      // different ids.
      above.push_back(figureOf("range_above_ucl." + operatorId(o) + "." + partId(p), "Range above the UCL: " + where, r,
                               "UCL " + shown(s.ucl)));
      // Collects the text for the summary, with "; " between entries and none before the first.
      named += (named.empty() ? "" : "; ") + where + " (" + shown(r) + ")";
    }
  // The summary stands before the single ranges, although its count and names are known only after
  // the loop. That is why the figures are gathered in above and appended last.
  ranges.figures.push_back(
      above.empty()
          ? textFigure("range_verification", "Range verification (F8)", "verified",
                       "every range of the parts kept is at or below the UCL")
          : textFigure("range_verification", "Range verification (F8)", "not verified",
                       std::to_string(above.size()) + (above.size() == 1 ? " range is" : " ranges are") +
                           " above the UCL " + shown(s.ucl) + ": " + named));
  ranges.figures.insert(ranges.figures.end(), above.begin(), above.end());
}

// Shows the quantities that lead up to the results: first the single figures, then the range
// verification, then the tables by operator and part. The averages and ranges are read from the
// finished computation, not worked out again; only the D4 factor is looked up here.
Section rangesSection(const LongStudy& study) {
  const auto& counts = study.counts;
  const LongAveragesAndRanges& s = study.averagesAndRanges();
  Section ranges{"Ranges and Averages", {}, {}, {}, "ranges"};
  ranges.figures.push_back(
      textFigure("data_mask", "DataMask", s.dataMask, "from operator A, trial 1 of the parts not deleted"));
  ranges.figures.push_back(numberFigure("data_decimals", "DataDecimals", s.dataDecimals, std::to_string(s.dataDecimals)));
  ranges.figures.push_back(figureOf("r_double_bar", "R-double-bar (average range)", s.rDoubleBar()));
  ranges.figures.push_back(figureOf("x_diff", "X-diff (highest - lowest operator average)", s.xDiff()));
  ranges.figures.push_back(figureOf("rp", "Rp (range of the part averages)", s.rp));
  // The lookup may have no factor for the number of trials, and the figure then gives that as the
  // reason for its N/A.
  const auto d4 = methodkit::d4Factor(counts.trials);
  ranges.figures.push_back(d4 ? numberFigure("d4", "D4", figureValue(*d4), workbench::numberText(*d4, false),
                                             "D4 factor for " + std::to_string(counts.trials) + " trials")
                              : textFigure("d4", "D4", "N/A", "no D4 factor for this number of trials"));
  ranges.figures.push_back(figureOf("ucl", "UCL (D4 x R-double-bar)", s.ucl, "rounded to DataDecimals"));
  std::string deletedText;
  // Parts 3 and 7 give "3 7": the blank goes in only once the text holds a number. No deleted part
  // leaves the text empty, which is shown as "none".
  for (int p : study.deleted) deletedText += (deletedText.empty() ? "" : " ") + std::to_string(p);
  ranges.figures.push_back(textFigure("deleted_parts", "Deleted parts", deletedText.empty() ? "none" : deletedText,
                                      "a deleted part's quantities are N/A"));
  addRangeVerification(ranges, study);

  // Shared by the range and the average table. The rows run over operators, yet value is called
  // with the part first, the argument order of R and M. Deleted parts keep their columns, and
  // their cells carry kDeletedPart as the reason.
  auto perPartTable = [&](std::string title, std::string id, auto value) {
    Table t{std::move(title), "Operator", {}, {}, {}, std::move(id)};
    for (int p = 1; p <= counts.parts; ++p) t.addColumn(partName(p), partId(p));
    for (int o = 1; o <= counts.operators; ++o) {
      std::vector<TableCell> row;
      for (int p = 1; p <= counts.parts; ++p) row.push_back(cellOf(value(p, o), kDeletedPart));
      t.addRow(operatorName(o), operatorId(o), std::move(row));
    }
    return t;
  };
  ranges.tables.push_back(perPartTable("Range R(part, operator)", "ranges.range", [&](int p, int o) { return s.R(p, o); }));
  ranges.tables.push_back(
      perPartTable("Average M(part, operator)", "ranges.average", [&](int p, int o) { return s.M(p, o); }));
  // Deletion applies to parts, not to operators, so these cells are given no deletion reason.
  Table byOperator{"By operator", "Operator", {}, {}, {}, "ranges.by_operator"};
  byOperator.addColumn("Average range RB", "rb");
  byOperator.addColumn("Average XA", "xa");
  for (int o = 1; o <= counts.operators; ++o)
    byOperator.addRow(operatorName(o), operatorId(o), {cellOf(s.RB(o)), cellOf(s.XA(o))});
  ranges.tables.push_back(std::move(byOperator));
  // A single row across the parts. Columns and cells grow in the same loop, which keeps each
  // average under its own part.
  Table byPart{"Part averages", "", {}, {}, {}, "ranges.part_averages"};
  std::vector<TableCell> averages;
  for (int p = 1; p <= counts.parts; ++p) {
    byPart.addColumn(partName(p), partId(p));
    averages.push_back(cellOf(s.PA(p), kDeletedPart));
  }
  byPart.addRow("PA", "pa", std::move(averages));
  ranges.tables.push_back(std::move(byPart));
  return ranges;
}

// The constants the results used.
Section constantsSection(const LongStudy& study) {
  // Everything here comes from the finished results or is looked up with the numbers they hold, so
  // the constants match the figures of the results section.
  const LongResults& res = study.results();
  Section constants{"Constants", {}, {}, {}, "constants"};
  constants.figures.push_back(numberFigure("effective_parts", "Effective parts n", res.effectiveParts,
                                           std::to_string(res.effectiveParts),
                                           std::to_string(res.deletedParts) + " deleted"));
  // With 5 parts kept and 3 operators, g is 15 and shown as such. With 8 parts kept, 24 becomes
  // 16, the entry for all larger numbers.
  constants.figures.push_back(numberFigure("subgroups", "Subgroups g", res.subgroups, std::to_string(res.subgroups),
                                           "n x operators, 16 for every g above 15"));
  // Repeatability averages many ranges, one per operator and part kept, each over the trials.
  constants.figures.push_back(d2Figure("d2_repeatability", "d2* for repeatability", res.subgroups, study.counts.trials));
  // Reproducibility and part variation each rest on one single range, hence g = 1. The subgroup
  // size is the number of averages that range spans: the operators here, the parts kept in the
  // next figure.
  constants.figures.push_back(d2Figure("d2_reproducibility", "d2* for reproducibility", 1, study.counts.operators));
  constants.figures.push_back(d2Figure("d2_parts", "d2* for part variation", 1, res.effectiveParts));
  constants.figures.push_back(numberFigure("study_spread_sigmas", "Standard deviations of the study spread",
                                           kStudySpreadSigmasDouble, sevenDigits(kStudySpreadSigmasDouble)));
  constants.figures.push_back(numberFigure("categories_factor", "Factor of the distinct categories",
                                           kDistinctCategoriesFactorDouble,
                                           sevenDigits(kDistinctCategoriesFactorDouble)));
  return constants;
}

// Results as the report screen computes them; an N/A says why, as the
// computation found it.
Section resultsSection(const LongStudy& study) {
  const LongResults& res = study.results();
  const LongVerdicts& verdicts = study.computation.verdicts;
  Section results{"Results (Average and Range)", {}, {}, {}, "results"};
  // The sigmas are members of their own outside the slots, so unlike the figures from kSlotNames
  // they are given no reason for an N/A.
  results.figures.push_back(figureOf("sigma_e", "sigma e (repeatability)", res.sigmaE));
  results.figures.push_back(figureOf("sigma_o", "sigma o (reproducibility)", res.sigmaO));
  results.figures.push_back(figureOf("sigma_m", "sigma m (R&R)", res.sigmaM));
  results.figures.push_back(figureOf("sigma_p", "sigma p (parts)", res.sigmaP));
  results.figures.push_back(figureOf("sigma_t", "sigma t (total)", res.sigmaT));
  // The reason is looked up by the same slot as the value, so the two cannot be mismatched by the
  // order of the table.
  for (const SlotName& n : kSlotNames)
    results.figures.push_back(
        figureOf(n.id, n.name, res[n.slot], std::string(notAvailableText(res.why[n.slot]))));
  results.figures.push_back(textFigure("gage_verdict", "Gage verdict", std::string(verdictText(verdicts.gage)),
                                       "on % R&R of Tolerance: below 10 O.K., above 30 needs improvement"));
  // Trailing blanks of the verdict text are cut, so the report holds only its words.
  results.figures.push_back(textFigure("categories_verdict", "Categories verdict",
                                       workbench::trimTrailingBlanks(verdictText(verdicts.categories))));
  return results;
}

// Serves the table with the interaction and the one without. The rows decide what is shown, and
// the source name gives both the label and the id of a row.
Table anovaTable(std::string title, std::string id, const std::vector<AnovaRow>& rows) {
  Table t{std::move(title), "Source", {}, {}, {}, std::move(id)};
  for (const char* column : {"DF", "SS", "MS", "F", "P"}) t.addColumn(column, idOf(column));
  for (const AnovaRow& row : rows) {
    // A missing MS, F or P becomes an empty cell, not an N/A. Such gaps are normal in an ANOVA
    // table: a total has no F, for instance.
    auto optional = [](const std::optional<double>& v) { return v ? cellOf(v) : textCell(""); };
    t.addRow(row.source, idOf(row.source),
             {{std::to_string(row.df), static_cast<double>(row.df)}, cellOf(std::optional<double>(row.ss)),
              optional(row.ms), optional(row.f), optional(row.p)});
  }
  return t;
}

// One row per component in the order the analysis lists them. Only the percentage of the tolerance
// may be missing, and its cell then says there is no tolerance.
Table componentsTable(const GageAnova& a) {
  Table comp{"Variance components", "Source", {}, {}, {}, "anova.components"};
  for (const char* column : {"Variance", "% Contribution", "Std. Dev.", "Study Var.", "% Study Var.", "% Tolerance"})
    comp.addColumn(column, idOf(column));
  // The plain doubles are wrapped so that they pass through cellOf as optional values, in the same
  // way as percentTolerance. The cells have to follow the order of the columns above.
  for (const VarianceComponent& v : a.components)
    comp.addRow(v.source, idOf(v.source),
                {cellOf(std::optional<double>(v.variance)), cellOf(std::optional<double>(v.percentContribution)),
                 cellOf(std::optional<double>(v.standardDeviation)), cellOf(std::optional<double>(v.studyVariation)),
                 cellOf(std::optional<double>(v.percentStudyVariation)),
                 cellOf(v.percentTolerance, std::string(kNoToleranceReason))});
  return comp;
}

// How far the two methods differ, on the same 5.15 standard deviations.
std::string methodsCompared(const GageAnova& a, const LongResults& res) {
  // The factor is fixed at 5.15 whatever multiplier the options hold, because the average and
  // range figures rest on it. A standard deviation of 0.2 gives 1.03 in this note even when the
  // study variation multiplier is 6.
  const double k = kStudySpreadSigmasDouble;
  const double anovaRR = k * a.component(VarianceSource::GageRR).standardDeviation;
  const double anovaEV = k * a.component(VarianceSource::Repeatability).standardDeviation;
  const double anovaAV = k * a.component(VarianceSource::Reproducibility).standardDeviation;
  std::ostringstream line;
  line << "On 5.15 standard deviations: EV " << shown(res[kEV]) << " by average and range, "
       << sevenDigits(anovaEV) << " by ANOVA; AV " << shown(res[kAV]) << " and " << sevenDigits(anovaAV)
       << "; R&R " << shown(res[kGageRR]) << " and " << sevenDigits(anovaRR) << ". ";
  // Pooling decides where the interaction is counted, so the explanation has two forms. Pooled, it
  // is part of repeatability; kept, it is part of the ANOVA's reproducibility and helps to explain
  // a difference in AV.
  line << "Average and range estimates the standard deviations from ranges divided by d2* (the average range "
          "for repeatability, the range of the operator averages for reproducibility); ANOVA takes them from "
          "the mean squares of every reading"
       << (a.interactionPooled ? ", with the interaction pooled into repeatability"
                               : " and keeps the operator x part interaction in reproducibility, which average "
                                 "and range cannot see")
       << ". With few operators the range of their averages rests on few degrees of freedom, so the "
          "reproducibility figures differ most.";
  return line.str();
}

// The figures of the ANOVA that stand without it, N/A with the reason.
void anovaNotAvailable(Section& anova, const std::string& reason) {
  // These are the ids a finished analysis uses too, so a lookup of either figure finds an entry in
  // both cases.
  anova.figures.push_back(textFigure("anova.interaction.p", "P-value of Operator x Part", "N/A", reason));
  anova.figures.push_back(textFigure("anova.ndc", "Number of distinct categories", "N/A", reason));
  anova.notes.push_back("No analysis of variance: " + reason + ".");
}

// The analysis of variance of the same readings, parts not deleted, given
// back in result for the charts. The readings go in by value; a blank is no
// reading, so a study with blank cells has none.
Section anovaSection(const LongStudy& study, const AnovaOptions& options, std::optional<GageAnova>& result) {
  const auto& counts = study.counts;
  const LongResults& res = study.results();
  Section anova{"Analysis of Variance", {}, {}, {}, "anova"};
  // Added before the analysis runs, so alpha is reported even when there is no analysis.
  anova.figures.push_back(numberFigure("anova.alpha", "Alpha to remove the interaction",
                                       options.alphaToRemoveInteraction,
                                       sevenDigits(options.alphaToRemoveInteraction)));
  // The long method's own analysis says when there is none and why, as the
  // ANOVA page of MSR-AVR shows it ("N/A: ..." without its lead here).
  const float tolerance = res[kTolerance];
  // An unavailable tolerance is a marker value in a float. It goes in as nullopt, since the marker
  // would otherwise be taken for a real tolerance.
  LongAnova analysis = longStudyAnova(
      study.grid, counts, workbench::isNotAvailable(tolerance) ? std::nullopt : std::optional<double>(tolerance),
      options);
  // On this path result stays empty, and longStudyCharts then leaves out the components chart.
  if (!analysis.analysis) {
    const std::string_view lead = "N/A: ";
    std::string_view why = analysis.notAvailable;
    // The figures already show "N/A" as their text, so the lead is dropped to leave the bare
    // reason. A text without the lead is used as it is.
    if (why.starts_with(lead)) why.remove_prefix(lead.size());
    anovaNotAvailable(anova, std::string(why));
    return anova;
  }
  // The analysis is moved into the caller's optional, and a refers to it there. From here on
  // analysis.analysis holds only a moved-from value and must not be read.
  const GageAnova& a = result.emplace(std::move(*analysis.analysis));
  anova.figures.push_back(optionalFigure("anova.interaction.p", "P-value of Operator x Part", a.interactionP,
                                         "no interaction to test (one part or no spread)"));
  // Pooled covers two cases, a p-value above alpha and no interaction term at all, and the note
  // names both because the flag does not tell them apart.
  anova.figures.push_back(textFigure("anova.interaction.pooled", "Interaction pooled into repeatability",
                                     a.interactionPooled ? "yes" : "no",
                                     a.interactionPooled ? "P-value above alpha, or no interaction term"
                                                         : "P-value not above alpha: the interaction is kept"));
  anova.figures.push_back(numberFigure("anova.multiplier", "Study variation multiplier",
                                       options.studyVariationMultiplier,
                                       sevenDigits(static_cast<float>(options.studyVariationMultiplier)),
                                       "standard deviations of the study spread"));
  // Truncated, not rounded: a part standard deviation of 1.0 against 0.3 for R&R gives 1.41 x 1.0
  // / 0.3 = 4.7, shown as 4. Without gage variation there is nothing to divide by, and the figure
  // is N/A.
  anova.figures.push_back(a.distinctCategories
                              ? numberFigure("anova.ndc", "Number of distinct categories", *a.distinctCategories,
                                             std::to_string(*a.distinctCategories),
                                             "1.41 x sd parts / sd R&R, truncated")
                              : textFigure("anova.ndc", "Number of distinct categories", "N/A", "no gage variation"));
  anova.tables.push_back(anovaTable("Two-way ANOVA with interaction", "anova.with_interaction", a.withInteraction));
  // An empty list means there are no rows without the interaction, and the section then has only
  // the first table.
  if (!a.pooled.empty())
    anova.tables.push_back(anovaTable("Two-way ANOVA without interaction", "anova.without_interaction", a.pooled));
  anova.tables.push_back(componentsTable(a));
  // Compares the ANOVA with the average and range results of the same study, so it needs both the
  // analysis and res.
  anova.notes.push_back(methodsCompared(a, res));
  return anova;
}

}  // namespace

// Goes through the same reading and computation as the full report, so the headline cannot
// disagree with it. Remarks about the file land in notes, and the gage is not used.
Headline longStudyHeadline(const StudyFile& study, const GageInfo&, StudyReport& notes) {
  requireDataRecords(study);
  return longHeadline(readLongStudy(notes, study).computation);
}

StudyReport longStudyReport(const StudyFile& study, const GageInfo& gage, const AnovaOptions& options) {
  // These are the entries as typed. The process is labelled here by its 6 sigma width and among
  // the results by 5.15 sigma, so the two figures differ: a width of 6.0 over 6 sigma is 5.15 over
  // 5.15 sigma.
  StudyReport r = reportShell(study, gage,
                              {{"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                               {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                               {"Process (6 sigma)", "process", StudyText::Process},
                               {"Number of Operators", "operators", StudyText::Operators},
                               {"Number of Parts", "parts", StudyText::Parts},
                               {"Number of Trials", "trials", StudyText::Trials}});
  // Comes before the reading, which would otherwise take missing records as blanks.
  requireDataRecords(study);
  // The shell must exist by now, because the remarks about the file are written into it while the
  // study is read.
  const LongStudy s = readLongStudy(r, study);
  addReadings(r, s);
  r.sections.push_back(rangesSection(s));
  r.sections.push_back(constantsSection(s));
  r.sections.push_back(resultsSection(s));
  // Filled by anovaSection and read by longStudyCharts, so the section has to be built before the
  // charts. It stays empty when the analysis is not available.
  std::optional<GageAnova> anova;
  r.sections.push_back(anovaSection(s, options, anova));
  r.charts = longStudyCharts(s.grid, s.counts, s.averagesAndRanges(), s.kept, anova);
  return r;
}

}  // namespace longmethod
