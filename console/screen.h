#pragma once
// The 80 x 25 text page every program draws on. Cells hold code page 437
// bytes and a colour pair from the 16-colour palette; rows and columns count
// from 1 as on the operator's screen. Back ends (the terminal, the virtual
// screen of the tests) present this page; drawing code never sees them.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = 7;
  unsigned char bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen();

  void setColour(int fg, int bg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Blanks the whole page in the current colours; the cursor goes to 1,1.
  void clear();
  void locate(int row, int col);
  // Writes at the cursor in the current colours and moves the cursor on.
  // Text past column 80 is dropped: no program relies on wrapping.
  void print(std::string_view text);
  void printAt(int row, int col, std::string_view text) {
    locate(row, col);
    print(text);
  }

  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  void setCursorVisible(bool on);
  bool cursorVisible() const { return cursorVisible_; }
  // Scan lines of the hardware cursor; 0..13 is the full block.
  void setCursorShape(int top, int bottom);
  int cursorTop() const { return cursorTop_; }
  int cursorBottom() const { return cursorBottom_; }

  const Cell& at(int row, int col) const;
  // The 80 bytes of a row, exactly as stored.
  std::string rowText(int row) const;

  // Rows written since the back end last presented them.
  const std::bitset<kRows>& dirtyRows() const { return dirty_; }
  void markPresented() { dirty_.reset(); }
  void markAllDirty() { dirty_.set(); }

 private:
  std::array<std::array<Cell, kCols>, kRows> cells_{};
  std::bitset<kRows> dirty_;
  int fg_ = 7, bg_ = 0;
  int row_ = 1, col_ = 1;
  bool cursorVisible_ = true;
  int cursorTop_ = 0, cursorBottom_ = 13;
};

}  // namespace console
