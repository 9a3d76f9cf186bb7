#include "accuracy/accuracy_report.h"

#include <string>

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_figures.h"
#include "accuracy/accuracy_printout.h"
#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_result_lines.h"
#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/results_transfer.h"
#include "workbench/screen_frame.h"

namespace accuracy {

namespace {

using R = AccuracyResults;
using workbench::StudySession;
using workbench::StudyText;

constexpr int kLongMethodScreen = 7;
constexpr int kRawDataScreen = 8;
constexpr int kNoticeColumn = 14;

AccuracyReportTexts reportTexts(StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  AccuracyReportTexts t;
  t.reportHeading = session.config.reportHeading;
  t.date = session.con().today();
  t.gageNumber = w.gageNumber;
  t.gageName = w.gageName;
  t.gageType = w.gageType;
  t.partNumber = w.text(StudyText::PartNumber);
  t.characteristic = w.text(StudyText::Characteristic);
  t.minimumSpec = w.text(StudyText::MinimumSpec);
  t.maximumSpec = w.text(StudyText::MaximumSpec);
  t.process = w.text(StudyText::Process);
  t.performedBy = w.text(StudyText::PerformedBy);
  t.comment = w.text(StudyText::Comment);
  return t;
}

void drawHeader(StudySession& session, const AccuracyReportTexts& t) {
  auto& s = session.screen();
  const auto pair = [&](int row, const char* left, const std::string& leftValue, const char* right,
                        const std::string& rightValue) {
    s.printAt(row, 2, left);
    s.printAt(row, 18, leftValue);
    s.printAt(row, 41, right);
    s.printAt(row, 64, rightValue);
  };
  pair(5, "Gage Number:", t.gageNumber, "Minimum Spec:", t.minimumSpec);
  pair(6, "Gage Name:", t.gageName, "Maximum Spec:", t.maximumSpec);
  pair(7, "Gage Type:", t.gageType, "Process (6 Std. Dev.):", t.process);
  pair(8, "Part No./Name:", t.partNumber, "Characteristic:", t.characteristic);
  s.printAt(10, 2, "Comment:" + t.comment);
}

void drawResults(StudySession& session, const R& r, const AccuracyStudy& study) {
  auto& s = session.screen();
  const std::string_view mask = r.format.mask;
  if (r.source == DataSource::RawData) {
    s.printAt(12, 2, "Master Measurement: " + textValueFigure(study.text(kMasterText), mask));
    s.printAt(12, 41, "Raw Measurements Average: " + valueFigure(r[R::kAverage], mask));
    s.printAt(14, 13, "Accuracy");
    s.printAt(14, 33, "% Tolerance");
    s.printAt(14, 55, "% Variation");
    s.printAt(15, 13, valueFigure(r[R::accuracy(1)], mask));
    s.printAt(15, 33, percentFigure(r, R::percentTolerance(1)));
    s.printAt(15, 55, percentFigure(r, R::percentVariation(1)));
    return;
  }
  s.printAt(12, 2, "Master Avg: " + valueFigure(r[R::kAverage], mask));
  s.printAt(14, 2, "Operator");
  s.printAt(14, 15, "Average");
  s.printAt(14, 30, "Accuracy");
  s.printAt(14, 48, "% Tolerance");
  s.printAt(14, 65, "% Variation");
  for (int k = 1; k <= r.operators; ++k) {
    const int row = 14 + k;
    s.printAt(row, 5, std::string(1, operatorLetter(k)));
    s.printAt(row, 15, valueFigure(r[R::operatorAverage(k)], mask));
    s.printAt(row, 30, valueFigure(r[R::accuracy(k)], mask));
    s.printAt(row, 48, percentFigure(r, R::percentTolerance(k)));
    s.printAt(row, 65, percentFigure(r, R::percentVariation(k)));
  }
  s.printAt(19, 2, "Grand");
  s.printAt(19, 15, valueFigure(r[R::kGrandAverage], mask));
  s.printAt(19, 30, valueFigure(r[R::kGrandAccuracy], mask));
  s.printAt(19, 48, percentFigure(r, R::kGrandPercentTolerance));
  s.printAt(19, 65, percentFigure(r, R::kGrandPercentVariation));
}

void printReport(StudySession& session, const std::vector<std::string>& lines) {
  console::Printer& printer = session.platform.printer;
  for (const std::string& line : lines) session.trap.run(kLocationPrintReport, [&] { printer.printLine(line); });
  session.trap.run(kLocationPrintReport, [&] { printer.formFeed(); });
}

}  // namespace

void accuracyReport(StudySession& session, const AccuracyStudy& study) {
  auto& con = session.con();
  workbench::Workspace& w = session.workspace;
  if (!workbench::inMemory(session, kNoticeColumn, {workbench::Needs::Gage, workbench::Needs::MeasurementsLoaded}))
    return;
  const DataSource source = dataSourceOf(session);
  const int screen = source == DataSource::LongMethodData ? kLongMethodScreen : kRawDataScreen;
  // The results are computed afresh from the texts in memory each time.
  const R results = computeAccuracy(study, source, measurementCount(session),
                                    {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec),
                                     w.text(StudyText::Process)});
  // Raw data: the readings up to the first blank one are the study's n from now on.
  if (source == DataSource::RawData) w.setCount(StudyText::RepeatedMeasurements, results.measurements);
  const AccuracyReportTexts texts = reportTexts(session);

  session.screenNumber = screen;
  workbench::screenFrame(session, screen, 1, w.gageStatus);
  workbench::statusWord(con, session.colours, workbench::Status::Today);
  drawHeader(session, texts);
  drawResults(session, results, study);
  for (;;) {
    const console::KeyValue key = workbench::getKey(con);
    if (key == std::string(1, console::key::kEsc)) return;
    if (key == "P") {
      printReport(session, accuracyPrintout(texts, results, study));
      return;
    }
    if (key == "T")
      workbench::transferResults(session, accuracyResultLines(results, study.text(kMasterText)), kLocationTransfer);
  }
}

}  // namespace accuracy
