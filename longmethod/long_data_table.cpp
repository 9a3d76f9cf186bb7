#include "longmethod/long_data_table.h"

#include <string>

#include "longmethod/long_printouts.h"
#include "workbench/record_fields.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/prompts.h"
#include "workbench/screen_frame.h"

namespace longmethod {

namespace {

constexpr int kScreen = 8;
constexpr int kFirstPartRow = 6;  // part p on row 5 + p
constexpr int kAveragesRow = 18;
constexpr int kInfoRow = 21;
constexpr int kAverageColumn = 60;
constexpr int kRangeColumn = 70;

// An integer printed as a number: sign blank before it, one blank after.
std::string printedNumber(int v) { return workbench::numberText(static_cast<float>(v)) + " "; }

void drawFrame(workbench::StudySession& session, const StudyCounts& counts) {
  session.screenNumber = kScreen;
  workbench::screenFrame(session, kScreen, 1, session.workspace.gageStatus);
  workbench::statusWord(session.con(), session.colours, 9);
  auto& s = session.screen();
  s.printAt(5, 2, "PART");
  for (int t = 1; t <= counts.trials; ++t) s.printAt(5, 12 * t, "TRIAL " + printedNumber(t));
  s.printAt(5, kAverageColumn, "AVERAGE");
  s.printAt(5, 71, "RANGE");
  for (int p = 1; p <= counts.parts; ++p) s.printAt(5 + p, 2, printedNumber(p));
}

void drawOperator(workbench::StudySession& session, const LongMeasurementGrid& grid,
                  const StudyCounts& counts, const LongStageOne& s, int o) {
  session.workspace.operatorIndex = o;
  workbench::infoLine(session, kInfoRow, kScreen);
  auto& screen = session.screen();
  for (int p = 1; p <= counts.parts; ++p) {
    const int row = kFirstPartRow - 1 + p;
    for (int t = 1; t <= counts.trials; ++t) {
      screen.printAt(row, 12 * t, std::string(kCellWidth, ' '));
      screen.printAt(row, 12 * t, workbench::trimTrailingBlanks(grid.cell(p, o, t)));
    }
    // The figures of another operator may have been wider (a "%" value).
    screen.printAt(row, kAverageColumn, std::string(kRangeColumn - kAverageColumn, ' '));
    screen.printAt(row, kAverageColumn, longPartFigure(s.M(p, o), s.dataMask, kRangeColumn - kAverageColumn - 1));
    screen.printAt(row, kRangeColumn, std::string(80 - kRangeColumn, ' '));
    screen.printAt(row, kRangeColumn, longPartFigure(s.R(p, o), s.dataMask, 80 - kRangeColumn));
  }
  screen.printAt(kAveragesRow, 2, std::string(78, ' '));
  screen.printAt(kAveragesRow, 2, "AVG. MEAS:");
  screen.printAt(kAveragesRow, 13, longFigure(s.XA(o), s.dataMask, 16));  // up to "AVG. RANGE:"
  screen.printAt(kAveragesRow, 30, "AVG. RANGE:");
  screen.printAt(kAveragesRow, 42, longFigure(s.RB(o), s.dataMask));
}

}  // namespace

console::KeyValue showLongDataTable(workbench::StudySession& session, const LongMeasurementGrid& grid,
                                    const StudyCounts& counts, const LongComputation& computation) {
  drawFrame(session, counts);
  int o = 1;
  for (;;) {
    drawOperator(session, grid, counts, computation.stageOne, o);
    const console::KeyValue key = workbench::getKey(session.con());
    if (key == std::string(1, console::key::kEsc) || key == "P" || key == "R") {
      // The table opens at operator A next time.
      session.workspace.operatorIndex = 1;
      return key;
    }
    const char code = console::extendedCode(key);
    if (code == console::key::kPgUp && o > 1) --o;
    if (code == console::key::kPgDn && o < counts.operators) ++o;
  }
}

}  // namespace longmethod
