// An attribute agreement study for the report tool: the ratings as typed,
// and every figure of the computation the report screen shows, named by a
// stable id: "within.a.percent", "within.a.ci_low", "fleiss.between",
// "cohen.a_b", "miss_rate.c.percent", "verdict". A figure that is N/A
// carries the reason the report screen gives.

#include "attribute/attribute_computation.h"
#include "attribute/attribute_program.h"
#include "attribute/attribute_records.h"
#include "attribute/attribute_report_layout.h"
#include "attribute/attribute_report_side.h"
#include "methodkit/entry_position.h"

namespace attribute {

using methodkit::Chart;
using methodkit::ChartSeries;
using methodkit::Figure;
using methodkit::Section;
using methodkit::StudyFile;
using methodkit::StudyReport;
using methodkit::Table;
using methodkit::TableCell;
using workbench::StudyText;

namespace {

// The appraiser's letter in the form used inside figure ids, such as the "a" in
// "within.a.percent".
std::string letterId(int appraiser) { return methodkit::idOf(methodkit::operatorLetter(appraiser)); }

// What the export functions below work from: the ratings as read, the study's settings and the
// computed results. study.ratings is null here, so code that needs the ratings takes them from the
// ratings member.
struct StoredStudy {
  AttributeRatings ratings;
  AttributeStudy study;
  AttributeResults results;
};

// Rebuilds the study from a stored file and computes it, so the report and the headline get their
// figures from the same path. The report r is passed along to the methodkit readers of the counts
// and records. The counts come first because the number of parts governs how many records are
// read.
StoredStudy readStudy(StudyReport& r, const StudyFile& file) {
  StoredStudy s;
  const workbench::StudyTemplate& rules = attributeProgram().studyTemplate;
  s.study.counts = {methodkit::countIn(r, file, methodkit::countRule(rules, kAppraisers), "Number of Appraisers"),
                    methodkit::countIn(r, file, methodkit::countRule(rules, kPartsCount), "Number of Parts"),
                    methodkit::countIn(r, file, methodkit::countRule(rules, kTrialsCount), "Number of Trials")};
  // Records are counted from 0 and parts from 1, so record 0 is named "part 1".
  methodkit::noteRecords(r, file, static_cast<std::size_t>(s.study.counts.parts),
                         [](std::size_t i) { return "part " + std::to_string(i + 1); });
  // Record p - 1 holds part p. A file with fewer records than parts leaves the remaining parts as
  // AttributeRatings created them, and records beyond the number of parts are not split: with 10
  // parts and 8 records, parts 9 and 10 get nothing from the file.
  for (int p = 1; p <= s.study.counts.parts; ++p)
    if (static_cast<std::size_t>(p) <= file.dataRecords.size())
      splitRatingsRecord(file.dataRecords[static_cast<std::size_t>(p - 1)], p, s.ratings);
  s.study.scale = scaleOf(file.text(kRatingScale));
  s.study.acceptRating = file.text(kAcceptRating);
  // The study has a standard only when the trimmed field is exactly "Y"; an empty field or another
  // text means none.
  s.study.knownStandard = trimmedRating(file.text(kKnownStandard)) == "Y";
  // The computation reads the ratings through this pointer, so it has to be set, and the records
  // split, before the call. It points into the local s and would dangle if it were still set in a
  // copy or a moved object after the return; hence the reset below.
  s.study.ratings = &s.ratings;
  s.results = computeAttributeAgreement(s.study);
  s.study.ratings = nullptr;  // the study is returned by value
  return s;
}

Figure agreementFigure(std::string id, std::string name, double value, bool available, const std::string& text,
                       Reason reason) {
  // The number starts out absent and is filled in only for an available figure. An unavailable one
  // thus exports its text and reason, and not the 0 that its fields hold by default.
  Figure f{std::move(name), std::nullopt, text, std::string(reasonText(reason)), std::move(id), true};
  if (available) f.value = value;
  return f;
}

// The five figures of an agreement: matched, inspected, percent and its
// interval, each N/A with the agreement's reason.
void addAgreement(Section& section, const std::string& id, const std::string& name, const Agreement& a) {
  // One availability flag governs all five figures, so they are present or N/A together and share
  // one reason. The ids are built from the given stem: "within.a" gives "within.a.matched" through
  // "within.a.ci_high".
  const bool ok = a.available();
  const std::string na(workbench::kNotAvailableText);
  section.figures.push_back(agreementFigure(id + ".matched", name + ": matched", a.matched, ok,
                                            ok ? std::to_string(a.matched) : na, a.reason));
  section.figures.push_back(agreementFigure(id + ".inspected", name + ": inspected", a.inspected, ok,
                                            ok ? std::to_string(a.inspected) : na, a.reason));
  section.figures.push_back(agreementFigure(id + ".percent", name + " (%)", a.percent, ok, percentFigure(a), a.reason));
  const std::string low = ok ? percentText(a.interval.low) : na;
  const std::string high = ok ? percentText(a.interval.high) : na;
  section.figures.push_back(
      agreementFigure(id + ".ci_low", name + ": 95% CI low (%)", a.interval.low, ok, low, a.reason));
  section.figures.push_back(
      agreementFigure(id + ".ci_high", name + ": 95% CI high (%)", a.interval.high, ok, high, a.reason));
}

// Adds a kappa or Kendall figure. The value goes out as computed, beside the text that
// statisticFigure makes for display; when it is not available the value stays absent and the
// reason is given.
void addStatistic(Section& section, const std::string& id, const std::string& name, const Statistic& s) {
  Figure f{name, std::nullopt, statisticFigure(s), std::string(reasonText(s.reason)), id, true};
  if (s.available()) f.value = s.value;
  section.figures.push_back(std::move(f));
}

// A verdict is text without a number. Callers may pass the reason of the underlying figure without
// checking it, because it is used only when the verdict is NotAvailable; otherwise
// reasonText(None) supplies an empty string.
void addVerdict(Section& section, const std::string& id, const std::string& name, Verdict verdict, Reason why) {
  section.figures.push_back(methodkit::textFigure(id, name, std::string(verdictText(verdict)),
                                                  std::string(reasonText(verdict == Verdict::NotAvailable ? why
                                                                                                          : Reason::None))));
}

// Writes the ratings twice: as a table with a row for each part, and as tidy readings with one
// entry for each rating. The cells of a row must be pushed in the order in which the columns were
// added: the standard if there is one, then the trials of A, those of B and so on. With a
// standard, 2 appraisers and 3 trials, that makes 7 columns with ids "standard", "a_1" to "a_3"
// and "b_1" to "b_3".
void addRatings(StudyReport& r, const StoredStudy& s) {
  const AttributeCounts& c = s.study.counts;
  r.readings.title = "Ratings";
  r.readings.corner = "Part";
  r.readings.id = "ratings";
  r.hasMasters = s.study.knownStandard;
  if (s.study.knownStandard) r.readings.addColumn("Standard", "standard");
  for (int a = 1; a <= c.appraisers; ++a)
    for (int t = 1; t <= c.trials; ++t)
      r.readings.addColumn("Appraiser " + methodkit::operatorLetter(a) + " trial " + std::to_string(t),
                           letterId(a) + "_" + std::to_string(t));
  for (int p = 1; p <= c.parts; ++p) {
    std::vector<TableCell> row;
    const std::string standard = methodkit::fileText(s.ratings.standard(p));
    if (s.study.knownStandard) row.push_back(methodkit::textCell(standard));
    for (int a = 1; a <= c.appraisers; ++a)
      for (int t = 1; t <= c.trials; ++t) {
        const std::string rating = methodkit::fileText(s.ratings.rating(p, a, t));
        row.push_back(methodkit::textCell(rating));
        // The tidy entry stands by itself, so it repeats the part, the appraiser and the part's
        // standard for each rating.
        r.tidyReadings.push_back({p, methodkit::operatorLetter(a), t, rating, false, standard});
      }
    r.readings.addRow(std::to_string(p), "part_" + std::to_string(p), std::move(row));
  }
  if (s.results.blankParts > 0) r.dataNotes.push_back(noticeText(s.results));
}

// Opens with how many parts were used and left out, since the percentages that follow cover only
// the parts used. These two counts are plain numbers and carry no reason.
Section agreementSection(const StoredStudy& s) {
  const AttributeResults& x = s.results;
  Section section{"Agreement", {}, {}, {}, "agreement"};
  section.figures.push_back(methodkit::numberFigure("parts_used", "Parts in the tables", x.parts, std::to_string(x.parts)));
  section.figures.push_back(methodkit::numberFigure("parts_left_out", "Parts left out for a blank rating", x.blankParts,
                                                    std::to_string(x.blankParts)));
  for (std::size_t a = 0; a < x.appraisers.size(); ++a) {
    // The results vector counts from 0, while letters and ids count appraisers from 1: element 0
    // is appraiser 1, letter A.
    const int n = static_cast<int>(a) + 1;
    const std::string who = "Appraiser " + methodkit::operatorLetter(n);
    addAgreement(section, "within." + letterId(n), who + " within", x.appraisers[a].within);
    addAgreement(section, "vs_standard." + letterId(n), who + " vs standard", x.appraisers[a].vsStandard);
  }
  addAgreement(section, "between", "Between appraisers", x.between);
  addAgreement(section, "all_vs_standard", "All appraisers vs standard", x.allVsStandard);
  // The name tells which rule gave the verdict, but the id stays "verdict" in both cases, so a
  // reader of the export can find it without knowing the rule.
  addVerdict(section, "verdict", x.verdictByEffectiveness ? "Verdict (effectiveness, miss and false alarm rates)"
                                                          : "Verdict (Fleiss' kappa between appraisers)",
             x.verdict, x.verdictReason);
  if (x.studyReason != Reason::None) section.notes.push_back(std::string(reasonText(x.studyReason)));
  return section;
}

// For each appraiser the kappas of the single trials come before their mean, whose id is the same
// stem without the trial: "fleiss.vs_standard.a.trial_1" and then "fleiss.vs_standard.a".
Section kappaSection(const StoredStudy& s) {
  const AttributeResults& x = s.results;
  Section section{"Kappa", {}, {}, {}, "kappa"};
  for (std::size_t a = 0; a < x.appraisers.size(); ++a) {
    const int n = static_cast<int>(a) + 1;
    const std::string who = "Appraiser " + methodkit::operatorLetter(n), id = letterId(n);
    const AppraiserResults& r = x.appraisers[a];
    addStatistic(section, "fleiss.within." + id, "Fleiss' kappa within " + who, r.fleissWithin);
    // The array is indexed by the trial number itself and element 0 stays unused, so the number of
    // trials must not exceed kMaxTrials.
    for (int t = 1; t <= s.study.counts.trials; ++t)
      addStatistic(section, "fleiss.vs_standard." + id + ".trial_" + std::to_string(t),
                   "Fleiss' kappa of " + who + " trial " + std::to_string(t) + " vs standard",
                   r.fleissVsStandardByTrial[static_cast<std::size_t>(t)]);
    addStatistic(section, "fleiss.vs_standard." + id, "Fleiss' kappa of " + who + " vs standard (mean of trials)",
                 r.fleissVsStandard);
    addStatistic(section, "cohen.vs_standard." + id, "Cohen's kappa of " + who + " vs standard", r.cohenVsStandard);
  }
  addStatistic(section, "fleiss.between", "Fleiss' kappa between appraisers", x.fleissBetween);
  addStatistic(section, "fleiss.all_vs_standard", "Fleiss' kappa of all appraisers vs standard (mean)",
               x.fleissAllVsStandard);
  addStatistic(section, "cohen.all_vs_standard", "Cohen's kappa of all appraisers vs standard (pooled)",
               x.cohenAllVsStandard);
  // The id names the lower appraiser first, as the pairs are stored: three appraisers give
  // "cohen.a_b", "cohen.a_c" and "cohen.b_c".
  for (const PairResults& p : x.pairs)
    addStatistic(section, "cohen." + letterId(p.first) + "_" + letterId(p.second),
                 "Cohen's kappa of appraisers " + methodkit::operatorLetter(p.first) + " and " +
                     methodkit::operatorLetter(p.second),
                 p.cohen);
  section.notes.push_back("Kappa above 0.75: good agreement; 0.40 to 0.75: fair; below 0.40: poor.");
  return section;
}

// There is no test of the rating scale here. The figures are written for whatever study is read,
// and a Statistic that is not available brings its own reason, so the set of ids does not depend
// on the scale.
Section kendallSection(const StoredStudy& s) {
  const AttributeResults& x = s.results;
  Section section{"Kendall", {}, {}, {}, "kendall"};
  for (std::size_t a = 0; a < x.appraisers.size(); ++a) {
    const int n = static_cast<int>(a) + 1;
    const std::string who = "Appraiser " + methodkit::operatorLetter(n);
    addStatistic(section, "kendall_w.within." + letterId(n), "Kendall's W within " + who, x.appraisers[a].kendallWithin);
    addStatistic(section, "tau_b.vs_standard." + letterId(n), "Kendall's tau-b of " + who + " vs standard",
                 x.appraisers[a].tauVsStandard);
  }
  addStatistic(section, "kendall_w.between", "Kendall's W between appraisers", x.kendallBetween);
  for (const PairResults& p : x.pairs)
    addStatistic(section, "tau_b." + letterId(p.first) + "_" + letterId(p.second),
                 "Kendall's tau-b of appraisers " + methodkit::operatorLetter(p.first) + " and " +
                     methodkit::operatorLetter(p.second),
                 p.tauB);
  return section;
}

// Each of the three rates is followed by its verdict, and the verdict gets the reason of its own
// rate: a missing miss rate explains the missing miss verdict and not the other two. As with the
// Kendall figures, the section is written without testing the scale.
Section effectivenessSection(const StoredStudy& s) {
  const AttributeResults& x = s.results;
  Section section{"Effectiveness", {}, {}, {}, "effectiveness"};
  for (std::size_t a = 0; a < x.appraisers.size(); ++a) {
    const int n = static_cast<int>(a) + 1;
    const std::string who = "Appraiser " + methodkit::operatorLetter(n), id = letterId(n);
    const AppraiserResults& r = x.appraisers[a];
    addAgreement(section, "effectiveness." + id, who + " effectiveness", r.effectiveness);
    addVerdict(section, "effectiveness." + id + ".verdict", who + " effectiveness verdict", r.effectivenessVerdict,
               r.effectiveness.reason);
    addAgreement(section, "miss_rate." + id, who + " miss rate", r.missRate);
    addVerdict(section, "miss_rate." + id + ".verdict", who + " miss rate verdict", r.missVerdict, r.missRate.reason);
    addAgreement(section, "false_alarm_rate." + id, who + " false alarm rate", r.falseAlarmRate);
    addVerdict(section, "false_alarm_rate." + id + ".verdict", who + " false alarm rate verdict", r.falseAlarmVerdict,
               r.falseAlarmRate.reason);
  }
  // These limits are text and decide nothing here; the verdicts arrive already made. A change to
  // the limits in the computation has to be repeated in this note and in the text of
  // attributeHeadlineKind.
  section.notes.push_back(
      "Acceptable at effectiveness >= 90 %, miss rate <= 2 %, false alarm rate <= 5 %; marginal at >= 80 %, <= 5 %, "
      "<= 10 %; else unacceptable.");
  return section;
}

// A cross-tabulation: rows the first rater's rating, columns the second's.
Table crossTable(std::string title, std::string id, const std::string& rows, const CrossTable& table,
                 const std::vector<std::string>& categories) {
  // The same categories serve as rows and columns, in the order in which the table was counted, so
  // table must have at least as many rows and columns as there are categories. With categories "0"
  // and "1", table[0][1] is the number of times the first rater said "0" where the second said
  // "1".
  Table t{std::move(title), rows, {}, {}, {}, std::move(id)};
  // The ratings as typed, in the files' code page: written as UTF-8.
  std::vector<std::string> labels;
  for (const std::string& c : categories) labels.push_back(methodkit::fileText(c));
  // Column and row ids are made from the converted label, so they match the text shown in the
  // headings.
  for (const std::string& c : labels) t.addColumn(c, methodkit::idOf(c));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::vector<TableCell> row;
    for (std::size_t j = 0; j < labels.size(); ++j)
      row.push_back({std::to_string(table[i][j]), static_cast<double>(table[i][j])});
    t.addRow(labels[i], methodkit::idOf(labels[i]), std::move(row));
  }
  return t;
}

Section crossTabulationSection(const StoredStudy& s) {
  const AttributeResults& x = s.results;
  Section section{"Cross-tabulations", {}, {}, {}, "cross_tabulations"};
  // A reason for the whole study means there are no figures to tabulate, so the section carries
  // that reason as a note in place of tables.
  if (x.studyReason != Reason::None) {
    section.notes.push_back(std::string(reasonText(x.studyReason)));
    return section;
  }
  // Without a standard there is nothing to set against the appraisers' ratings, and only the
  // tables of appraiser pairs follow.
  if (s.study.knownStandard) {
    for (std::size_t a = 0; a < x.appraisers.size(); ++a) {
      const int n = static_cast<int>(a) + 1;
      section.tables.push_back(crossTable("Appraiser " + methodkit::operatorLetter(n) + " x standard",
                                          "cross." + letterId(n) + "_standard",
                                          "Appraiser " + methodkit::operatorLetter(n), x.appraisers[a].crossVsStandard,
                                          x.categories));
    }
    section.tables.push_back(
        crossTable("All appraisers x standard", "cross.all_standard", "Appraisers", x.crossAllVsStandard, x.categories));
  }
  for (const PairResults& p : x.pairs)
    section.tables.push_back(crossTable("Appraiser " + methodkit::operatorLetter(p.first) + " x " +
                                            methodkit::operatorLetter(p.second),
                                        "cross." + letterId(p.first) + "_" + letterId(p.second),
                                        "Appraiser " + methodkit::operatorLetter(p.first), p.cross, x.categories));
  return section;
}

// Each appraiser's % within and against the standard, with the ends of their
// intervals as points of their own.
Chart agreementChart(const StoredStudy& s) {
  // Builds six series side by side, a middle, a low and a high one for each of the two agreements,
  // with a point for each appraiser whose agreement is available.
  const AttributeResults& x = s.results;
  Chart chart{"Agreement of each appraiser (95 % CI)", "Appraiser", "Percent", {}, {}, std::nullopt, {}};
  ChartSeries within{"Within", {}, false}, withinLow{"Within 95% CI low", {}, false},
      withinHigh{"Within 95% CI high", {}, false}, standard{"Vs standard", {}, false},
      standardLow{"Vs standard 95% CI low", {}, false}, standardHigh{"Vs standard 95% CI high", {}, false};
  for (std::size_t a = 0; a < x.appraisers.size(); ++a) {
    // Places on the axis count from 1, and the letter is added even if the appraiser has no
    // points. If B's agreement is not available, A and C still stand at 1 and 3 under their own
    // letters.
    const double at = static_cast<double>(a + 1);
    chart.xCategories.push_back(methodkit::operatorLetter(static_cast<int>(a) + 1));
    const auto add = [&](const Agreement& g, ChartSeries& mid, ChartSeries& low, ChartSeries& high) {
      if (!g.available()) return;
      mid.points.emplace_back(at, g.percent);
      low.points.emplace_back(at, g.interval.low);
      high.points.emplace_back(at, g.interval.high);
    };
    add(x.appraisers[a].within, within, withinLow, withinHigh);
    add(x.appraisers[a].vsStandard, standard, standardLow, standardHigh);
  }
  // A series without points is dropped, so a study without a standard shows no "Vs standard"
  // entries. The series are moved out and must not be used after this loop.
  for (ChartSeries* series : {&within, &withinLow, &withinHigh, &standard, &standardLow, &standardHigh})
    if (!series->points.empty()) chart.series.push_back(std::move(*series));
  chart.fromZero = true;
  return chart;
}

// The switch names each verdict and has no default, which lets a compiler warn when a new verdict
// is added. NotAvailable leaves the switch and reaches the last return.
methodkit::Standing standingOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::Acceptable:
      return methodkit::Standing::Acceptable;
    case Verdict::Marginal:
      return methodkit::Standing::Marginal;
    case Verdict::Unacceptable:
      return methodkit::Standing::Unacceptable;
    case Verdict::NotAvailable:
      break;
  }
  return methodkit::Standing::NotAvailable;
}

// Follows the same rule as the report's figures: the number is set only when available, while the
// text and the reason are always passed on.
methodkit::HeadlineFigure headlineFigure(std::string id, bool available, double value, std::string text,
                                         Reason reason) {
  methodkit::HeadlineFigure f{std::move(id), std::nullopt, std::move(text), std::string(reasonText(reason))};
  if (available) f.value = value;
  return f;
}

}  // namespace

// Describes the headline figures for this kind of study. The ids and their order are the same as
// in attributeStudyHeadline, and the two lists should be changed together. Only the kappa carries
// a pair of limits, 0.40 and 0.75, the ends of the fair band.
methodkit::HeadlineKind attributeHeadlineKind() {
  return {{{"all_vs_standard.percent", "All vs standard %"},
           {"between.percent", "Between %"},
           {"fleiss.between", "Fleiss' kappa", {0.40, 0.75}}},
          "MSR-ATT: its verdict; with a binary standard the worst appraiser's effectiveness (>= 90 %), miss rate (<= 2 %) and false alarm "
          "rate (<= 5 %), marginal at 80 %, 5 %, 10 %; otherwise Fleiss' kappa between appraisers above 0.75 "
          "acceptable, 0.40 to 0.75 marginal, below unacceptable"};
}

// Computes the whole study but keeps three figures, the standing and a sentence for it. The
// records are required before anything is read from them. The gage information is not used, and
// notes is there for readStudy to pass to the methodkit readers.
methodkit::Headline attributeStudyHeadline(const StudyFile& file, const methodkit::GageInfo&, StudyReport& notes) {
  methodkit::requireDataRecords(file);
  const StoredStudy s = readStudy(notes, file);
  const AttributeResults& x = s.results;
  methodkit::Headline h;
  h.figures = {headlineFigure("all_vs_standard.percent", x.allVsStandard.available(), x.allVsStandard.percent,
                              percentFigure(x.allVsStandard), x.allVsStandard.reason),
               headlineFigure("between.percent", x.between.available(), x.between.percent, percentFigure(x.between),
                              x.between.reason),
               headlineFigure("fleiss.between", x.fleissBetween.available(), x.fleissBetween.value,
                              statisticFigure(x.fleissBetween), x.fleissBetween.reason)};
  h.standing = standingOf(x.verdict);
  // Either the reason why there is no verdict, or the verdict with the rule behind it, as in
  // "Marginal by Fleiss' kappa between appraisers".
  h.reason = x.verdict == Verdict::NotAvailable
                 ? std::string(reasonText(x.verdictReason))
                 : std::string(verdictText(x.verdict)) +
                       (x.verdictByEffectiveness ? " by effectiveness, miss and false alarm rates"
                                                 : " by Fleiss' kappa between appraisers");
  return h;
}

// Assembles the full report: the shell with the study's settings, the ratings, five sections and
// the chart. The study is read and computed once, and each section takes its figures from that one
// result, so they cannot disagree with each other. The sections are stored in the order in which
// they are pushed.
StudyReport attributeStudyReport(const StudyFile& file, const methodkit::GageInfo& gage) {
  StudyReport r = methodkit::reportShell(file, gage,
                                         {{"Number of Appraisers", "appraisers", kAppraisers},
                                          {"Number of Parts", "parts", kPartsCount},
                                          {"Number of Trials", "trials", kTrialsCount},
                                          {"Rating Scale", "rating_scale", kRatingScale},
                                          {"Accept Rating", "accept_rating", kAcceptRating},
                                          {"Known Standard", "known_standard", kKnownStandard}});
  methodkit::requireDataRecords(file);
  const StoredStudy s = readStudy(r, file);
  addRatings(r, s);
  r.sections.push_back(agreementSection(s));
  r.sections.push_back(kappaSection(s));
  r.sections.push_back(crossTabulationSection(s));
  r.sections.push_back(effectivenessSection(s));
  r.sections.push_back(kendallSection(s));
  r.charts.push_back(agreementChart(s));
  return r;
}

}  // namespace attribute
