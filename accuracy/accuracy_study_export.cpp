// An accuracy study for the report tool: the readings or the operators'
// averages, every figure of the accuracy report as the screen computes it
// and, for raw readings, the Type 1 study of the same readings beside it
// (the section of MSR-CGK's report, with the lab's own K and spread). Each
// section has a builder of its own over one AccuracyData read from the file.

#include <algorithm>

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_headline.h"
#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_records.h"
#include "accuracy/accuracy_report_side.h"
#include "accuracy/accuracy_study.h"
#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "methodkit/type1_report_section.h"
#include "workbench/numbers.h"

namespace accuracy {

using namespace methodkit;
using workbench::StudyText;

namespace {

constexpr const char* kTolerancePercent = "--k-percent";
constexpr const char* kSpread = "--spread";

// An element of the results; when it is not available, the computation's
// reason stands in its note.
Figure resultFigure(std::string id, std::string name, const AccuracyResults& r, int element, std::string note = {}) {
  const float v = r[element];
  return figureOf(std::move(id), std::move(name), v,
                  workbench::isNotAvailable(v) ? std::string(notAvailableText(r.why.at(element)))
                                               : std::move(note));
}

TableCell resultCell(const AccuracyResults& r, int element) {
  return cellOf(r[element], std::string(notAvailableText(r.why.at(element))));
}

// The study as the accuracy report reads it from the file, and its computation.
struct AccuracyData {
  DataSource source = DataSource::RawData;
  int n = 0;
  AccuracyStudy data;
  AccuracyResults results;
  bool raw() const { return source == DataSource::RawData; }
  int operators() const { return raw() ? 1 : results.operators; }
};

AccuracyData readAccuracy(StudyReport& r, const StudyFile& study, const GageInfo& gage) {
  AccuracyData a;
  a.source = dataSourceOfMark(gage.gage.mark);
  a.n = countIn(r, study, countRule(accuracyProgram().studyTemplate, StudyText::RepeatedMeasurements),
                "Number of Repeated Measurements");
  splitSummaryRecord(study.dataRecords[0], a.source, a.data);
  splitEntryRecord(study.dataRecords[1], a.n, a.data);
  a.results = computeAccuracy(
      a.data, a.source, a.n,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
  noteRecords(r, study, 2, [](std::size_t i) { return i == 0 ? "the summary" : "the readings"; });
  for (int i = 1; i <= a.n; ++i)
    if (fileText(a.data.text(i)).empty())
      r.dataNotes.push_back((a.raw() ? "blank reading: measurement " : "blank master: part ") + std::to_string(i));
  if (a.raw() && a.results.measurements < a.n)
    r.dataNotes.push_back("the figures take the " + std::to_string(a.results.measurements) +
                          " readings before the first blank one, as the report screen does");
  if (a.raw() && fileText(a.data.text(kMasterText)).empty()) r.dataNotes.push_back("blank master");
  return a;
}

// Readings as typed, as a table and one tidy row per reading.
void addReadings(StudyReport& r, const AccuracyData& a) {
  const std::string master = fileText(a.data.text(kMasterText));
  r.readings.title = a.raw() ? "Raw measurements" : "Master measurements";
  r.readings.corner = a.raw() ? "Measurement" : "Part";
  r.readings.id = "readings";
  r.readings.addColumn(a.raw() ? "Reading" : "Master", a.raw() ? "reading" : "master");
  r.hasMasters = true;
  for (int i = 1; i <= a.n; ++i) {
    const std::string text = fileText(a.data.text(i));
    r.readings.addRow(std::to_string(i), std::to_string(i), {textCell(text)});
    if (a.raw())
      r.tidyReadings.push_back({0, "", i, text, false, master});
    else
      r.tidyReadings.push_back({i, "", 0, "", false, text});
  }
  if (a.raw()) r.readings.addRow("Master", "master", {textCell(master)});
}

Section accuracySection(const AccuracyData& a) {
  const AccuracyResults& res = a.results;
  const bool raw = a.raw();
  Section figures{"Accuracy", {}, {}, {}, "accuracy"};
  figures.figures.push_back(textFigure("data_mask", "DataMask", res.format.mask, "from the texts of the study"));
  figures.figures.push_back(numberFigure("data_decimals", "DataDecimals", res.format.decimals,
                                         std::to_string(res.format.decimals)));
  if (raw)
    figures.figures.push_back(numberFigure("measurements", "Measurements taken", res.measurements,
                                           std::to_string(res.measurements), "up to the first blank reading"));
  figures.figures.push_back(resultFigure("average", raw ? "Average of the readings" : "Average of the masters", res,
                                         AccuracyResults::kAverage));
  figures.figures.push_back(resultFigure("tolerance", "Tolerance", res, AccuracyResults::kTolerance));
  figures.figures.push_back(resultFigure("process", "Process (6 sigma)", res, AccuracyResults::kProcess));
  Table byOperator{raw ? "Accuracy of the readings" : "Accuracy by operator", raw ? "" : "Operator", {}, {}, {},
                   "accuracy.by_operator"};
  for (const auto& [label, id] : {std::pair{"Observed", "observed"}, {"Accuracy", "accuracy"},
                                  {"% Tolerance", "percent_tolerance"}, {"% Process", "percent_process"}})
    byOperator.addColumn(label, id);
  for (int k = 1; k <= a.operators(); ++k) {
    const std::string who = raw ? "Master" : methodkit::operatorLetter(k);
    const float observed = raw ? static_cast<float>(workbench::valueOf(a.data.text(kMasterText)))
                               : a.data.operatorAverage(k);
    byOperator.addRow(who, idOf(who),
                      {cellOf(observed), resultCell(res, AccuracyResults::accuracy(k)),
                       resultCell(res, AccuracyResults::percentTolerance(k)),
                       resultCell(res, AccuracyResults::percentVariation(k))});
  }
  figures.tables.push_back(std::move(byOperator));
  for (int k = 1; k <= a.operators(); ++k) {
    const std::string who = raw ? "" : " of operator " + methodkit::operatorLetter(k);
    const std::string suffix = raw ? "" : "." + idOf(methodkit::operatorLetter(k));
    figures.figures.push_back(resultFigure("accuracy" + suffix, "Accuracy" + who, res, AccuracyResults::accuracy(k),
                                           "|average - observed|"));
    figures.figures.push_back(
        resultFigure("percent_tolerance" + suffix, "% Tolerance" + who, res, AccuracyResults::percentTolerance(k)));
    figures.figures.push_back(
        resultFigure("percent_process" + suffix, "% Process" + who, res, AccuracyResults::percentVariation(k)));
  }
  if (!raw) {
    figures.figures.push_back(
        resultFigure("grand_average", "Grand average of the operators", res, AccuracyResults::kGrandAverage));
    figures.figures.push_back(resultFigure("grand_accuracy", "Grand accuracy", res, AccuracyResults::kGrandAccuracy));
    figures.figures.push_back(
        resultFigure("grand_percent_tolerance", "Grand % Tolerance", res, AccuracyResults::kGrandPercentTolerance));
    figures.figures.push_back(
        resultFigure("grand_percent_process", "Grand % Process", res, AccuracyResults::kGrandPercentVariation));
  }
  return figures;
}

// The accuracy of each operator; raw readings are drawn by the Type 1
// study's run chart and histogram.
void addChart(StudyReport& r, const AccuracyData& a) {
  if (a.raw()) return;
  const AccuracyResults& res = a.results;
  Chart chart{"Accuracy by operator", "Operator", "Accuracy", {}, {}, std::nullopt, {}};
  ChartSeries accuracies{"Accuracy", {}, false};
  for (int k = 1; k <= a.operators(); ++k) {
    chart.xCategories.push_back(methodkit::operatorLetter(k));
    if (!workbench::isNotAvailable(res[AccuracyResults::accuracy(k)]))
      accuracies.points.emplace_back(k, figureValue(res[AccuracyResults::accuracy(k)]));
  }
  chart.series.push_back(std::move(accuracies));
  if (!workbench::isNotAvailable(res[AccuracyResults::kGrandAccuracy]))
    chart.limits.push_back({"Grand accuracy", figureValue(res[AccuracyResults::kGrandAccuracy])});
  r.charts.push_back(std::move(chart));
}

// The K and L the study takes are the options' ranges.
Type1Ranges optionRanges() {
  const std::vector<ReportOption> o = type1Options();
  return {o[0].minimum, o[0].maximum, {}, o[1].minimum, o[1].maximum};
}

// The Type 1 study of the raw readings taken (up to the first blank one),
// with K and L of the options; none when every reading is blank.
void addType1(StudyReport& r, const StudyFile& file, const AccuracyData& a, const ReportOptionValues& options) {
  std::vector<std::string> readings;
  for (int i = 1; i <= a.results.measurements; ++i) readings.push_back(a.data.text(i));
  if (std::all_of(readings.begin(), readings.end(), [](const std::string& t) { return blankText(t); })) return;
  const Type1Specification specification{a.data.text(kMasterText), file.text(StudyText::MinimumSpec),
                                         file.text(StudyText::MaximumSpec),
                                         workbench::numberText(static_cast<float>(options[kTolerancePercent]), false),
                                         workbench::numberText(static_cast<float>(options[kSpread]), false),
                                         optionRanges()};
  const Type1Results c = computeType1(readings, specification);
  r.sections.push_back(type1Section(c, specification));
  for (Chart& chart : type1Charts(readings, c)) r.charts.push_back(std::move(chart));
}

}  // namespace

std::vector<ReportOption> type1Options() {
  return {{kTolerancePercent, "Type 1 study: share of the tolerance for the gage, percent (default 20)", 20.0, 0.1,
           100.0},
          {kSpread, "Type 1 study: spread in standard deviations (default 6)", 6.0, 1.0, 12.0}};
}

Headline accuracyStudyHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes) {
  requireDataRecords(study, 2);
  return accuracyHeadline(readAccuracy(notes, study, gage).results);
}

StudyReport accuracyStudyReport(const StudyFile& study, const GageInfo& gage, const ReportOptionValues& options) {
  StudyReport r = reportShell(study, gage,
                              {{"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                               {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                               {"Process (6 sigma)", "process", StudyText::Process},
                               {"Number of Repeated Measurements", "repeated_measurements",
                                StudyText::RepeatedMeasurements}});
  requireDataRecords(study, 2);
  const AccuracyData a = readAccuracy(r, study, gage);
  r.addStudyText("Data source", "data_source", a.raw() ? "Raw data" : "Long method data");
  addReadings(r, a);
  r.sections.push_back(accuracySection(a));
  if (a.raw()) addType1(r, study, a, options);
  addChart(r, a);
  return r;
}

}  // namespace accuracy
