#include "shortmethod/short_data_entry.h"

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace shortmethod {

namespace {

namespace key = console::key;
using workbench::StudySession;

constexpr int kScreen = 3;
constexpr int kInfoRow = 17;
constexpr int kNoticeColumn = 10;
// Ctrl+Left, Ctrl+Right, Up, Down, PgUp, PgDn, F5, F9.
constexpr std::string_view kExitKeys = "stHPIQ?C";

int cellRow(int part) { return 4 + part; }
int cellColumn(int op) { return 12 * op; }

// A cell as the screen shows and edits it: trailing blanks removed, at most
// the cell width.
std::string shownText(const std::string& cell) {
  return workbench::trimTrailingBlanks(cell).substr(0, kCellWidth);
}

void drawScreen(StudySession& session, const ShortMeasurementGrid& grid, const ShortCounts& counts) {
  auto& s = session.screen();
  workbench::Workspace& w = session.workspace;
  workbench::screenFrame(session, kScreen, session.mode, w.gageStatus);
  w.operatorIndex = 1;
  w.part = 1;
  workbench::infoLine(session, kInfoRow, kScreen);
  s.printAt(4, 2, "PART");
  for (int o = 1; o <= counts.operators; ++o)
    s.printAt(4, cellColumn(o), std::string("OPER ") + static_cast<char>('A' + o - 1));
  for (int p = 1; p <= counts.parts; ++p) {
    s.printAt(cellRow(p), 2, workbench::numberText(static_cast<float>(p)));
    for (int o = 1; o <= counts.operators; ++o)
      s.printAt(cellRow(p), cellColumn(o),
                workbench::padToWidth(shownText(grid.cell(p, o)), static_cast<int>(kCellWidth)));
  }
  workbench::statusWord(session.con(), session.colours,
                        w.dataLoaded ? workbench::Status::EditData : workbench::Status::EnterData);
  s.locate(cellRow(1), cellColumn(1));
}

// F9: the grid is emptied after a Y; the file is not touched.
void clearData(StudySession& session, ShortMethod& method) {
  workbench::warningBox(session.con(), session.colours, 19, 3, 1);
  workbench::confirmPrompt(session.con(), 19, 3);
  if (workbench::askYesNo(session.con())) method.clearMeasurements(session);
}

}  // namespace

void shortDataEntry(StudySession& session, ShortMethod& method) {
  auto& con = session.con();
  workbench::Workspace& w = session.workspace;
  if (w.studyNumber == 0) {
    workbench::noticeBox(con, session.colours, kNoticeColumn, 4);
    workbench::getKey(con);
    return;
  }
  session.screenNumber = kScreen;
  const ShortCounts counts = shortCounts(session);
  ShortMeasurementGrid& grid = method.grid;
  int op = 1;
  int part = 1;
  drawScreen(session, grid, counts);
  for (;;) {
    w.operatorIndex = op;
    w.part = part;
    workbench::infoLine(session, kInfoRow, kScreen);
    const workbench::FieldResult r = workbench::fieldEditor(con, cellRow(part), cellColumn(op),
                                                            shownText(grid.cell(part, op)),
                                                            static_cast<int>(kCellWidth), kExitKeys, 'N');
    grid.cell(part, op) = r.text;
    if (r.key == std::string(1, key::kEsc)) {
      session.colours.normal(session.screen());
      session.screen().clear();
      return;
    }
    switch (console::extendedCode(r.key)) {
      case key::kUp:
      case key::kCtrlLeft:
        // Up the column, then to the foot of the previous operator's column.
        if (part > 1) {
          --part;
        } else if (op > 1) {
          --op;
          part = counts.parts;
        }
        break;
      case key::kPgUp:
      case key::kPgDn:
        break;
      case key::kF5:
        workbench::saveStudyData(session);
        break;
      case key::kF9:
        clearData(session, method);
        op = part = 1;
        drawScreen(session, grid, counts);
        break;
      default:  // Enter, Down, Ctrl+Right: down the column, then to the top of the next
        if (part < counts.parts) {
          ++part;
        } else if (op < counts.operators) {
          ++op;
          part = 1;
        }
        break;
    }
  }
}

}  // namespace shortmethod
