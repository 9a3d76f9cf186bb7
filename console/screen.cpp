#include "console/screen.h"

#include <algorithm>

namespace console {

Screen::Screen() { dirty_.set(); }

void Screen::setColour(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 15;
}

void Screen::clear() {
  Cell blank{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
  for (auto& row : cells_) row.fill(blank);
  dirty_.set();
  row_ = col_ = 1;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols + 1);
}

void Screen::print(std::string_view text) {
  auto& line = cells_[row_ - 1];
  for (unsigned char ch : text) {
    if (col_ > kCols) break;
    line[col_ - 1] = Cell{ch, static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
    ++col_;
  }
  dirty_.set(row_ - 1);
}

void Screen::setCursorVisible(bool on) { cursorVisible_ = on; }

void Screen::setCursorShape(int top, int bottom) {
  cursorTop_ = top;
  cursorBottom_ = bottom;
}

const Cell& Screen::at(int row, int col) const { return cells_.at(row - 1).at(col - 1); }

std::string Screen::rowText(int row) const {
  std::string out;
  out.reserve(kCols);
  for (const Cell& c : cells_.at(row - 1)) out.push_back(static_cast<char>(c.ch));
  return out;
}

}  // namespace console
