#include "methodkit/report_flow.h"

#include "workbench/preconditions.h"
#include "workbench/results_transfer.h"

namespace methodkit {

void ReportFlow::draw(const ReportPage& page) {
  reportFrame(session_, page.screen);
  drawReportLayout(session_.screen(), page.layout);
}

void ReportFlow::showFirstPage() {
  first_ = report_.firstPage(reportTexts(session_));
  draw(first_);
}

void ReportFlow::print(const ReportPage& page) {
  printLines(session_, page.printout ? page.printout(reportTexts(session_)) : reportPaperLines(page.layout),
             report_.printLocation, page.formFeed);
}

void ReportFlow::keys(const ReportPage& page, bool firstPage) {
  ReportKeys keys;
  keys.print = [&] { print(page); };
  keys.leaveAfterPrint = firstPage && report_.leaveAfterPrint;
  keys.transfer = [&] { workbench::transferResults(session_, report_.resultLines(), report_.transferLocation); };
  keys.other = [&](const console::KeyValue& key) {
    if (!firstPage) return false;
    for (const MethodReport::KeyedPage& further : report_.pages) {
      if (key != further.key) continue;
      const ReportPage shown = further.page(reportTexts(session_));
      draw(shown);
      this->keys(shown, false);
      draw(first_);
      return false;
    }
    return report_.other ? report_.other(*this, key) : false;
  };
  reportKeyLoop(session_, keys);
}

void ReportFlow::run() {
  using workbench::Needs;
  if (report_.needsMeasurements &&
      !workbench::inMemory(session_, report_.noticeColumn, {Needs::Gage, Needs::MeasurementsLoaded}))
    return;
  showFirstPage();
  keys(first_, true);
}

void showReport(workbench::StudySession& session, const MethodReport& report) { ReportFlow(session, report).run(); }

}  // namespace methodkit
