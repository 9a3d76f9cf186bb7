#pragma once
// A measurement grid's data entry screen (screen 3 unless the layout names
// another), its cell columns, rows and cell order given as data, each cell
// placed by the layout or by the grid's own placement: the cursor moves down
// a column of the grid,
// then to the top of the next column; PgUp and PgDn turn the pages of a
// grid that has them (the long method's trials); F5 saves the measurements
// through the framework's saveStudyData, F9 empties them after a confirm.

#include <optional>
#include <string>
#include <string_view>

#include "workbench/study_session.h"

namespace methodkit {

// Where a cell stands: its page (1 for a grid without pages), its grid row
// and its grid column.
struct GridCell {
  int page = 1;
  int row = 1;
  int column = 1;
};

// Where a cell stands on the screen.
struct GridPlace {
  int row = 0;
  int column = 0;
};

// What the cells of a grid take: readings (the characters of a number, as
// wide as the layout's cellWidth), or marks of one to kMarkWidth letters or
// digits, upper-cased as they are typed (grading marks such as G / NG, or a
// whole-number grade with its minus sign).
enum class GridCellType { Reading, Mark };
inline constexpr int kMarkWidth = 3;

struct GridLayout {
  int infoRow = 17;         // the InfoLine
  int firstRow = 1;         // the grid row the cursor starts on (0: a master row first)
  int rowOrigin = 4;        // grid row r stands on screen row rowOrigin + r
  int columnStep = 18;      // grid column c stands on screen column columnStep x c
  int cellWidth = 8;
  int clearedRow = 1;       // the row the cursor stands on after F9
  // The extended keys that end the edit of a cell.
  std::string_view exitKeys;
  int screen = 3;           // the screen number the entry is drawn as
  GridCellType cellType = GridCellType::Reading;
  // Readings that are numbers only: a cell left with "1-3", "0..1" or "-"
  // keeps what it held and the bottom row says why.
  bool numbersOnly = false;
};

// The bottom row's words for a refused reading.
std::string notANumberNotice(std::string_view typed);

// The width a cell of the layout is shown and typed in: cellWidth, and at
// most kMarkWidth for marks.
int typedWidth(const GridLayout& layout);

// What the grid entry asks of its method: the extent of the grid, its
// cells, what else the screen shows, and the InfoLine's position.
class GridEntry {
 public:
  virtual ~GridEntry() = default;
  virtual const GridLayout& layout() const = 0;
  virtual int rows() const = 0;  // the last grid row
  virtual int columns() const = 0;
  // The last grid row of a column the grid offers (rows() unless the grid
  // offers fewer cells than its rectangle); a column offering none is
  // after the last the cursor reaches.
  virtual int lastRow(int /*column*/) const { return rows(); }
  virtual int pages() const { return 1; }
  virtual std::string& cell(const GridCell& at) = 0;
  // Where a cell stands: grid row r on screen row rowOrigin + r, grid column
  // c on screen column columnStep x c. A grid whose cells do not stand in
  // such rows and columns places them itself.
  virtual GridPlace place(const GridCell& at) const;
  // The headings and row labels of a page, drawn after the frame.
  virtual void drawLabels(workbench::StudySession& session, int page) = 0;
  // Records the cell as where the operator stands, for the InfoLine.
  virtual void showPosition(const GridCell& at) = 0;
  // F9 answered Y.
  virtual void clear() = 0;
  // An exit key that turns the grid the method's own way (PgUp and PgDn
  // included): the cell to go to, its page drawn when it is another one;
  // nullopt leaves the key to the grid.
  virtual std::optional<GridCell> turn(char /*extendedCode*/, const GridCell& /*at*/) { return std::nullopt; }
};

// The screen, from the OptionMenu (F3) or the study detail (F7). Without a
// study in memory it shows "No Study in Memory.  " and returns after any
// key. Returns on Esc with the screen cleared; the grid keeps what was typed.
void gridDataEntry(workbench::StudySession& session, GridEntry& grid);

}  // namespace methodkit
