#pragma once
// The report of a study method (option menu F8) from what the method fills
// in: the check that there is something to report, each page's screen,
// layout, printout and form feed, and the result lines T hands to LEDGPOST.
// The flow computes, frames, draws, prints, transfers and runs the keys the
// same way for every method.
//
// Keys on the first page: Esc leaves the report, P prints the page (and
// leaves when leaveAfterPrint is set), T transfers the results, the key of a
// further page opens that page, any other key goes to the method's `other`.
// On a further page: P prints that page, T transfers, Esc goes back to the
// first page as it was drawn.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "methodkit/printout.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"
#include "workbench/study_session.h"

namespace methodkit {

// One page of a report, built from the report texts as they are when it is
// drawn.
struct ReportPage {
  int screen = 7;       // the report screen it is drawn on
  ReportLayout layout;  // the page as the screen shows it
  // The printed page, built when P is pressed (today's date is the print's);
  // without one the page is printed as drawn, its layout's paper lines.
  std::function<std::vector<std::string>(const ReportTexts&)> printout;
  FormFeed formFeed = FormFeed::AfterLastLine;
};

class ReportFlow;

struct MethodReport {
  // The report needs a gage and study data in memory ("No Gage in Memory. ",
  // "No Study Data ..." at noticeColumn); a method that checks before its
  // report opens sets this false.
  bool needsMeasurements = true;
  int noticeColumn = 14;
  // Computes the results afresh from the texts in memory and gives the first
  // page; called when the report opens and by ReportFlow::showFirstPage.
  std::function<ReportPage(const ReportTexts&)> firstPage;
  // The result lines of the last computation, for T.
  std::function<std::array<std::string, 5>()> resultLines;
  int printLocation = 0;     // the ErrorTrap location of the print
  int transferLocation = 0;  // of the hand-off
  bool leaveAfterPrint = false;
  // Further pages, each opened from the first page by its key.
  struct KeyedPage {
    console::KeyValue key;
    std::function<ReportPage(const ReportTexts&)> page;
  };
  std::vector<KeyedPage> pages;
  // Any other key on the first page; true leaves the report.
  std::function<bool(ReportFlow&, const console::KeyValue&)> other;
};

class ReportFlow {
 public:
  ReportFlow(workbench::StudySession& session, const MethodReport& report) : session_(session), report_(report) {}
  // The report until it is left; nothing when the check fails.
  void run();
  // The first page computed and drawn again.
  void showFirstPage();
  // Prints a page with the report texts as they are now.
  void print(const ReportPage& page);

 private:
  void draw(const ReportPage& page);
  void keys(const ReportPage& page, bool firstPage);

  workbench::StudySession& session_;
  const MethodReport& report_;
  ReportPage first_;
};

// ReportFlow(session, report).run().
void showReport(workbench::StudySession& session, const MethodReport& report);

}  // namespace methodkit
