/*
 * Turns the computed Type 1 results into a report section and two charts. type1Section pairs the
 * computed values with the texts from type1FigureTexts and gives an unavailable figure a reason as
 * its note. type1Charts goes back to the typed readings for its points and takes the reference,
 * mean and spread from the results, so both must come from the same study. The two functions share
 * no state and may be called in either order.
 */
#include "methodkit/type1_report_section.h"

#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "methodkit/type1_figures.h"
#include "workbench/numbers.h"

namespace methodkit {

namespace {

// The known flag is tested first, so the yes/no flag of a test that could not be made does not
// show up as a plain "no".
std::string yesNo(bool known, bool yes) { return known ? (yes ? "yes" : "no") : std::string(workbench::kNotAvailableText); }

}  // namespace

Section type1Section(const Type1Results& c, const Type1Specification& specification) {
  // The page's texts come from the same results and specification as the values below, which keeps
  // number and text of a figure in step.
  const Type1FigureTexts t = type1FigureTexts(c, specification);
  // The reason may name a reading as typed: the files' code page becomes UTF-8.
  const std::string why = fileText(shortfallReason(c));
  // A result with the page's text; when it is not available, the study's
  // reason stands in its note.
  const auto shown = [&](std::string id, std::string name, float v, const std::string& text, std::string note = {}) {
    // The caller's note, mostly a formula, survives only beside an available value; otherwise the
    // study's reason takes its place.
    Figure f = figureOf(std::move(id), std::move(name), v, available(v) ? std::move(note) : why);
    f.text = fileText(text);  // the reference stands as typed, in the files' code page
    f.asShown = true;  // the HTML writes the page's places as they stand
    return f;
  };
  const std::string noTolerance(shortfallText(Type1Shortfall::NoTolerance));
  Section s{"Type 1 Gage Study", {}, {}, {}, "type1"};
  s.figures.push_back(numberFigure("type1.n", "Readings n", c.readings, t.readings, "the readings that are numbers"));
  s.figures.push_back(shown("type1.reference", "Reference value", c.reference, t.reference));
  // The mean as the computation keeps it, in double: every digit of its text.
  Figure mean = available(c.bias) ? numberFigure("type1.mean", "Mean", c.mean, t.mean)
                                  : textFigure("type1.mean", "Mean", t.mean, why);
  // The mean does not pass through the lambda, so the flag is set by hand. Its availability is
  // read from the bias, which is the mean less the reference.
  mean.asShown = true;
  s.figures.push_back(std::move(mean));
  s.figures.push_back(shown("type1.s", "Standard deviation s", c.standardDeviation, t.deviation, "n - 1"));
  s.figures.push_back(shown("type1.bias", "Bias (mean - reference)", c.bias, t.bias));
  s.figures.push_back(shown("type1.tolerance", "Tolerance T", c.tolerance, t.tolerance,
                            "|Maximum Spec. - Minimum Spec.|"));
  // This edits the figure pushed last, so it must stay directly after the tolerance. It replaces
  // the study's general reason with the one about the tolerance itself.
  if (!available(c.tolerance)) s.figures.back().note = noTolerance;
  s.figures.push_back(shown("type1.k_percent", "Percent of tolerance K (%)", c.tolerancePercent, t.tolerancePercent));
  s.figures.push_back(shown("type1.study_variation", "Study variation L (sd)", c.studyVariation, t.studyVariation));
  s.figures.push_back(shown("type1.cg", "Cg", c.cg, t.cg, "(K/100 x T) / (L x s)"));
  s.figures.push_back(shown("type1.cgk", "Cgk", c.cgk, t.cgk, "(K/200 x T - |bias|) / (L/2 x s)"));
  s.figures.push_back(shown("type1.var_ev", "%Var(EV)", c.percentVariationEV, t.percentVariationEV, "K / Cg"));
  s.figures.push_back(
      shown("type1.var_ev_bias", "%Var(EV+Bias)", c.percentVariationEVBias, t.percentVariationEVBias, "K / Cgk"));
  s.figures.push_back(
      shown("type1.bias_percent_tolerance", "|Bias| % of T", c.biasPercentOfTolerance, t.biasPercentOfTolerance));
  s.figures.push_back(shown("type1.t", "t (bias / standard error)", c.t, t.t));
  // The count of degrees of freedom is tested against 0 instead of with available(); at 0 the text
  // and the reason are shown without a number.
  s.figures.push_back(c.degreesOfFreedom > 0 ? numberFigure("type1.df", "Degrees of freedom", c.degreesOfFreedom,
                                                            t.degreesOfFreedom, "n - 1")
                                             : textFigure("type1.df", "Degrees of freedom", t.degreesOfFreedom, why));
  s.figures.push_back(shown("type1.p", "P-value of the bias (two-sided)", c.p, t.p));
  s.figures.push_back(
      shown("type1.ci_low", "95 % confidence interval of the bias, low", c.confidenceLow, t.confidenceLow));
  s.figures.push_back(
      shown("type1.ci_high", "95 % confidence interval of the bias, high", c.confidenceHigh, t.confidenceHigh));
  s.figures.push_back(
      shown("type1.resolution", "Resolution", c.resolution, t.resolution, "one unit of the readings' last decimal"));
  s.figures.push_back(shown("type1.resolution_percent", "Resolution % of T", c.resolutionPercent, t.resolutionPercent));
  s.figures.push_back(textFigure("type1.verdict", "Verdict", t.verdict,
                                 c.verdict == Type1Verdict::NotAvailable
                                     ? why
                                     : "capable when Cg and Cgk reach 1.33"));
  s.figures.push_back(textFigure("type1.bias_significant", "Bias significant at 5 %",
                                 yesNo(available(c.p), c.biasSignificant), available(c.p) ? "p < 0.05" : why));
  // The note has three cases: the rule when the percentage exists, the study's reason when only
  // the tolerance exists, and the missing tolerance otherwise. The rule restates 5 %: a resolution
  // of 0.01 with T = 0.1 gives 0.2 > 0.1, as 10 % is above 5 %.
  s.figures.push_back(textFigure("type1.resolution_coarse", "Resolution above 5 % of T",
                                 yesNo(available(c.resolutionPercent), c.resolutionTooCoarse),
                                 available(c.resolutionPercent) ? "20 x resolution > T"
                                 : available(c.tolerance)       ? why
                                                                : noTolerance));
  for (const std::string& notice : type1Notices(c)) s.notes.push_back(fileText(notice));
  return s;
}

std::vector<Chart> type1Charts(std::span<const std::string> texts, const Type1Results& c) {
  if (c.readings == 0) return {};
  std::vector<double> readings;
  // Skipped blanks close up, so the run chart numbers the readings that remain: with the second of
  // three texts blank, the third becomes reading 2.
  for (const std::string& text : texts)
    if (!blankText(text)) readings.push_back(workbench::valueOf(text));
  const double reference = c.reference, mean = c.mean;
  std::vector<ReferenceLine> lines{{"Reference", reference}};
  if (available(c.tolerance)) {
    // K/200 is half of K percent, as the band lies on both sides of the reference. K = 20 and T =
    // 0.5 give 0.05, so a reference of 10 gets lines at 10.05 and 9.95.
    const double band = static_cast<double>(c.tolerancePercent) / 200.0 * static_cast<double>(c.tolerance);
    lines.push_back({"Ref. + K/200 T", reference + band});
    lines.push_back({"Ref. - K/200 T", reference - band});
  }
  lines.push_back({"Mean", mean});
  // With s at 0 both spread lines would fall on the mean, so they are left out. Otherwise L = 6
  // and s = 0.02 put them 0.06 above and below it.
  if (available(c.standardDeviation) && c.standardDeviation > 0.0f) {
    const double spread = static_cast<double>(c.studyVariation) / 2.0 * static_cast<double>(c.standardDeviation);
    lines.push_back({"Mean + L/2 s", mean + spread});
    lines.push_back({"Mean - L/2 s", mean - spread});
  }
  Chart run = chartOf("Run chart of the readings", "Reading number", "Reading");
  ChartSeries series{"Reading", {}, true};
  // The category label and the x value both count from 1, so a point stands over its own number.
  for (std::size_t i = 0; i < readings.size(); ++i) {
    run.xCategories.push_back(std::to_string(i + 1));
    series.points.emplace_back(static_cast<double>(i + 1), readings[i]);
  }
  run.series.push_back(std::move(series));
  // The lines are copied, not moved, because the histogram below takes the same list.
  run.limits = lines;
  Chart histogram = chartOf("Histogram of the readings", "Reading", "Count", ChartKind::Histogram);
  histogram.values = readings;
  histogram.limits = lines;
  return {std::move(run), std::move(histogram)};
}

}  // namespace methodkit
