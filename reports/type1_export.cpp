// The Type 1 study of MSR-CGK for the report tool: the readings as typed and
// every figure of its report screen, with the reason of each N/A, and the
// run chart and histogram of the readings with the reference,
// reference +- K/200 x T and mean +- L/2 x s.

#include "capability/type1_computation.h"
#include "capability/type1_program.h"
#include "capability/type1_records.h"
#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "reports/method_export.h"
#include "reports/study_charts.h"
#include "reports/type1_study.h"
#include "workbench/numbers.h"

namespace reports {

using capability::Type1Results;
using capability::Type1Shortfall;
using workbench::StudyText;

namespace {

// The reason a figure is N/A: the study's shortfall where it is the cause.
std::string whyNot(const Type1Results& r, float v) {
  if (methodkit::available(v)) return "";
  return std::string(capability::shortfallText(r.shortfall));
}

Figure resultFigure(const Type1Results& r, std::string name, float v, std::string note = {}) {
  Figure f = figureOf(std::move(name), v, std::move(note));
  if (!f.value) f.note = whyNot(r, v);
  return f;
}

}  // namespace

StudyReport type1StudyReport(const StudyFile& study, const GageInfo& gage, const ExportOptions&) {
  const MethodExport& method = methodExport("CGK");
  StudyReport r = reportShell(method, study, gage,
                              {{"Reference Value", capability::kReferenceValue},
                               {"Minimum Spec.", StudyText::MinimumSpec},
                               {"Maximum Spec.", StudyText::MaximumSpec},
                               {"Percent of Tolerance K (%)", capability::kTolerancePercent},
                               {"Study Variation (sd)", capability::kStudyVariation},
                               {"Number of Readings", capability::kPlannedReadings}});
  requireDataRecords(study);
  capability::Type1Readings readings;
  for (int k = 1; k <= capability::kReadingRecords; ++k)
    if (static_cast<std::size_t>(k) <= study.dataRecords.size())
      capability::splitReadingsRecord(study.dataRecords[static_cast<std::size_t>(k - 1)], k, readings);
  const Type1Results c = capability::computeType1(
      readings, {study.text(capability::kReferenceValue), study.text(StudyText::MinimumSpec),
                 study.text(StudyText::MaximumSpec), study.text(capability::kTolerancePercent),
                 study.text(capability::kStudyVariation)});

  r.readings.title = "Readings of the master part";
  r.readings.corner = "Reading";
  r.readings.columns = {"Value"};
  for (int i = 1; i <= capability::kMaxReadings; ++i) {
    if (methodkit::blankText(readings.text(i))) continue;
    r.readings.rowLabels.push_back(std::to_string(i));
    r.readings.cells.push_back({trimmedText(readings.text(i))});
  }

  Section s{"Type 1 Gage Study", {}, {}, {}};
  s.figures.push_back({"Readings n", c.readings, std::to_string(c.readings), "the readings that are not blank"});
  s.figures.push_back(resultFigure(c, "Reference value", c.reference));
  s.figures.push_back(resultFigure(c, "Mean", c.mean));
  s.figures.push_back(resultFigure(c, "Standard deviation s", c.standardDeviation, "n - 1"));
  s.figures.push_back(resultFigure(c, "Bias (mean - reference)", c.bias));
  Figure tolerance = figureOf("Tolerance T", c.tolerance, "|Maximum Spec. - Minimum Spec.|");
  if (!tolerance.value) tolerance.note = capability::shortfallText(Type1Shortfall::NoTolerance);
  s.figures.push_back(std::move(tolerance));
  s.figures.push_back(figureOf("Percent of tolerance K (%)", c.tolerancePercent));
  s.figures.push_back(figureOf("Study variation L (sd)", c.studyVariation));
  s.figures.push_back(resultFigure(c, "Cg", c.cg, "(K/100 x T) / (L x s)"));
  s.figures.push_back(resultFigure(c, "Cgk", c.cgk, "(K/200 x T - |bias|) / (L/2 x s)"));
  s.figures.push_back(resultFigure(c, "%Var(EV)", c.percentVariationEV, "K / Cg"));
  s.figures.push_back(resultFigure(c, "%Var(EV+Bias)", c.percentVariationEVBias, "K / Cgk"));
  s.figures.push_back(resultFigure(c, "|Bias| % of T", c.biasPercentOfTolerance));
  s.figures.push_back(resultFigure(c, "t (bias / standard error)", c.t));
  s.figures.push_back({"Degrees of freedom", c.degreesOfFreedom, std::to_string(c.degreesOfFreedom), "n - 1"});
  s.figures.push_back(resultFigure(c, "P-value of the bias (two-sided)", c.p));
  s.figures.push_back(resultFigure(c, "95 % confidence interval of the bias, low", c.confidenceLow));
  s.figures.push_back(resultFigure(c, "95 % confidence interval of the bias, high", c.confidenceHigh));
  s.figures.push_back(resultFigure(c, "Resolution", c.resolution, "one unit of the readings' last decimal"));
  s.figures.push_back(resultFigure(c, "Resolution % of T", c.resolutionPercent));
  s.figures.push_back(textFigure("Verdict", std::string(capability::verdictText(c.verdict)),
                                 "capable when Cg and Cgk, to 3 decimals, reach 1.33"));
  s.figures.push_back(textFigure("Bias significant at 5 %", methodkit::available(c.p) ? (c.biasSignificant ? "yes" : "no") : "N/A"));
  s.figures.push_back(textFigure("Resolution above 5 % of T",
                                 methodkit::available(c.resolutionPercent) ? (c.resolutionTooCoarse ? "yes" : "no") : "N/A"));
  if (c.shortfall != Type1Shortfall::None) s.notes.emplace_back(capability::shortfallText(c.shortfall));
  r.sections.push_back(std::move(s));
  if (c.readings > 0) {
    std::vector<double> values;
    for (int i = 1; i <= capability::kMaxReadings; ++i)
      if (!methodkit::blankText(readings.text(i))) values.push_back(workbench::valueOf(readings.text(i)));
    const bool toleranceKnown = methodkit::available(c.tolerance);
    for (Chart& chart : type1Charts(values, toleranceKnown ? std::optional<double>(c.tolerance) : std::nullopt,
                                    type1StudyOf(c)))
      r.charts.push_back(std::move(chart));
  }
  return r;
}

}  // namespace reports
