// The Type 1 study of MSR-CGK for the report tool: the readings as typed and
// every figure of its report screen, with the reason of each N/A, and the
// run chart and histogram of the readings with the reference,
// reference +- K/200 x T and mean +- L/2 x s.

#include "type1/type1_computation.h"
#include "type1/type1_headline.h"
#include "type1/type1_program.h"
#include "type1/type1_records.h"
#include "type1/type1_report_layout.h"
#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "reports/method_export.h"
#include "reports/report_error.h"
#include "reports/study_programs.h"
#include "reports/study_charts.h"
#include "reports/type1_study.h"
#include "workbench/numbers.h"

namespace reports {

using capability::Type1Results;
using capability::Type1Shortfall;
using workbench::StudyText;

namespace {

// A result; when it is not available, the study's shortfall stands in its
// note.
Figure resultFigure(const Type1Results& r, std::string id, std::string name, float v, std::string note = {}) {
  // Type1Results holds a single shortfall for the whole study, so every figure that is not
  // available gives the same reason, and the caller's own note is dropped for it. With a value
  // present the caller's note stands.
  return figureOf(std::move(id), std::move(name), v,
                  methodkit::available(v) ? std::move(note) : std::string(capability::shortfallText(r.shortfall)));
}

// A figure of MSR-CGK's report page, its text with the places the page
// shows it with; the value keeps every digit.
Figure shownFigure(const Type1Results& r, std::string id, std::string name, float v, int places,
                   std::string note = {}) {
  // Built through resultFigure first, so the value and the N/A reason follow the same rule as the
  // other figures; only the text is then replaced by the rounded one.
  Figure f = resultFigure(r, std::move(id), std::move(name), v, std::move(note));
  f.text = capability::fixedFigure(v, places);
  f.asShown = true;
  return f;
}

// An unknown answer wins over the flag: yesNo(false, true) is still "N/A", so a flag left at its
// default is not reported as a plain "no".
std::string yesNo(bool known, bool yes) { return known ? (yes ? "yes" : "no") : "N/A"; }

// Besides returning the readings, this passes r to noteRecords, so a caller that wants only the
// readings still has to supply a report.
capability::Type1Readings readReadings(StudyReport& r, const StudyFile& study) {
  capability::Type1Readings readings;
  // Records are numbered from 1 but stored from 0, hence k - 1. A study with fewer records than
  // kReadingRecords leaves the remaining readings as they were constructed.
  for (int k = 1; k <= capability::kReadingRecords; ++k)
    if (static_cast<std::size_t>(k) <= study.dataRecords.size())
      capability::splitReadingsRecord(study.dataRecords[static_cast<std::size_t>(k - 1)], k, readings);
  // The label function gets an index from 0 and each record spans ten readings: index 0 gives
  // "readings 1 to 10", index 4 gives "readings 41 to 50".
  noteRecords(r, study, capability::kReadingRecords,
              [](std::size_t i) { return "readings " + std::to_string(10 * i + 1) + " to " + std::to_string(10 * i + 10); });
  return readings;
}

// The readings typed, by their number on the entry screen.
void addReadings(StudyReport& r, const capability::Type1Readings& readings, const std::string& reference) {
  r.readings.title = "Readings of the master part";
  r.readings.corner = "Reading";
  r.readings.id = "readings";
  r.readings.addColumn("Reading", "reading");
  r.hasMasters = true;
  // i is the place on the entry screen, not a running count. A blank reading is skipped without
  // renumbering: with the third one blank, row 2 is followed by row 4.
  for (int i = 1; i <= capability::kMaxReadings; ++i) {
    const std::string text = fileText(readings.text(i));
    if (text.empty()) continue;
    r.readings.addRow(std::to_string(i), std::to_string(i), {textCell(text)});
    // The one reference value is repeated with each reading, so a tidy row can be read on its own.
    r.tidyReadings.push_back({0, "", i, text, false, reference});
  }
}

Section type1Section(const Type1Results& c) {
  Section s{"Type 1 Gage Study", {}, {}, {}, "type1"};
  // The places are derived once from the results, so the mean, the bias and both confidence limits
  // are written to the same number of decimals and can be compared by eye.
  const capability::Type1Places places = capability::placesOf(c);
  // Can be lower than the planned number of readings, since blank ones do not count.
  s.figures.push_back(numberFigure("type1.n", "Readings n", c.readings, std::to_string(c.readings),
                                   "the readings that are not blank"));
  s.figures.push_back(figureOf("type1.reference", "Reference value", c.reference));
  s.figures.push_back(shownFigure(c, "type1.mean", "Mean", static_cast<float>(c.mean), places.mean));
  s.figures.push_back(shownFigure(c, "type1.s", "Standard deviation s", c.standardDeviation, places.deviation, "n - 1"));
  s.figures.push_back(shownFigure(c, "type1.bias", "Bias (mean - reference)", c.bias, places.mean));
  // Names the missing tolerance directly instead of c.shortfall, which has room for one reason and
  // may hold another.
  s.figures.push_back(figureOf("type1.tolerance", "Tolerance T", c.tolerance,
                               methodkit::available(c.tolerance)
                                   ? "|Maximum Spec. - Minimum Spec.|"
                                   : std::string(capability::shortfallText(Type1Shortfall::NoTolerance))));
  s.figures.push_back(figureOf("type1.k_percent", "Percent of tolerance K (%)", c.tolerancePercent));
  s.figures.push_back(figureOf("type1.study_variation", "Study variation L (sd)", c.studyVariation));
  // For K = 20, T = 1, s = 0.02, L = 6 and a bias of 0.01: Cg = 0.2 / 0.12 = 1.667 and Cgk = (0.1
  // - 0.01) / 0.06 = 1.5. The two percentages below are then 20 / 1.667 = 12 and 20 / 1.5 = 13.33.
  s.figures.push_back(shownFigure(c, "type1.cg", "Cg", c.cg, capability::kIndexPlaces, "(K/100 x T) / (L x s)"));
  s.figures.push_back(shownFigure(c, "type1.cgk", "Cgk", c.cgk, capability::kIndexPlaces, "(K/200 x T - |bias|) / (L/2 x s)"));
  s.figures.push_back(shownFigure(c, "type1.var_ev", "%Var(EV)", c.percentVariationEV, capability::kPercentPlaces, "K / Cg"));
  s.figures.push_back(shownFigure(c, "type1.var_ev_bias", "%Var(EV+Bias)", c.percentVariationEVBias, capability::kPercentPlaces, "K / Cgk"));
  s.figures.push_back(shownFigure(c, "type1.bias_percent_tolerance", "|Bias| % of T", c.biasPercentOfTolerance, capability::kPercentPlaces));
  // With 25 readings, s = 0.02 and a bias of 0.01 the standard error is 0.02 / 5 = 0.004, so t =
  // 2.5 with 24 degrees of freedom.
  s.figures.push_back(shownFigure(c, "type1.t", "t (bias / standard error)", c.t, capability::kIndexPlaces));
  s.figures.push_back(numberFigure("type1.df", "Degrees of freedom", c.degreesOfFreedom,
                                   std::to_string(c.degreesOfFreedom), "n - 1"));
  s.figures.push_back(shownFigure(c, "type1.p", "P-value of the bias (two-sided)", c.p, capability::kIndexPlaces));
  s.figures.push_back(shownFigure(c, "type1.ci_low", "95 % confidence interval of the bias, low", c.confidenceLow, places.mean));
  s.figures.push_back(shownFigure(c, "type1.ci_high", "95 % confidence interval of the bias, high", c.confidenceHigh, places.mean));
  s.figures.push_back(resultFigure(c, "type1.resolution", "Resolution", c.resolution,
                                   "one unit of the readings' last decimal"));
  s.figures.push_back(shownFigure(c, "type1.resolution_percent", "Resolution % of T", c.resolutionPercent, capability::kResolutionPlaces));
  // The note explains the rule for a verdict that was reached, and the shortfall for one that was
  // not.
  s.figures.push_back(textFigure("type1.verdict", "Verdict", std::string(capability::verdictText(c.verdict)),
                                 c.verdict == capability::Type1Verdict::NotAvailable
                                     ? std::string(capability::shortfallText(c.shortfall))
                                     : "capable when Cg and Cgk, to 3 decimals, reach 1.33"));
  // Whether the answer is known is taken from p, because the flag alone cannot tell "not
  // significant" from "not computed".
  s.figures.push_back(textFigure("type1.bias_significant", "Bias significant at 5 %",
                                 yesNo(methodkit::available(c.p), c.biasSignificant)));
  s.figures.push_back(textFigure("type1.resolution_coarse", "Resolution above 5 % of T",
                                 yesNo(methodkit::available(c.resolutionPercent), c.resolutionTooCoarse)));
  // The reason is repeated as a note of the section, so it is also found without looking at a
  // single N/A figure.
  if (c.shortfall != Type1Shortfall::None) s.notes.emplace_back(capability::shortfallText(c.shortfall));
  return s;
}

// Without a reading there is nothing to draw, and the report keeps its sections without charts.
void addCharts(StudyReport& r, const capability::Type1Readings& readings, const Type1Results& c) {
  if (c.readings == 0) return;
  std::vector<double> values;
  // Blank readings close up here, unlike in the table: when reading 3 is blank, reading 4 becomes
  // the third value handed to the charts.
  for (int i = 1; i <= capability::kMaxReadings; ++i)
    if (!methodkit::blankText(readings.text(i))) values.push_back(workbench::valueOf(readings.text(i)));
  const bool toleranceKnown = methodkit::available(c.tolerance);
  // type1StudyOf converts the results already computed, so the charts and the figures of the
  // section rest on the same computation. A missing tolerance is passed as nullopt rather than as
  // a number.
  for (Chart& chart :
       type1Charts(values, toleranceKnown ? std::optional<double>(c.tolerance) : std::nullopt, type1StudyOf(c)))
    r.charts.push_back(std::move(chart));
}

// MSR-CGK: 10 to 50 readings of the master part in the order of the rows;
// the master's reference value is --master. K and the study variation are
// the template's (20 % and 6 sd unless given).
ImportedReadings takeType1(const ReadingsFile& file, const ImportRequest& options, workbench::StudyMethod& method) {
  std::vector<std::string> notes;
  file.requireColumns({"reading"}, {}, {{"part", ""}, {"operator", ""}, {"master", ""}});
  // Counts rows, including those whose reading is empty; the limits of 10 and kMaxReadings apply
  // to this count.
  const int n = static_cast<int>(file.rows().size());
  constexpr int kFewest = 10;
  if (n < kFewest || n > capability::kMaxReadings)
    file.fail("MSR-CGK takes " + std::to_string(kFewest) + " to " + std::to_string(capability::kMaxReadings) +
              " readings; the file has " + std::to_string(n));
  const std::optional<std::string> reference = masterReading(options);
  if (!reference) throw ReportError("MSR-CGK needs the master's reference value: --master VALUE");
  // The cast is not checked at run time: the caller must pass the method object of the Type 1
  // study, whose readings are filled in place.
  auto& readings = static_cast<capability::Type1Method&>(method).readings;
  int empty = 0;
  for (int i = 1; i <= n; ++i) {
    // An empty reading still takes its place, so the readings after it keep the numbers of their
    // rows; it is only counted for the note.
    readings.text(i) = readingText(file, file.rows()[static_cast<std::size_t>(i - 1)], file.column("reading"));
    if (readings.text(i).empty()) ++empty;
  }
  if (empty > 0) notes.push_back(emptyReadingsNote(empty));
  // K and the study variation as the study template takes them, checked
  // before anything is written.
  if (const auto k = options.texts.find(capability::kTolerancePercent); k != options.texts.end()) {
    // The range is tested in negated form, so a NaN, for which both comparisons are false, is
    // refused along with 0.5 or 51. Both ends, 1 and 50, are accepted.
    const double v = workbench::valueOf(k->second);
    if (!(v >= 1.0 && v <= 50.0)) throw ReportError("--k-percent \"" + k->second + "\" is not within 1 to 50");
  }
  if (const auto l = options.texts.find(capability::kStudyVariation); l != options.texts.end())
    if (!capability::studyVariationTaken(l->second))
      throw ReportError("--study-variation \"" + l->second + "\" is not 4, 5.15 or 6");
  // The planned number is the row count n, empty readings included: 25 rows with 2 empty give
  // "25".
  std::map<workbench::StudyText, std::string> counts = {{capability::kPlannedReadings, std::to_string(n)},
                                                         {capability::kReferenceValue, *reference}};
  // A standard value is added only for a text the request does not carry. With --k-percent 15
  // alone, the returned texts hold "6" for the study variation and no entry for K.
  for (const auto& [text, standard] : {std::pair{capability::kTolerancePercent, "20"}, {capability::kStudyVariation, "6"}})
    if (options.texts.count(text) == 0) counts[text] = standard;
  return {counts, notes};
}

// The report and the headline both compute through this function, so they cannot differ in the
// texts they pass on.
Type1Results computeType1Of(const StudyFile& study, const capability::Type1Readings& readings) {
  return capability::computeType1(
      readings, {study.text(capability::kReferenceValue), study.text(StudyText::MinimumSpec),
                 study.text(StudyText::MaximumSpec), study.text(capability::kTolerancePercent),
                 study.text(capability::kStudyVariation)});
}

// The last parameter serves as the place where readReadings leaves its notes on the records; the
// gage is not used.
Headline type1StudyHeadline(const StudyFile& study, const GageInfo&, StudyReport& notes) {
  requireDataRecords(study);
  return capability::type1Headline(computeType1Of(study, readReadings(notes, study)));
}

}  // namespace

StudyReport type1StudyReport(const StudyFile& study, const GageInfo& gage) {
  StudyReport r = reportShell(study, gage,
                              {{"Reference Value", "reference_value", capability::kReferenceValue},
                               {"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                               {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                               {"Percent of Tolerance K (%)", "k_percent", capability::kTolerancePercent},
                               {"Study Variation (sd)", "study_variation", capability::kStudyVariation},
                               {"Number of Readings", "readings_planned", capability::kPlannedReadings}});
  // Comes before the records are read, as in the headline, because readReadings itself passes over
  // missing records silently.
  requireDataRecords(study);
  const capability::Type1Readings readings = readReadings(r, study);
  const std::string reference = study.text(capability::kReferenceValue);
  const Type1Results c = computeType1Of(study, readings);
  // The computation gets the reference as stored, while the readings table gets it through
  // fileText, like the readings beside it.
  addReadings(r, readings, fileText(reference));
  r.sections.push_back(type1Section(c));
  addCharts(r, readings, c);
  return r;
}

ReportSide type1Side() {
  ReportSide side;
  side.method = "Type 1 gage study: Cg and Cgk of repeated readings of one master part";
  side.foreignOptions = "K and the study variation are the study's own, in its template";
  // Adapts type1StudyReport to the signature of the table; the report option values are ignored.
  side.build = [](const StudyFile& study, const GageInfo& gage, const ReportOptionValues&) {
    return type1StudyReport(study, gage);
  };
  side.import.take = takeType1;
  // These keys are the ones takeType1 looks up in the texts of the request, so an option added
  // here needs its own check there.
  side.import.textOptions = {{"--k-percent", capability::kTolerancePercent, "study template text"},
                             {"--study-variation", capability::kStudyVariation, "study template text"}};
  side.import.masterHelp = "the master's reference value";
  side.import.columns = "reading (10 to 50; the master's reference value is an option)";
  side.headlineKind = capability::type1HeadlineKind();
  side.headline = type1StudyHeadline;
  return side;
}

}  // namespace reports
