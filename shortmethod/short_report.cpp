#include "shortmethod/short_report.h"

#include "shortmethod/short_printout.h"
#include "shortmethod/short_report_layout.h"
#include "shortmethod/short_result_lines.h"
#include "workbench/field_editor.h"
#include "workbench/prompts.h"
#include "workbench/results_transfer.h"
#include "workbench/screen_frame.h"

namespace shortmethod {

namespace {

using workbench::StudySession;
using workbench::StudyText;

constexpr int kScreen = 7;
constexpr int kNoticeColumn = 14;
constexpr int kHeadingRow = 7;
constexpr int kFirstResultRow = 18;

void drawRow(console::Screen& s, int row, const ReportRow& items) {
  for (const ReportItem& item : items) s.printAt(row, item.column, item.text);
}

void drawReport(StudySession& session, const ShortMeasurementGrid& grid, const ShortCounts& counts,
                const ShortComputation& c) {
  const workbench::Workspace& w = session.workspace;
  session.screenNumber = kScreen;
  workbench::screenFrame(session, kScreen, 1, w.gageStatus);
  workbench::statusWord(session.con(), session.colours, workbench::Status::Today);
  auto& s = session.screen();
  drawRow(s, 4, {{2, "Gage Number:"}, {18, w.gageNumber}, {41, "Gage Name:"}, {59, w.gageName}});
  drawRow(s, 5, {{2, "Gage Type:"}, {18, w.gageType}, {41, "Part No./Name:"}, {59, w.text(StudyText::PartNumber)}});
  drawRow(s, 6, {{2, "Process (6 Std. Dev.):"}, {26, w.text(StudyText::Process)}, {41, "Characteristic:"},
                 {59, w.text(StudyText::Characteristic)}});
  drawRow(s, kHeadingRow, operatorHeadingRow(counts.operators));
  for (int p = 1; p <= counts.parts; ++p)
    drawRow(s, kHeadingRow + p, partRow(grid, p, counts.operators, c, ShortMedium::Screen));
  const auto results = resultRows(c, ShortMedium::Screen);
  for (std::size_t i = 0; i < results.size(); ++i) drawRow(s, kFirstResultRow + static_cast<int>(i), results[i]);
}

}  // namespace

ShortSpecificationTexts shortSpecificationTexts(const StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  return {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec), w.text(StudyText::Process)};
}

void shortMethodReport(StudySession& session, const ShortMethod& method) {
  const workbench::Workspace& w = session.workspace;
  auto& con = session.con();
  if (w.gageStatus == workbench::kGageNew || !w.dataLoaded) {
    workbench::noticeBox(con, session.colours, kNoticeColumn, w.gageStatus == workbench::kGageNew ? 1 : 2);
    workbench::getKey(con);
    return;
  }
  const ShortCounts counts = shortCounts(session);
  const ShortComputation c = computeShortResults(method.grid, counts, shortSpecificationTexts(session));
  drawReport(session, method.grid, counts, c);
  for (;;) {
    const console::KeyValue key = workbench::getKey(con);
    if (key == console::KeyValue(1, console::key::kEsc)) return;
    if (key == "P") {
      printShortReport(session, shortReportPrintout(shortReportTexts(session), method.grid, counts, c));
    } else if (key == "T") {
      workbench::transferResults(session, shortResultLines(c), kLocationTransfer);
    }
  }
}

}  // namespace shortmethod
