// The accuracy study for the report tool: the readings or the operators'
// averages, every figure of the accuracy report as the screen computes it
// and, for raw data, the Type 1 study of the same readings beside it. Each
// section has a builder of its own over one AccuracyData read from the file.

#include <algorithm>

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_headline.h"
#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_records.h"
#include "accuracy/accuracy_study.h"
#include "methodkit/entry_position.h"
#include "reports/method_export.h"
#include "reports/report_error.h"
#include "reports/study_programs.h"
#include "reports/study_charts.h"
#include "workbench/numbers.h"

namespace reports {

using accuracy::AccuracyResults;
using accuracy::DataSource;
using workbench::StudyText;

namespace {

// An element of the results; when it is not available, the computation's
// reason stands in its note.
Figure resultFigure(std::string id, std::string name, const AccuracyResults& r, int element, std::string note = {}) {
  const float v = r[element];
  return figureOf(std::move(id), std::move(name), v,
                  workbench::isNotAvailable(v) ? std::string(accuracy::notAvailableText(r.why.at(element)))
                                               : std::move(note));
}

TableCell resultCell(const AccuracyResults& r, int element) {
  return cellOf(r[element], std::string(accuracy::notAvailableText(r.why.at(element))));
}

void addType1(StudyReport& r, const StudyFile& file, const accuracy::AccuracyStudy& study,
              const AccuracyResults& res, const Type1Options& options) {
  Section type1{"Type 1 Gage Study", {}, {}, {}, "type1"};
  std::vector<std::string> texts;
  std::vector<double> readings;
  for (int i = 1; i <= res.measurements; ++i) {
    texts.push_back(study.text(i));
    readings.push_back(workbench::valueOf(study.text(i)));
  }
  // Blank readings are left out of the Type 1 study; with none other there is
  // none (the data notes name the blank readings).
  if (std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return fileText(text).empty(); })) return;
  const Type1Study t = type1Study(texts, study.text(accuracy::kMasterText), file.text(StudyText::MinimumSpec),
                                  file.text(StudyText::MaximumSpec), options);
  const float tolerance = res[AccuracyResults::kTolerance];
  for (Chart& c : type1Charts(readings, workbench::isNotAvailable(tolerance) ? std::nullopt
                                                                           : std::optional<double>(tolerance),
                              t))
    r.charts.push_back(std::move(c));
  type1.figures.push_back(numberFigure("type1.n", "Readings n", t.readings, std::to_string(t.readings)));
  type1.figures.push_back(numberFigure("type1.master", "Master", t.master, sevenDigits(t.master)));
  type1.figures.push_back(numberFigure("type1.average", "Average", t.average, sevenDigits(t.average)));
  type1.figures.push_back(
      optionalFigure("type1.s", "Standard deviation s", t.standardDeviation, "needs 2 readings", "n - 1"));
  type1.figures.push_back(numberFigure("type1.bias", "Bias (average - master)", t.bias, sevenDigits(t.bias),
                                       "the accuracy report shows the size of master - average"));
  type1.figures.push_back(numberFigure("type1.k_percent", "Share of the tolerance K (%)", t.options.tolerancePercent,
                                       sevenDigits(t.options.tolerancePercent)));
  type1.figures.push_back(numberFigure("type1.spread", "Spread in standard deviations L", t.options.spreadInDeviations,
                                       sevenDigits(t.options.spreadInDeviations)));
  const std::string noIndex = !t.standardDeviation || !(*t.standardDeviation > 0.0)
                                  ? "no spread in the readings (fewer than 2, or all equal)"
                                  : "no tolerance: Minimum Spec. blank, or the two specifications equal";
  type1.figures.push_back(optionalFigure("type1.cg", "Cg", t.cg, noIndex, "K x T / (L x s)"));
  type1.figures.push_back(optionalFigure("type1.cgk", "Cgk", t.cgk, noIndex, "(K / 2 x T - |bias|) / (L / 2 x s)"));
  const std::string noTest = "no spread in the readings (fewer than 2, or all equal)";
  type1.figures.push_back(optionalFigure("type1.t", "t (bias / standard error)", t.t, noTest,
                                         std::to_string(t.readings - 1) + " degrees of freedom"));
  type1.figures.push_back(optionalFigure("type1.p", "P-value of the bias (two-sided)", t.pValue, noTest));
  type1.figures.push_back(optionalFigure("type1.ci_low", "95 % confidence interval of the bias, low", t.confidenceLow, noTest));
  type1.figures.push_back(optionalFigure("type1.ci_high", "95 % confidence interval of the bias, high", t.confidenceHigh, noTest));
  if (t.pValue)
    type1.figures.push_back(textFigure("type1.bias_significant", "Bias significant at 5 %", t.biasSignificant ? "yes" : "no",
                                       t.biasSignificant ? "0 lies outside the confidence interval"
                                                         : "0 lies inside the confidence interval"));
  r.sections.push_back(std::move(type1));
}

// The study as the accuracy report reads it from the file, and its computation.
struct AccuracyData {
  DataSource source = DataSource::RawData;
  int n = 0;
  accuracy::AccuracyStudy data;
  AccuracyResults results;
  bool raw() const { return source == DataSource::RawData; }
  int operators() const { return raw() ? 1 : results.operators; }
};

AccuracyData readAccuracy(StudyReport& r, const StudyFile& study, const GageInfo& gage) {
  AccuracyData a;
  a.source = accuracy::dataSourceOfMark(gage.gage.mark);
  a.n = countIn(r, study, StudyText::RepeatedMeasurements, "Number of Repeated Measurements", 1,
                accuracy::kMaxMeasurements);
  accuracy::splitSummaryRecord(study.dataRecords[0], a.source, a.data);
  accuracy::splitEntryRecord(study.dataRecords[1], a.n, a.data);
  a.results = accuracy::computeAccuracy(
      a.data, a.source, a.n,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
  noteRecords(r, study, 2, [](std::size_t i) { return i == 0 ? "the summary" : "the readings"; });
  for (int i = 1; i <= a.n; ++i)
    if (fileText(a.data.text(i)).empty())
      r.dataNotes.push_back((a.raw() ? "blank reading: measurement " : "blank master: part ") + std::to_string(i));
  if (a.raw() && a.results.measurements < a.n)
    r.dataNotes.push_back("the figures take the " + std::to_string(a.results.measurements) +
                          " readings before the first blank one, as the report screen does");
  if (a.raw() && fileText(a.data.text(accuracy::kMasterText)).empty()) r.dataNotes.push_back("blank master");
  return a;
}

// Readings as typed, as a table and one tidy row per reading.
void addReadings(StudyReport& r, const AccuracyData& a) {
  const std::string master = fileText(a.data.text(accuracy::kMasterText));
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
    const float observed = raw ? static_cast<float>(workbench::valueOf(a.data.text(accuracy::kMasterText)))
                               : a.data.operatorAverage(k);
    byOperator.addRow(who, idOf(who),
                      {cellOf(observed), resultCell(res, AccuracyResults::accuracy(k)),
                       resultCell(res, AccuracyResults::percentTolerance(k)),
                       resultCell(res, AccuracyResults::percentVariation(k))});
  }
  figures.tables.push_back(std::move(byOperator));
  for (int k = 1; k <= a.operators(); ++k) {
    const std::string letter(1, static_cast<char>(std::tolower(methodkit::operatorLetter(k)[0])));
    const std::string who = raw ? "" : " of operator " + methodkit::operatorLetter(k);
    const std::string suffix = raw ? "" : "." + letter;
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

ImportedReadings takeAccuracy(const ReadingsFile& file, const ImportRequest& request, workbench::StudyMethod& method) {
  std::vector<std::string> notes;
  file.requireColumns({"reading"}, {"trial", "master"}, {{"part", ""}, {"operator", ""}});
  const int n = static_cast<int>(file.rows().size());
  if (n < 1 || n > accuracy::kMaxMeasurements)
    file.fail("MSR-BIA takes 1 to " + std::to_string(accuracy::kMaxMeasurements) +
              " repeated measurements; the file has " + std::to_string(n));
  // The measurements in the order of the rows, or numbered by trial as the
  // readings export writes them.
  std::vector<std::string> texts;
  if (file.column("trial") >= 0) {
    const Cells c = cellsOf(file, "MSR-BIA", {{"trial", "repeated measurements", 1, accuracy::kMaxMeasurements}});
    texts.resize(static_cast<std::size_t>(n));
    for (const Cell& cell : c.cells) texts[static_cast<std::size_t>(cell.key[0] - 1)] = cell.text;
    notes = c.notes;
  } else {
    int empty = 0;
    for (const CsvRow& row : file.rows()) {
      texts.push_back(readingText(file, row, file.column("reading")));
      if (texts.back().empty()) ++empty;
    }
    if (empty > 0) notes.push_back(emptyReadingsNote(empty));
  }
  // The master: the option, or the column with the same text on each row.
  std::optional<std::string> master = masterReading(request);
  if (const int column = file.column("master"); column >= 0)
    for (const CsvRow& row : file.rows()) {
      const std::string text = readingText(file, row, column);
      if (!master) master = text;
      if (text != *master)
        file.fail(row, column, "the master " + text + " is not the study's master " + *master);
    }
  if (!master) throw ReportError("MSR-BIA needs the master measurement: --master VALUE, or a column master");
  auto& study = static_cast<accuracy::AccuracyMethod&>(method).study;
  for (int i = 1; i <= n; ++i) study.text(i) = texts[static_cast<std::size_t>(i - 1)];
  study.text(accuracy::kMasterText) = *master;
  return {{{StudyText::RepeatedMeasurements, std::to_string(n)}}, notes};
}

std::string accuracyGageRefusal(const workbench::StudyMethod& method) {
  const auto& m = static_cast<const accuracy::AccuracyMethod&>(method);
  return accuracy::dataSourceOf(m) == accuracy::DataSource::LongMethodData
             ? "takes its readings from a long method study, not from a file"
             : "";
}

Headline accuracyStudyHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes) {
  requireDataRecords(study, 2);
  return accuracy::accuracyHeadline(readAccuracy(notes, study, gage).results);
}

}  // namespace

StudyReport accuracyReport(const StudyFile& study, const GageInfo& gage, const Type1Options& options) {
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
  if (a.raw()) addType1(r, study, a.data, a.results, options);
  addChart(r, a);
  return r;
}

ReportSide accuracySide() {
  ReportSide side;
  side.method = "Gage accuracy against a master measurement";
  side.options = {{"--k-percent", "Type 1 study: share of the tolerance for the gage, percent (default 20)", 20.0, 0.1,
                   100.0},
                  {"--spread", "Type 1 study: spread in standard deviations (default 6)", 6.0, 1.0, 12.0}};
  side.build = [](const StudyFile& study, const GageInfo& gage, const ReportOptionValues& options) {
    return accuracyReport(study, gage, {options["--k-percent"], options["--spread"]});
  };
  side.import.take = takeAccuracy;
  side.import.gageRefusal = accuracyGageRefusal;
  side.import.masterHelp = "the master measurement";
  side.import.columns = "reading (the master measurement is an option)";
  side.headlineKind = accuracy::accuracyHeadlineKind();
  side.headline = accuracyStudyHeadline;
  return side;
}

}  // namespace reports
