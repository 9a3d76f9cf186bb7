#include "methodkit/grid_entry.h"

#include <algorithm>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace methodkit {

namespace {

namespace key = console::key;
using workbench::StudySession;

// A cell as the screen shows and edits it: trailing blanks removed, at most
// the cell width.
std::string shownText(const std::string& cell, int width) {
  return workbench::trimTrailingBlanks(cell).substr(0, static_cast<std::size_t>(width));
}

void drawScreen(StudySession& session, GridEntry& grid, int page) {
  const GridLayout& l = grid.layout();
  auto& s = session.screen();
  workbench::Workspace& w = session.workspace;
  workbench::screenFrame(session, l.screen, session.mode, w.gageStatus);
  const GridCell first{page, l.firstRow, 1};
  grid.showPosition(first);
  workbench::infoLine(session, l.infoRow, l.screen);
  grid.drawLabels(session, page);
  for (int c = 1; c <= grid.columns(); ++c)
    for (int r = l.firstRow; r <= grid.lastRow(c); ++r) {
      const GridCell at{page, r, c};
      const GridPlace p = grid.place(at);
      const int width = typedWidth(l);
      s.printAt(p.row, p.column, workbench::padToWidth(shownText(grid.cell(at), width), width));
    }
  workbench::statusWord(session.con(), session.colours,
                        w.dataLoaded ? workbench::Status::EditData : workbench::Status::EnterData);
  const GridPlace p = grid.place(first);
  s.locate(p.row, p.column);
}

// Down the column, then to the top of the next; nothing at the last cell.
void next(const GridEntry& grid, GridCell& at) {
  if (at.row < grid.lastRow(at.column)) {
    ++at.row;
  } else if (at.column < grid.columns() && grid.lastRow(at.column + 1) >= grid.layout().firstRow) {
    ++at.column;
    at.row = grid.layout().firstRow;
  }
}

void previous(const GridEntry& grid, GridCell& at) {
  if (at.row > grid.layout().firstRow) {
    --at.row;
  } else if (at.column > 1) {
    --at.column;
    at.row = grid.lastRow(at.column);
  }
}

bool refused(const GridLayout& l, const std::string& typed) {
  return l.numbersOnly && !blankText(typed) && !workbench::isNumberText(typed);
}

void bottomRow(StudySession& session, const std::string& text) {
  auto& s = session.screen();
  if (text.empty()) session.colours.frame(s);
  s.printAt(25, 1, (text + std::string(79, ' ')).substr(0, 79));
  session.colours.normal(s);
}

}  // namespace

std::string notANumberNotice(std::string_view typed) {
  return "\"" + std::string(typed) + "\" is not a number: digits, one decimal point and a leading sign only";
}

int typedWidth(const GridLayout& layout) {
  return layout.cellType == GridCellType::Mark ? std::min(layout.cellWidth, kMarkWidth) : layout.cellWidth;
}

GridPlace GridEntry::place(const GridCell& at) const {
  const GridLayout& l = layout();
  return {l.rowOrigin + at.row, l.columnStep * at.column};
}

void gridDataEntry(StudySession& session, GridEntry& grid) {
  if (!workbench::inMemory(session, 10, {workbench::Needs::Study})) return;
  const GridLayout& l = grid.layout();
  session.screenNumber = l.screen;
  GridCell at{1, l.firstRow, 1};
  drawScreen(session, grid, at.page);
  bool noticeShown = false;
  for (;;) {
    grid.showPosition(at);
    workbench::infoLine(session, l.infoRow, l.screen);
    const GridPlace p = grid.place(at);
    std::string& cell = grid.cell(at);
    const int width = typedWidth(l);
    const workbench::FieldResult r = workbench::fieldEditor(
        session.con(), p.row, p.column, shownText(cell, width), width, l.exitKeys,
        l.cellType == GridCellType::Mark ? workbench::FieldType::Mark : workbench::FieldType::Numeric);
    if (noticeShown) {
      bottomRow(session, {});
      noticeShown = false;
    }
    if (refused(l, r.text)) {
      // The cell keeps what it held; the key's move, save or clear waits
      // for a number.
      bottomRow(session, notANumberNotice(workbench::trimTrailingBlanks(r.text)));
      noticeShown = true;
      if (!console::isEsc(r.key)) continue;
      bottomRow(session, {});
    } else {
      cell = r.text;
    }
    if (console::isEsc(r.key)) {
      session.colours.normal(session.screen());
      session.screen().clear();
      return;
    }
    if (const std::optional<GridCell> to = grid.turn(console::extendedCode(r.key), at)) {
      const bool otherPage = to->page != at.page;
      at = *to;
      if (otherPage) drawScreen(session, grid, at.page);
      continue;
    }
    switch (console::extendedCode(r.key)) {
      case key::kUp:
      case key::kCtrlLeft:
        previous(grid, at);
        break;
      case key::kPgUp:
        if (at.page > 1) {
          at = {at.page - 1, l.firstRow, 1};
          drawScreen(session, grid, at.page);
        }
        break;
      case key::kPgDn:
        if (at.page < grid.pages()) {
          at = {at.page + 1, l.firstRow, 1};
          drawScreen(session, grid, at.page);
        }
        break;
      case key::kF5:
        workbench::saveStudyData(session);
        break;
      case key::kF9:
        // The warning box and its shadow end at column 45, one short of the
        // key help's last column: the help goes while the box is up, and the
        // whole screen is drawn again after it.
        workbench::clearFieldKeyHelp(session.con());
        if (workbench::confirm(session.con(), session.colours, 19, 3, workbench::Warning::DataNotSaved))
          grid.clear();
        at = {at.page, l.clearedRow, 1};
        drawScreen(session, grid, at.page);
        break;
      default:  // Enter, Down, Ctrl+Right
        next(grid, at);
        break;
    }
  }
}

}  // namespace methodkit
