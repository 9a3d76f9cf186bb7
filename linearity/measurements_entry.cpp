#include "linearity/measurements_entry.h"

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace linearity {

namespace {

namespace key = console::key;
using workbench::StudySession;

constexpr int kScreen = 3;
constexpr int kInfoRow = 20;
constexpr const char* kTrialsLabel = "TRIALS";
constexpr int kTrialsLabelRow = 8;

int cellRow(int row) { return 6 + row; }
int cellColumn(int part) { return 11 * part; }

std::string shownText(const std::string& cell) {
  return workbench::trimTrailingBlanks(cell).substr(0, kCellWidth);
}

void drawScreen(StudySession& session, const LinearityGrid& grid, const LinearityCounts& counts) {
  auto& s = session.screen();
  workbench::Workspace& w = session.workspace;
  workbench::screenFrame(session, kScreen, session.mode, w.gageStatus);
  s.printAt(4, 4, "PART");
  for (int p = 1; p <= counts.parts; ++p) s.printAt(4, cellColumn(p), std::to_string(p % 10));
  s.printAt(6, 2, "MASTER");
  for (int t = 1; t <= counts.trials; ++t) s.printAt(cellRow(t), 4, workbench::formatMask(t, "##"));
  for (int i = 0; kTrialsLabel[i] != '\0'; ++i) s.printAt(kTrialsLabelRow + i, 2, std::string(1, kTrialsLabel[i]));
  for (int p = 1; p <= counts.parts; ++p)
    for (int r = kMasterRow; r <= counts.trials; ++r)
      s.printAt(cellRow(r), cellColumn(p), workbench::padToWidth(shownText(grid.cell(r, p)), static_cast<int>(kCellWidth)));
  workbench::statusWord(session.con(), session.colours, w.dataLoaded ? workbench::Status::EditData : workbench::Status::EnterData);
}

// Down a part's column, then to the master of the next part.
void nextCell(int& row, int& part, const LinearityCounts& counts) {
  if (row < counts.trials) {
    ++row;
  } else if (part < counts.parts) {
    row = kMasterRow;
    ++part;
  }
}

void previousCell(int& row, int& part, const LinearityCounts& counts) {
  if (row > kMasterRow) {
    --row;
  } else if (part > 1) {
    --part;
    row = counts.trials;
  }
}

}  // namespace

void measurementsEntry(StudySession& session, LinearityMethod& method) {
  auto& con = session.con();
  workbench::Workspace& w = session.workspace;
  if (w.studyNumber == 0) {
    workbench::noticeBox(con, session.colours, 10, 4);
    workbench::getKey(con);
    return;
  }
  session.screenNumber = kScreen;
  const LinearityCounts counts = studyCounts(session);
  LinearityGrid& grid = method.grid;
  int row = kMasterRow;
  int part = 1;
  drawScreen(session, grid, counts);
  for (;;) {
    w.trial = row;
    w.part = part;
    workbench::infoLine(session, kInfoRow, kScreen);
    const workbench::FieldResult r = workbench::fieldEditor(
        con, cellRow(row), cellColumn(part), shownText(grid.cell(row, part)), static_cast<int>(kCellWidth),
        "stHP?C", 'N');
    grid.cell(row, part) = r.text;
    if (r.key == std::string(1, key::kEsc)) {
      session.colours.normal(session.screen());
      session.screen().clear();
      return;
    }
    switch (console::extendedCode(r.key)) {
      case key::kUp:
      case key::kCtrlLeft:
        previousCell(row, part, counts);
        break;
      case key::kF5:
        workbench::saveStudyData(session);
        break;
      case key::kF9:
        workbench::warningBox(con, session.colours, 19, 3, 1);
        workbench::confirmPrompt(con, 19, 3);
        if (workbench::askYesNo(con)) grid.clear();
        drawScreen(session, grid, counts);
        row = 1;
        part = 1;
        break;
      default:  // Enter, Down, Ctrl+Right
        nextCell(row, part, counts);
        break;
    }
  }
}

}  // namespace linearity
