// The accuracy study for the report tool: the readings or the operators'
// averages, every figure of the accuracy report as the screen computes it
// and, for raw data, the Type 1 study of the same readings beside it.

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_records.h"
#include "accuracy/accuracy_study.h"
#include "reports/method_export.h"
#include "reports/study_charts.h"
#include "workbench/numbers.h"

namespace reports {

using accuracy::AccuracyResults;
using accuracy::DataSource;
using workbench::StudyText;

namespace {

Figure optionalFigure(std::string name, const std::optional<double>& v, std::string whyNot, std::string note = {}) {
  if (!v) return textFigure(std::move(name), "N/A", std::move(whyNot));
  return {std::move(name), *v, sevenDigits(*v), std::move(note)};
}

std::string percentWhy(const AccuracyResults& r, bool ofTolerance) {
  const float base = r[ofTolerance ? AccuracyResults::kTolerance : AccuracyResults::kProcess];
  if (workbench::isNotAvailable(base))
    return ofTolerance ? "no tolerance: Minimum Spec. blank, or the two specifications equal"
                       : "no process: Process (6 sigma) blank or 0";
  return "the base rounds to 0 at the data's decimals";
}

void addType1(StudyReport& r, const accuracy::AccuracyStudy& study, const AccuracyResults& res,
              const ExportOptions& options) {
  Section type1{"Type 1 Gage Study", {}, {}, {}};
  std::vector<double> readings;
  for (int i = 1; i <= res.measurements; ++i) readings.push_back(workbench::valueOf(study.text(i)));
  const float tolerance = res[AccuracyResults::kTolerance];
  const Type1Study t = type1Study(readings, workbench::valueOf(study.text(accuracy::kMasterText)),
                                  workbench::isNotAvailable(tolerance) ? std::nullopt
                                                                       : std::optional<double>(tolerance),
                                  options.type1);
  for (Chart& c : type1Charts(readings, workbench::isNotAvailable(tolerance) ? std::nullopt
                                                                           : std::optional<double>(tolerance),
                              t))
    r.charts.push_back(std::move(c));
  type1.figures.push_back({"Readings n", t.readings, std::to_string(t.readings), ""});
  type1.figures.push_back({"Master", t.master, sevenDigits(t.master), ""});
  type1.figures.push_back({"Average", t.average, sevenDigits(t.average), "in double precision"});
  type1.figures.push_back(optionalFigure("Standard deviation s", t.standardDeviation, "needs 2 readings", "n - 1"));
  type1.figures.push_back({"Bias (average - master)", t.bias, sevenDigits(t.bias),
                           "the accuracy report shows the size of master - average"});
  type1.figures.push_back({"Share of the tolerance K (%)", t.options.tolerancePercent,
                           sevenDigits(t.options.tolerancePercent), ""});
  type1.figures.push_back({"Spread in standard deviations L", t.options.spreadInDeviations,
                           sevenDigits(t.options.spreadInDeviations), ""});
  const std::string noIndex = !t.standardDeviation || !(*t.standardDeviation > 0.0)
                                  ? "no spread in the readings (fewer than 2, or all equal)"
                                  : "no tolerance: Minimum Spec. blank, or the two specifications equal";
  type1.figures.push_back(optionalFigure("Cg", t.cg, noIndex, "K x T / (L x s)"));
  type1.figures.push_back(optionalFigure("Cgk", t.cgk, noIndex, "(K / 2 x T - |bias|) / (L / 2 x s)"));
  const std::string noTest = "no spread in the readings (fewer than 2, or all equal)";
  type1.figures.push_back(optionalFigure("t (bias / standard error)", t.t, noTest,
                                         std::to_string(t.readings - 1) + " degrees of freedom"));
  type1.figures.push_back(optionalFigure("P-value of the bias (two-sided)", t.pValue, noTest));
  type1.figures.push_back(optionalFigure("95 % confidence interval of the bias, low", t.confidenceLow, noTest));
  type1.figures.push_back(optionalFigure("95 % confidence interval of the bias, high", t.confidenceHigh, noTest));
  if (t.pValue)
    type1.figures.push_back(textFigure("Bias significant at 5 %", t.biasSignificant ? "yes" : "no",
                                       t.biasSignificant ? "0 lies outside the confidence interval"
                                                         : "0 lies inside the confidence interval"));
  r.sections.push_back(std::move(type1));
}

}  // namespace

StudyReport accuracyReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options) {
  const MethodExport& method = methodExport("BIA");
  StudyReport r = reportShell(method, study, gage,
                              {{"Minimum Spec.", StudyText::MinimumSpec},
                               {"Maximum Spec.", StudyText::MaximumSpec},
                               {"Process (6 sigma)", StudyText::Process},
                               {"Number of Repeated Measurements", StudyText::RepeatedMeasurements}});
  const DataSource source =
      gage.gage.mark == static_cast<char>(DataSource::LongMethodData) ? DataSource::LongMethodData
                                                                             : DataSource::RawData;
  const int n = countIn(study, StudyText::RepeatedMeasurements, 1, accuracy::kMaxMeasurements);
  requireDataRecords(study, 2);

  accuracy::AccuracyStudy data;
  accuracy::splitSummaryRecord(study.dataRecords[0], source, data);
  accuracy::splitEntryRecord(study.dataRecords[1], n, data);
  const AccuracyResults res = accuracy::computeAccuracy(
      data, source, n,
      {study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec), study.text(StudyText::Process)});
  r.studyTexts.emplace_back("Data source", source == DataSource::RawData ? "Raw data" : "Long method data");

  // Readings as typed.
  r.readings.title = source == DataSource::RawData ? "Raw measurements" : "Master measurements";
  r.readings.corner = source == DataSource::RawData ? "Measurement" : "Part";
  r.readings.columns = {source == DataSource::RawData ? "Reading" : "Master"};
  for (int i = 1; i <= n; ++i) {
    r.readings.rowLabels.push_back(std::to_string(i));
    r.readings.cells.push_back({trimmedText(data.text(i))});
  }
  if (source == DataSource::RawData) {
    r.readings.rowLabels.push_back("Master");
    r.readings.cells.push_back({trimmedText(data.text(accuracy::kMasterText))});
  }

  Section figures{"Accuracy", {}, {}, {}};
  figures.figures.push_back(textFigure("DataMask", res.format.mask, "from the texts of the study"));
  figures.figures.push_back({"DataDecimals", res.format.decimals, std::to_string(res.format.decimals), ""});
  if (source == DataSource::RawData)
    figures.figures.push_back({"Measurements taken", res.measurements, std::to_string(res.measurements),
                               "up to the first blank reading"});
  figures.figures.push_back(figureOf(source == DataSource::RawData ? "Average of the readings"
                                                                   : "Average of the masters",
                                     res[AccuracyResults::kAverage]));
  figures.figures.push_back(figureOf("Tolerance", res[AccuracyResults::kTolerance],
                                     workbench::isNotAvailable(res[AccuracyResults::kTolerance])
                                         ? percentWhy(res, true) : ""));
  figures.figures.push_back(figureOf("Process (6 sigma)", res[AccuracyResults::kProcess],
                                     workbench::isNotAvailable(res[AccuracyResults::kProcess])
                                         ? percentWhy(res, false) : ""));
  const int operators = source == DataSource::RawData ? 1 : res.operators;
  Table byOperator{source == DataSource::RawData ? "Accuracy of the readings" : "Accuracy by operator",
                   source == DataSource::RawData ? "" : "Operator",
                   {"Observed", "Accuracy", "% Tolerance", "% Process"}, {}, {}};
  for (int k = 1; k <= operators; ++k) {
    byOperator.rowLabels.push_back(source == DataSource::RawData ? "Master" : std::string(1, accuracy::operatorLetter(k)));
    const float observed = source == DataSource::RawData
                               ? static_cast<float>(workbench::valueOf(data.text(accuracy::kMasterText)))
                               : data.operatorAverage(k);
    byOperator.cells.push_back({shown(observed), shown(res[AccuracyResults::accuracy(k)]),
                                shown(res[AccuracyResults::percentTolerance(k)]),
                                shown(res[AccuracyResults::percentVariation(k)])});
  }
  figures.tables.push_back(byOperator);
  for (int k = 1; k <= operators; ++k) {
    const std::string who = source == DataSource::RawData ? "" : std::string(" of operator ") + accuracy::operatorLetter(k);
    const float pt = res[AccuracyResults::percentTolerance(k)], pv = res[AccuracyResults::percentVariation(k)];
    figures.figures.push_back(figureOf("Accuracy" + who, res[AccuracyResults::accuracy(k)], "|average - observed|"));
    figures.figures.push_back(figureOf("% Tolerance" + who, pt, workbench::isNotAvailable(pt) ? percentWhy(res, true) : ""));
    figures.figures.push_back(figureOf("% Process" + who, pv, workbench::isNotAvailable(pv) ? percentWhy(res, false) : ""));
  }
  if (source == DataSource::LongMethodData) {
    const float gt = res[AccuracyResults::kGrandPercentTolerance], gv = res[AccuracyResults::kGrandPercentVariation];
    figures.figures.push_back(figureOf("Grand average of the operators", res[AccuracyResults::kGrandAverage],
                                       operators == 0 ? "no operators" : ""));
    figures.figures.push_back(figureOf("Grand accuracy", res[AccuracyResults::kGrandAccuracy],
                                       operators == 0 ? "no operators" : ""));
    figures.figures.push_back(figureOf("Grand % Tolerance", gt, workbench::isNotAvailable(gt) ? percentWhy(res, true) : ""));
    figures.figures.push_back(figureOf("Grand % Process", gv, workbench::isNotAvailable(gv) ? percentWhy(res, false) : ""));
  }
  r.sections.push_back(std::move(figures));

  if (source == DataSource::RawData) addType1(r, data, res, options);

  // Raw readings are drawn by the Type 1 study's run chart and histogram.
  if (source == DataSource::LongMethodData) {
    Chart chart{"Accuracy by operator", "Operator", "Accuracy", {}, {}, std::nullopt, {}};
    ChartSeries accuracies{"Accuracy", {}, false};
    for (int k = 1; k <= operators; ++k) {
      chart.xCategories.push_back(std::string(1, accuracy::operatorLetter(k)));
      if (!workbench::isNotAvailable(res[AccuracyResults::accuracy(k)]))
        accuracies.points.emplace_back(k, figureValue(res[AccuracyResults::accuracy(k)]));
    }
    chart.series.push_back(std::move(accuracies));
    if (!workbench::isNotAvailable(res[AccuracyResults::kGrandAccuracy]))
      chart.limits.push_back({"Grand accuracy", figureValue(res[AccuracyResults::kGrandAccuracy])});
    r.charts.push_back(std::move(chart));
  }
  return r;
}

}  // namespace reports
