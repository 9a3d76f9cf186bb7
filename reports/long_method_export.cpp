// The long method study for the report tool: the readings, every quantity of
// the average and range computation as the report screen computes it, and
// the analysis of variance of the same readings beside it.

#include <cmath>
#include <sstream>

#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "methodkit/long_study_layouts.h"
#include "methodkit/range_constants.h"
#include "reports/method_export.h"
#include "reports/study_charts.h"
#include "workbench/numbers.h"

namespace reports {

using longmethod::LongSlot;
using workbench::StudyText;

namespace {

std::string operatorName(int o) { return std::string(1, static_cast<char>('A' + o - 1)); }
std::string partName(int p) { return "Part " + std::to_string(p); }

struct SlotName {
  LongSlot slot;
  const char* name;
};
const SlotName kSlotNames[] = {
    {longmethod::kEV, "Equipment Variation (EV)"},
    {longmethod::kAV, "Appraiser Variation (AV)"},
    {longmethod::kGageRR, "Repeatability & Reproducibility (R&R)"},
    {longmethod::kPV, "Part Variation (PV)"},
    {longmethod::kTV, "Total Variation (TV)"},
    {longmethod::kEVPercentTV, "% EV of TV"},
    {longmethod::kAVPercentTV, "% AV of TV"},
    {longmethod::kGageRRPercentTV, "% R&R of TV"},
    {longmethod::kPVPercentTV, "% PV of TV"},
    {longmethod::kTolerance, "Tolerance"},
    {longmethod::kEVPercentTolerance, "% EV of Tolerance"},
    {longmethod::kAVPercentTolerance, "% AV of Tolerance"},
    {longmethod::kGageRRPercentTolerance, "% R&R of Tolerance"},
    {longmethod::kPVPercentTolerance, "% PV of Tolerance"},
    {longmethod::kProcess, "Process (5.15 sigma)"},
    {longmethod::kEVPercentProcess, "% EV of Process"},
    {longmethod::kAVPercentProcess, "% AV of Process"},
    {longmethod::kGageRRPercentProcess, "% R&R of Process"},
    {longmethod::kPVPercentProcessAdjusted, "% PV of Process (Adjusted)"},
    {longmethod::kDistinctCategories, "Number of Distinct Categories"},
};

std::string whyNotAvailable(LongSlot slot, const longmethod::LongResults& r) {
  const bool tolerance = slot == longmethod::kTolerance ||
                         (slot >= longmethod::kEVPercentTolerance && slot <= longmethod::kPVPercentTolerance);
  const bool process = slot == longmethod::kProcess ||
                       (slot >= longmethod::kEVPercentProcess && slot <= longmethod::kPVPercentProcessAdjusted);
  if (tolerance && workbench::isNotAvailable(r[longmethod::kTolerance]))
    return "no tolerance: Minimum Spec. blank, or the two specifications equal";
  if (process && workbench::isNotAvailable(r[longmethod::kProcess]))
    return "no process: Process (6 sigma) blank or 0";
  if (slot == longmethod::kPVPercentProcessAdjusted) return "R&R larger than the process";
  if (r.effectiveParts < 2 && (slot == longmethod::kPV || slot == longmethod::kDistinctCategories))
    return "fewer than 2 parts: no d2* for the part range";
  return "cannot be computed: a zero divisor, or an input not available";
}

std::string d2Note(int g, int m) {
  std::ostringstream s;
  s << "d2* table, " << g << (g == 1 ? " subgroup" : " subgroups") << " of size " << m;
  if (g > 15) s << " (the row of d2 values, for more than 15 subgroups)";
  return s.str();
}

Figure d2Figure(const std::string& name, int g, int m) {
  const auto d2 = methodkit::d2Star(g, m);
  if (!d2) return {name, std::nullopt, "N/A", "not in the d2* table (" + std::to_string(g) + ", " + std::to_string(m) + ")"};
  return {name, figureValue(*d2), workbench::numberText(*d2, false), d2Note(g, m)};
}

}  // namespace

StudyReport longMethodReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options) {
  const MethodExport& method = methodExport("AVR");
  StudyReport r = reportShell(method, study, gage,
                              {{"Minimum Spec.", StudyText::MinimumSpec},
                               {"Maximum Spec.", StudyText::MaximumSpec},
                               {"Process (6 sigma)", StudyText::Process},
                               {"Number of Operators", StudyText::Operators},
                               {"Number of Parts", StudyText::Parts},
                               {"Number of Trials", StudyText::Trials}});
  // Held to the long method's count rules: operators, parts, trials.
  const auto held = [&](const workbench::CountRule& c) { return countIn(study, c.text, c.minimum, c.maximum); };
  const std::vector<workbench::CountRule>& rules = methodkit::longStudyCounts();
  const longmethod::StudyCounts counts{held(rules[0]), held(rules[1]), held(rules[2])};
  requireDataRecords(study);

  longmethod::LongMeasurementGrid grid;
  grid.clear(counts);
  for (int p = 1; p <= counts.parts; ++p)
    if (static_cast<std::size_t>(p) <= study.dataRecords.size())
      grid.splitRecord(p, counts.operators, study.dataRecords[static_cast<std::size_t>(p - 1)]);

  // Readings as typed: a row per operator and trial, a column per part.
  r.readings.title = "Readings";
  r.readings.corner = "Operator / Trial";
  for (int p = 1; p <= counts.parts; ++p) r.readings.columns.push_back(partName(p));
  for (int o = 1; o <= counts.operators; ++o)
    for (int t = 1; t <= counts.trials; ++t) {
      r.readings.rowLabels.push_back(operatorName(o) + " / " + std::to_string(t));
      std::vector<std::string> row;
      for (int p = 1; p <= counts.parts; ++p) row.push_back(trimmedText(grid.cell(p, o, t)));
      r.readings.cells.push_back(std::move(row));
    }

  const longmethod::LongComputation c =
      longmethod::computeLongStudy(grid, counts,
                                   {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec),
                                    study.text(StudyText::Process)});
  const longmethod::LongStageOne& s = c.stageOne;
  const longmethod::LongResults& res = c.results;

  std::vector<int> deleted, kept;
  for (int p = 1; p <= counts.parts; ++p) (grid.partDeleted(p) ? deleted : kept).push_back(p);

  // Ranges and averages.
  Section ranges{"Ranges and Averages", {}, {}, {}};
  ranges.figures.push_back(textFigure("DataMask", s.dataMask, "from operator A, trial 1 of the parts not deleted"));
  ranges.figures.push_back({"DataDecimals", s.dataDecimals, std::to_string(s.dataDecimals), ""});
  ranges.figures.push_back(figureOf("R-double-bar (average range)", s.rDoubleBar()));
  ranges.figures.push_back(figureOf("X-diff (highest - lowest operator average)", s.xDiff()));
  ranges.figures.push_back(figureOf("Rp (range of the part averages)", s.rp));
  const auto d4 = methodkit::d4Factor(counts.trials);
  ranges.figures.push_back(d4 ? Figure{"D4", figureValue(*d4), workbench::numberText(*d4, false),
                                       "D4 factor for " + std::to_string(counts.trials) + " trials"}
                              : textFigure("D4", "N/A", "no D4 factor for this number of trials"));
  ranges.figures.push_back(figureOf("UCL (D4 x R-double-bar)", s.ucl, "rounded to DataDecimals"));
  std::string deletedText;
  for (int p : deleted) deletedText += (deletedText.empty() ? "" : " ") + std::to_string(p);
  ranges.figures.push_back(textFigure("Deleted parts", deletedText.empty() ? "none" : deletedText,
                                      "a deleted part's quantities are N/A"));

  auto perPartTable = [&](std::string title, auto value) {
    Table t{std::move(title), "Operator", {}, {}, {}};
    for (int p = 1; p <= counts.parts; ++p) t.columns.push_back(partName(p));
    for (int o = 1; o <= counts.operators; ++o) {
      t.rowLabels.push_back(operatorName(o));
      std::vector<std::string> row;
      for (int p = 1; p <= counts.parts; ++p) row.push_back(shown(value(p, o)));
      t.cells.push_back(std::move(row));
    }
    return t;
  };
  ranges.tables.push_back(perPartTable("Range R(part, operator)", [&](int p, int o) { return s.R(p, o); }));
  ranges.tables.push_back(perPartTable("Average M(part, operator)", [&](int p, int o) { return s.M(p, o); }));
  Table byOperator{"By operator", "Operator", {"Average range RB", "Average XA"}, {}, {}};
  for (int o = 1; o <= counts.operators; ++o) {
    byOperator.rowLabels.push_back(operatorName(o));
    byOperator.cells.push_back({shown(s.RB(o)), shown(s.XA(o))});
  }
  ranges.tables.push_back(byOperator);
  Table byPart{"Part averages", "", {}, {"PA"}, {{}}};
  for (int p = 1; p <= counts.parts; ++p) {
    byPart.columns.push_back(partName(p));
    byPart.cells[0].push_back(shown(s.PA(p)));
  }
  ranges.tables.push_back(byPart);
  r.sections.push_back(std::move(ranges));

  // The constants the results used.
  Section constants{"Constants", {}, {}, {}};
  constants.figures.push_back({"Effective parts n", res.effectiveParts, std::to_string(res.effectiveParts),
                               std::to_string(res.deletedParts) + " deleted"});
  constants.figures.push_back({"Subgroups g", res.subgroups, std::to_string(res.subgroups),
                               "n x operators, 16 for every g above 15"});
  constants.figures.push_back(d2Figure("d2* for repeatability", res.subgroups, counts.trials));
  constants.figures.push_back(d2Figure("d2* for reproducibility", 1, counts.operators));
  constants.figures.push_back(d2Figure("d2* for part variation", 1, res.effectiveParts));
  constants.figures.push_back({"Standard deviations of the study spread", 5.15, "5.15", ""});
  constants.figures.push_back({"Factor of the distinct categories", 1.41, "1.41", ""});
  r.sections.push_back(std::move(constants));

  // Results as the report screen computes them.
  Section results{"Results (Average and Range)", {}, {}, {}};
  results.figures.push_back(figureOf("sigma e (repeatability)", res.sigmaE));
  results.figures.push_back(figureOf("sigma o (reproducibility)", res.sigmaO));
  results.figures.push_back(figureOf("sigma m (R&R)", res.sigmaM));
  results.figures.push_back(figureOf("sigma p (parts)", res.sigmaP));
  results.figures.push_back(figureOf("sigma t (total)", res.sigmaT));
  for (const SlotName& n : kSlotNames) {
    const float v = res[n.slot];
    results.figures.push_back(figureOf(n.name, v, workbench::isNotAvailable(v) ? whyNotAvailable(n.slot, res) : ""));
  }
  results.figures.push_back(textFigure("Gage verdict", std::string(longmethod::verdictText(c.verdicts.gage)),
                                       "on % R&R of Tolerance: below 10 O.K., above 30 needs improvement"));
  results.figures.push_back(textFigure("Categories verdict",
                                       trimmedText(longmethod::verdictText(c.verdicts.categories)), ""));
  r.sections.push_back(std::move(results));

  // The analysis of variance of the same readings, parts not deleted.
  Section anova{"Analysis of Variance", {}, {}, {}};
  std::optional<GageAnova> anovaResult;
  if (kept.empty() || counts.trials < 2) {
    anova.notes.push_back("No analysis of variance: every part is deleted.");
  } else {
    CrossedStudy crossed(static_cast<int>(kept.size()), counts.operators, counts.trials);
    for (std::size_t i = 0; i < kept.size(); ++i)
      for (int o = 1; o <= counts.operators; ++o)
        for (int t = 1; t <= counts.trials; ++t)
          crossed.at(static_cast<int>(i), o - 1, t - 1) = workbench::valueOf(grid.cell(kept[i], o, t));
    const float tolerance = res[longmethod::kTolerance];
    const GageAnova a = gageAnova(crossed, options.anova,
                                  workbench::isNotAvailable(tolerance) ? std::nullopt
                                                                       : std::optional<double>(tolerance));
    anovaResult = a;
    auto anovaTable = [&](std::string title, const std::vector<AnovaRow>& rows) {
      Table t{std::move(title), "Source", {"DF", "SS", "MS", "F", "P"}, {}, {}};
      for (const AnovaRow& row : rows) {
        t.rowLabels.push_back(row.source);
        t.cells.push_back({std::to_string(row.df), sevenDigits(row.ss), row.ms ? sevenDigits(*row.ms) : "",
                           row.f ? sevenDigits(*row.f) : "", row.p ? sevenDigits(*row.p) : ""});
      }
      return t;
    };
    anova.figures.push_back({"Alpha to remove the interaction", options.anova.alphaToRemoveInteraction,
                             sevenDigits(options.anova.alphaToRemoveInteraction), ""});
    anova.figures.push_back(a.interactionP ? Figure{"P-value of Operator x Part", *a.interactionP,
                                                    sevenDigits(*a.interactionP), ""}
                                           : textFigure("P-value of Operator x Part", "N/A",
                                                        "no interaction to test (one part or no spread)"));
    anova.figures.push_back(textFigure("Interaction pooled into repeatability", a.interactionPooled ? "yes" : "no",
                                       a.interactionPooled ? "P-value above alpha, or no interaction term"
                                                           : "P-value not above alpha: the interaction is kept"));
    anova.figures.push_back({"Study variation multiplier", options.anova.studyVariationMultiplier,
                             sevenDigits(static_cast<float>(options.anova.studyVariationMultiplier)),
                             "standard deviations of the study spread"});
    anova.figures.push_back(a.distinctCategories
                                ? Figure{"Number of distinct categories", static_cast<double>(*a.distinctCategories),
                                         std::to_string(*a.distinctCategories), "1.41 x sd parts / sd R&R, truncated"}
                                : textFigure("Number of distinct categories", "N/A", "no gage variation"));
    anova.tables.push_back(anovaTable("Two-way ANOVA with interaction", a.withInteraction));
    if (!a.pooled.empty()) anova.tables.push_back(anovaTable("Two-way ANOVA without interaction", a.pooled));
    Table comp{"Variance components", "Source",
               {"Variance", "% Contribution", "Std. Dev.", "Study Var.", "% Study Var.", "% Tolerance"}, {}, {}};
    for (const VarianceComponent& v : a.components) {
      comp.rowLabels.push_back(v.source);
      comp.cells.push_back({sevenDigits(v.variance), sevenDigits(v.percentContribution), sevenDigits(v.standardDeviation),
                            sevenDigits(v.studyVariation), sevenDigits(v.percentStudyVariation),
                            v.percentTolerance ? sevenDigits(*v.percentTolerance) : "N/A"});
    }
    anova.tables.push_back(comp);

    // How far the two methods differ, on the same 5.15 standard deviations.
    const double k = 5.15;
    const double anovaRR = k * a.component("Total Gage R&R").standardDeviation;
    const double anovaEV = k * a.component("Repeatability").standardDeviation;
    const double anovaAV = k * a.component("Reproducibility").standardDeviation;
    std::ostringstream line;
    line << "On 5.15 standard deviations: EV " << shown(res[longmethod::kEV]) << " by average and range, "
         << sevenDigits(anovaEV) << " by ANOVA; AV " << shown(res[longmethod::kAV]) << " and " << sevenDigits(anovaAV)
         << "; R&R " << shown(res[longmethod::kGageRR]) << " and " << sevenDigits(anovaRR) << ". ";
    line << "Average and range estimates the standard deviations from ranges divided by d2* (the average range "
            "for repeatability, the range of the operator averages for reproducibility); ANOVA takes them from "
            "the mean squares of every reading"
         << (a.interactionPooled ? ", with the interaction pooled into repeatability"
                                 : " and keeps the operator x part interaction in reproducibility, which average "
                                   "and range cannot see")
         << ". With few operators the range of their averages rests on few degrees of freedom, so the "
            "reproducibility figures differ most.";
    anova.notes.push_back(line.str());
  }
  r.sections.push_back(std::move(anova));

  r.charts = longMethodCharts(grid, counts, s, kept, anovaResult);
  return r;
}

}  // namespace reports
