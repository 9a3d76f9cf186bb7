#include "linearity/linearity_report.h"

#include <string>

#include "linearity/linearity_computation.h"
#include "linearity/linearity_result_lines.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/results_transfer.h"
#include "workbench/screen_frame.h"

namespace linearity {

namespace {

using workbench::StudyText;

constexpr int kScreen = 7;
constexpr int kNoticeColumn = 14;
const console::KeyValue kEscKey(1, console::key::kEsc);

int partColumn(int p) { return 11 * p; }

LinearityComputation drawReport(workbench::StudySession& session, const LinearityMethod& method) {
  const LinearityCounts counts = studyCounts(session);
  const LinearityReportTexts texts = linearityReportTexts(session);
  const LinearityComputation c = computeLinearity(method.grid, counts, {texts.tolerance, texts.process});

  session.screenNumber = kScreen;
  workbench::screenFrame(session, kScreen, 1, session.workspace.gageStatus);
  workbench::statusWord(session.con(), session.colours, workbench::Status::Today);
  auto& s = session.screen();
  s.printAt(4, 2, "Gage Number:");
  s.printAt(4, 18, texts.gageNumber);
  s.printAt(4, 41, "Tolerance:");
  s.printAt(4, 64, texts.tolerance);
  s.printAt(5, 2, "Gage Name:");
  s.printAt(5, 18, texts.gageName);
  s.printAt(6, 2, "Gage Type:");
  s.printAt(6, 18, texts.gageType);
  s.printAt(6, 41, "Process (6 Std. Dev.):");
  s.printAt(6, 64, texts.process);
  s.printAt(7, 2, "Part No./Name:");
  s.printAt(7, 18, texts.partNumber);
  s.printAt(7, 41, "Characteristic:");
  s.printAt(7, 64, texts.characteristic);
  s.printAt(9, 2, "Comment:" + texts.comment);

  s.printAt(11, 4, "PART");
  s.printAt(13, 2, "MASTER");
  s.printAt(14, 2, "Part Avg");
  s.printAt(15, 2, "Accuracy");
  s.printAt(16, 2, "Range");
  for (int p = 1; p <= counts.parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    s.printAt(11, partColumn(p) + 2, std::to_string(p % 10));
    s.printAt(13, partColumn(p), workbench::formatMask(c.masters[i], c.dataFormat.mask));
    s.printAt(14, partColumn(p), partFigure(c.averages[i], c));
    s.printAt(15, partColumn(p), partFigure(c.accuracies[i], c));
    s.printAt(16, partColumn(p), partFigure(c.ranges[i], c));
  }
  s.printAt(18, 2, accuracyLineText(c, LinearityMedium::Screen));
  s.printAt(20, 2, "Linearity: " + linearityFigure(c, LinearityMedium::Screen));
  s.printAt(20, 27, "% Linearity: " + percentLinearityFigure(c, LinearityMedium::Screen));
  s.printAt(20, 52, "Goodness of Fit: " + goodnessOfFitFigure(c, LinearityMedium::Screen));
  return c;
}

// Each line goes through the error trap on its own, so F10 after a printer
// failure sends again exactly what failed. The form feed follows the last
// line directly, without a line end between them.
void printReport(workbench::StudySession& session, const std::vector<std::string>& lines) {
  console::Printer& printer = session.platform.printer;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (i + 1 < lines.size())
      session.trap.run(kLocationPrintReport, [&] { printer.printLine(line); });
    else
      session.trap.run(kLocationPrintReport, [&] { printer.printText(line); });
  }
  session.trap.run(kLocationPrintReport, [&] { printer.formFeed(); });
}

}  // namespace

LinearityReportTexts linearityReportTexts(workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  LinearityReportTexts t;
  t.reportHeading = session.config.reportHeading;
  t.date = session.con().today();
  t.gageNumber = w.gageNumber;
  t.gageName = w.gageName;
  t.gageType = w.gageType;
  t.partNumber = w.text(StudyText::PartNumber);
  t.characteristic = w.text(StudyText::Characteristic);
  t.tolerance = w.text(StudyText::Tolerance);
  t.process = w.text(StudyText::Process);
  t.performedBy = w.text(StudyText::PerformedBy);
  t.comment = w.text(StudyText::Comment);
  return t;
}

void linearityReport(workbench::StudySession& session, const LinearityMethod& method) {
  using workbench::Needs;
  if (!workbench::inMemory(session, kNoticeColumn, {Needs::Gage, Needs::MeasurementsLoaded})) return;
  const LinearityComputation c = drawReport(session, method);
  for (;;) {
    const console::KeyValue key = workbench::getKey(session.con());
    if (key == kEscKey) return;
    if (key == "P") {
      printReport(session, linearityPrintout(linearityReportTexts(session), c, method.grid, studyCounts(session)));
    } else if (key == "T") {
      workbench::transferResults(session, linearityResultLines(c), kLocationTransfer);
    }
  }
}

}  // namespace linearity
