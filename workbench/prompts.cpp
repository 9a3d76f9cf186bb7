#include "workbench/prompts.h"

#include <string>

#include "console/keys.h"
#include "workbench/box_drawing.h"
#include "workbench/field_editor.h"

namespace workbench {

void statusWord(console::Console& con, const ScreenColours& colours, Status status) {
  const int n = static_cast<int>(status);
  static const char* const kWords[] = {"ENTER DATA  ", "EDIT DATA   ", "SAVING      ",
                                       "INVALID DATA ", "RETRIEVE    ", "DELETE      ",
                                       "SAVE GAGE   ", "SAVE STUDY  "};
  auto& s = con.screen();
  colours.title(s);
  std::string word;
  if (n >= 1 && n <= 8) word = kWords[n - 1];
  if (n == 9) word = con.today();
  if (n == 10) word = std::string(11, ' ');
  s.printAt(2, 65, word);
  colours.normal(s);
}

void warningBox(console::Console& con, const ScreenColours& colours, int row, int column, Warning warning) {
  static const char* const kTexts[] = {"Any Data NOT Saved will be Lost.",
                                       "Data Will be Cleared From Memory.",
                                       "Study will be Cleared from Memory.",
                                       "All Data for this Study will be Deleted"};
  auto& s = con.screen();
  colours.box(s);
  const std::string inside = box::kVertical + std::string(41, ' ') + box::kVertical;
  s.printAt(row - 1, column - 1, box::line(box::kTopLeft, 41, box::kTopRight));
  s.printAt(row, column - 1, inside);
  s.printAt(row + 1, column - 1, inside);
  s.printAt(row + 2, column - 1, box::line(box::kBottomLeft, 41, box::kBottomRight));
  if (colours.shadows) {
    colours.shadow(s);
    s.printAt(row + 3, column, std::string(43, ' '));
    for (int r = row; r <= row + 2; ++r) s.printAt(r, column + 42, " ");
    colours.box(s);
  }
  s.printAt(row, column, kTexts[static_cast<std::size_t>(warning)]);
}

void confirmPrompt(console::Console& con, int row, int column) {
  con.screen().printAt(row + 1, column, "Confirm  Y(Yes)/N(No)");
}

bool askYesNo(console::Console& con) {
  for (;;) {
    auto k = getKey(con);
    if (k == "Y") return true;
    if (k == "N") return false;
  }
}

bool confirm(console::Console& con, const ScreenColours& colours, int row, int column, Warning warning,
             int cursorRow, int cursorColumn) {
  warningBox(con, colours, row, column, warning);
  confirmPrompt(con, row, column);
  if (cursorRow > 0) con.screen().locate(cursorRow, cursorColumn);
  return askYesNo(con);
}

void noticeBox(console::Console& con, const ScreenColours& colours, int column, Notice notice) {
  auto& s = con.screen();
  colours.box(s);
  const std::string inside = box::kVertical + std::string(41, ' ') + box::kVertical;
  s.printAt(16, column, box::line(box::kTopLeft, 41, box::kTopRight));
  s.printAt(17, column, inside);
  s.printAt(18, column, inside);
  s.printAt(19, column, box::line(box::kBottomLeft, 41, box::kBottomRight));
  if (colours.shadows) {
    colours.shadow(s);
    s.printAt(20, column + 1, std::string(43, ' '));
    for (int r = 17; r <= 19; ++r) s.printAt(r, column + 43, " ");
    colours.box(s);
  }
  static const char* const kTexts[] = {"No Gage in Memory. ", "No Study Data in Memory for Current Gage.",
                                       "No Study in Memory.  "};
  s.printAt(17, column + 1, kTexts[static_cast<std::size_t>(notice)]);
  s.printAt(18, column + 1, "                   Any Key to Continue...");
}

void showNotice(console::Console& con, const ScreenColours& colours, int column, Notice notice) {
  noticeBox(con, colours, column, notice);
  getKey(con);
}

void directoryFullNotice(console::Console& con, int& which) {
  auto& s = con.screen();
  clearArea(con, 18, 23, 2, 50);
  s.printAt(18, 3, which == 1 ? "No more parts can be added to directory."
                              : "No more studies can be added to directory.");
  s.printAt(19, 3, "Start new data disk, or sub directory.");
  s.printAt(20, 3, "<F10> to Continue");
  while (!console::isExtendedKey(getKey(con), console::key::kF10)) {
  }
  which = 0;
}

void bottomRowNotice(console::Console& con, const ScreenColours& colours, const std::string& text) {
  auto& s = con.screen();
  s.printAt(25, 1, text);
  getKey(con);
  colours.frame(s);
  s.printAt(25, 1, std::string(79, ' '));
  colours.normal(s);
}

void gageChangedNotice(console::Console& con, const ScreenColours& colours) {
  bottomRowNotice(con, colours, "Gage Changed by Another Program: Retrieve It Again.  Any Key");
}

void fieldKeyHelp(console::Console& con) {
  auto& s = con.screen();
  s.printAt(20, 28, "<Enter>  Next field");
  s.printAt(21, 28, std::string("<Ctrl> ") + box::kRightArrow + " Next field");
  s.printAt(22, 28, std::string("<Ctrl> ") + box::kLeftArrow + " Prev field");
}

void clearFieldKeyHelp(console::Console& con) { clearArea(con, 20, 22, 28, 19); }

void clearArea(console::Console& con, int firstRow, int lastRow, int column, int width) {
  for (int r = firstRow; r <= lastRow; ++r) con.screen().printAt(r, column, std::string(static_cast<std::size_t>(width), ' '));
}

}  // namespace workbench
