// A nested study for the report tool: its readings by operator and part, the
// nested ANOVA, the components of variation with distinct categories and
// verdict, every N/A with its reason, and the charts. Each section has a
// builder of its own over one NestedStudy read from the file; figures are
// the computation's doubles, their texts the report screen's.

#include <string>

#include "methodkit/entry_position.h"
#include "methodkit/specification_rules.h"
#include "nested/nested_headline.h"
#include "nested/nested_program.h"
#include "nested/nested_records.h"
#include "nested/nested_report_layout.h"
#include "nested/nested_report_side.h"
#include "workbench/numbers.h"

namespace nested {

using methodkit::Figure;
using methodkit::fileText;
using methodkit::operatorLetter;
using methodkit::Section;
using methodkit::StudyFile;
using methodkit::StudyReport;
using methodkit::Table;
using methodkit::TableCell;
using workbench::StudyText;

namespace {

const std::string kNotAvailable(workbench::kNotAvailableText);

struct NestedStudy {
  NestedCounts counts;
  NestedReadings readings;
  NestedResults results;
};

NestedStudy readNestedStudy(StudyReport& r, const StudyFile& study) {
  NestedStudy s;
  const workbench::StudyTemplate& rules = nestedProgram().studyTemplate;
  s.counts = {methodkit::countIn(r, study, methodkit::countRule(rules, kOperatorsText), "Number of Operators"),
              methodkit::countIn(r, study, methodkit::countRule(rules, kPartsText), "Parts per Operator"),
              methodkit::countIn(r, study, methodkit::countRule(rules, kReadingsText), "Readings per Part")};
  // Record k + 1 of the file: operator (k - 1) / 4 + 1, three of its parts.
  const std::size_t expected = static_cast<std::size_t>(dataRecordCount(s.counts.operators));
  noteRecords(r, study, expected, [](std::size_t i) {
    const int k = static_cast<int>(i) + 1;
    const int op = (k - 1) / kRecordsPerOperator + 1, first = kPartsPerRecord * ((k - 1) % kRecordsPerOperator) + 1;
    return "operator " + operatorLetter(op) + ", parts " + std::to_string(first) + " to " +
           std::to_string(std::min(first + kPartsPerRecord - 1, kMaxParts));
  });
  for (std::size_t i = 0; i < study.dataRecords.size() && i < expected; ++i)
    splitReadingsRecord(study.dataRecords[i], static_cast<int>(i) + 1, s.readings);
  s.results = nestedAnova(s.readings, s.counts,
                          {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec),
                           study.text(kHistoricalDeviation), study.text(kStudyVariation)});
  return s;
}

std::string partLabel(int op, int part) { return operatorLetter(op) + std::to_string(part); }

// A row per part of each operator ("A1"), a column per reading; one tidy row
// per reading, its part numbered within its operator.
void addReadings(StudyReport& r, const NestedStudy& s) {
  r.readings.title = "Readings";
  r.readings.corner = "Operator and part";
  r.readings.id = "readings";
  for (int k = 1; k <= s.counts.readings; ++k)
    r.readings.addColumn("Reading " + std::to_string(k), "reading_" + std::to_string(k));
  for (int o = 1; o <= s.counts.operators; ++o)
    for (int p = 1; p <= s.counts.parts; ++p) {
      std::vector<TableCell> row;
      for (int k = 1; k <= s.counts.readings; ++k) {
        const std::string reading = fileText(s.readings.text(o, p, k));
        row.push_back(methodkit::textCell(reading));
        r.tidyReadings.push_back({p, operatorLetter(o), k, reading});
      }
      r.readings.addRow("Operator " + operatorLetter(o) + ", part " + std::to_string(p),
                        methodkit::idOf(partLabel(o, p)), std::move(row));
    }
  if (s.results.firstBlank) r.dataNotes.push_back(reasonText(s.results, NestedReason::BlankReading));
}

// Why a figure of the study is not there: the blank reading of a study
// without an analysis, else the reason given.
std::string whyNot(const NestedResults& r, NestedReason reason) {
  return reasonText(r, r.analysed ? reason : NestedReason::BlankReading);
}

TableCell cell(const std::optional<double>& v, std::string text, std::string reason) {
  if (!v) return {kNotAvailable, std::nullopt, std::move(reason)};
  return {std::move(text), *v};
}

Figure figure(std::string id, std::string name, const std::optional<double>& v, std::string text, std::string reason) {
  if (!v) return methodkit::textFigure(std::move(id), std::move(name), kNotAvailable, std::move(reason));
  // The text has the places the report screen shows.
  Figure f = methodkit::numberFigure(std::move(id), std::move(name), *v, std::move(text));
  f.asShown = true;
  return f;
}

Section anovaSection(const NestedStudy& s) {
  const NestedResults& r = s.results;
  Section anova{"Nested Analysis of Variance", {}, {}, {}, "anova"};
  Table t{"Operator, Part (Operator), Repeatability", "Source", {}, {}, {}, "anova.table"};
  for (const auto& [label, id] : {std::pair{"DF", "df"}, {"SS", "ss"}, {"MS", "ms"}, {"F", "f"}, {"P", "p"}})
    t.addColumn(label, id);
  const struct {
    AnovaSource source;
    const char* label;
    const char* id;
  } rows[] = {{AnovaSource::Operator, "Operator", "operator"},
              {AnovaSource::PartWithinOperator, "Part (Operator)", "part_operator"},
              {AnovaSource::Repeatability, "Repeatability", "repeatability"},
              {AnovaSource::Total, "Total", "total"}};
  const std::string blank = whyNot(r, NestedReason::BlankReading);
  for (const auto& row : rows) {
    const NestedAnovaRow& a = r.row(row.source);
    const bool tested = row.source == AnovaSource::Operator || row.source == AnovaSource::PartWithinOperator;
    const std::string untested = !r.analysed ? blank
                                 : row.source == AnovaSource::Operator ? "MS Part (Operator) is 0: nothing to test against"
                                                                       : "MS Repeatability is 0: nothing to test against";
    std::vector<TableCell> cells = {
        r.analysed ? TableCell{std::to_string(a.df), a.df} : TableCell{kNotAvailable, std::nullopt, blank},
        cell(a.ss, a.ss ? statisticFigure(*a.ss, kStatisticWidth) : "", blank),
        row.source == AnovaSource::Total ? methodkit::textCell("")
                                         : cell(a.ms, a.ms ? statisticFigure(*a.ms, kStatisticWidth) : "", blank),
        tested ? cell(a.f, a.f ? statisticFigure(*a.f, kFWidth) : "", untested) : methodkit::textCell(""),
        tested ? cell(a.p, pValueFigure(a.p), untested) : methodkit::textCell("")};
    t.addRow(row.label, row.id, std::move(cells));
  }
  anova.tables.push_back(std::move(t));
  anova.notes.push_back(
      "Each operator measures parts of their own: parts are nested within operators, and F(operator) is "
      "tested against Part (Operator), F(part) against Repeatability.");
  return anova;
}

Section componentsSection(const NestedStudy& s) {
  const NestedResults& r = s.results;
  Section section{"Components of Variation", {}, {}, {}, "components"};
  Table t{"Variance components", "Source", {}, {}, {}, "components.table"};
  const std::string spread = workbench::numberText(static_cast<float>(r.studyVariationSigmas), false) + " x SD";
  for (const auto& [label, id] :
       {std::pair<std::string, std::string>{"Variance", "variance"}, {"% Contribution", "percent_contribution"},
        {"Std. Dev.", "sd"}, {spread, "study_variation"}, {"% Study Var.", "percent_study_variation"},
        {"% Tolerance", "percent_tolerance"}})
    t.addColumn(label, id);
  const struct {
    Component component;
    const char* label;
    const char* id;
  } rows[] = {{Component::GageRR, "Total Gage R&R", "grr"},
              {Component::Repeatability, "Repeatability", "repeatability"},
              {Component::Reproducibility, "Reproducibility", "reproducibility"},
              {Component::PartToPart, "Part-to-Part", "part_to_part"},
              {Component::Total, "Total Variation", "total"}};
  const std::string blank = whyNot(r, NestedReason::BlankReading);
  const std::string noVariation = whyNot(r, NestedReason::NoVariation);
  const std::string noTolerance = reasonText(r, NestedReason::NoTolerance);
  const auto statistic = [](const std::optional<double>& v) { return v ? statisticFigure(*v, kComponentWidth) : ""; };
  for (const auto& row : rows) {
    const NestedComponent& c = r.component(row.component);
    t.addRow(row.label, row.id,
             {cell(c.variance, statistic(c.variance), blank),
              cell(c.percentContribution, percentFigure(c.percentContribution), noVariation),
              cell(c.standardDeviation, statistic(c.standardDeviation), blank),
              cell(c.studyVariation, statistic(c.studyVariation), blank),
              cell(c.percentStudyVariation, percentFigure(c.percentStudyVariation), noVariation),
              cell(c.percentTolerance, percentFigure(c.percentTolerance), r.tolerance ? blank : noTolerance)});
  }
  section.tables.push_back(std::move(t));

  const NestedComponent& grr = r.component(Component::GageRR);
  section.figures.push_back(figure("grr_percent_study_variation", "Gage R&R % Study Var.", grr.percentStudyVariation,
                                   percentFigure(grr.percentStudyVariation), noVariation));
  section.figures.push_back(figure("grr_percent_tolerance", "Gage R&R % Tolerance", grr.percentTolerance,
                                   percentFigure(grr.percentTolerance), r.tolerance ? blank : noTolerance));
  const std::optional<double> ndc =
      r.distinctCategories ? std::optional<double>(*r.distinctCategories) : std::nullopt;
  section.figures.push_back(figure("ndc", "No. Distinct Categories", ndc, ndc ? std::to_string(*r.distinctCategories) : "",
                                   whyNot(r, NestedReason::NoGageVariation)));
  section.figures.push_back(methodkit::numberFigure(
      "study_variation_sigmas", "Study Variation (sd)", r.studyVariationSigmas,
      workbench::numberText(static_cast<float>(r.studyVariationSigmas), false), "the study's own: 6 or 5.15"));
  section.figures.push_back(figure("tolerance", "Tolerance", r.tolerance,
                                   r.tolerance ? statisticFigure(*r.tolerance, 12) : "", noTolerance));
  section.figures.push_back(figure("historical_sd", "Historical Std. Dev.", r.historicalDeviation,
                                   r.historicalDeviation ? statisticFigure(*r.historicalDeviation, 12) : "",
                                   "none given: the total is gage R&R + part-to-part"));
  section.figures.push_back(methodkit::textFigure(
      "gage_verdict", "Gage verdict", std::string(methodkit::verdictText(r.verdict)),
      r.verdict == methodkit::GageVerdict::NotAvailable
          ? whyNot(r, NestedReason::NoVariation)
          : std::string(r.verdictOnTolerance ? "on Gage R&R % Tolerance" : "on Gage R&R % Study Var.") +
                ": below 10 O.K., above 30 needs improvement"));
  for (NestedReason reason : r.reasons) section.notes.push_back(reasonText(r, reason));
  return section;
}

}  // namespace

methodkit::Headline nestedStudyHeadline(const StudyFile& study, const methodkit::GageInfo&, StudyReport& notes) {
  methodkit::requireDataRecords(study);
  return nestedHeadline(readNestedStudy(notes, study).results);
}

StudyReport nestedStudyReport(const StudyFile& study, const methodkit::GageInfo& gage) {
  StudyReport r = methodkit::reportShell(study, gage,
                                         {{"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                                          {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                                          {"Historical Std. Dev.", "historical_sd", kHistoricalDeviation},
                                          {"Study Variation (sd)", "study_variation", kStudyVariation},
                                          {"Number of Operators", "operators", kOperatorsText},
                                          {"Parts per Operator", "parts", kPartsText},
                                          {"Readings per Part", "readings", kReadingsText}});
  methodkit::requireDataRecords(study);
  const NestedStudy s = readNestedStudy(r, study);
  addReadings(r, s);
  r.sections.push_back(anovaSection(s));
  r.sections.push_back(componentsSection(s));
  r.charts = nestedStudyCharts(s.readings, s.results);
  return r;
}

}  // namespace nested
