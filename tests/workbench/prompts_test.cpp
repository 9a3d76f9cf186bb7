#include "workbench/prompts.h"

#include <gtest/gtest.h>

#include "console/virtual_console.h"

namespace workbench {
namespace {

const console::Cell& at(console::VirtualConsole& con, int r, int c) { return con.cell(r, c); }

TEST(WarningBox, ColourModeDrawsBoxAndShadow) {
  console::VirtualConsole con;
  auto colours = screenColoursFor("C");
  colours.normal(con.screen());
  con.screen().clear();
  warningBox(con, colours, 15, 15, Warning::DataNotSaved);
  confirmPrompt(con, 15, 15);
  EXPECT_EQ(at(con, 14, 14).ch, 201);
  EXPECT_EQ(at(con, 14, 56).ch, 187);
  EXPECT_EQ(at(con, 17, 14).ch, 200);
  EXPECT_EQ(at(con, 17, 56).ch, 188);
  EXPECT_EQ(at(con, 15, 14).ch, 186);
  EXPECT_EQ(at(con, 14, 14), (console::Cell{201, 14, 4}));
  EXPECT_EQ(con.text(15, 15, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(con.text(16, 15, 21), "Confirm  Y(Yes)/N(No)");
  // Shadow: row 18 columns 15-57 and column 57 of rows 15-17, 7 on 0.
  for (int c = 15; c <= 57; ++c) EXPECT_EQ(at(con, 18, c), (console::Cell{' ', 7, 0})) << c;
  for (int r = 15; r <= 17; ++r) EXPECT_EQ(at(con, r, 57), (console::Cell{' ', 7, 0})) << r;
  EXPECT_EQ(at(con, 18, 14).bg, 9);
  EXPECT_EQ(at(con, 14, 57).bg, 9);
  // The colours stay those of the box.
  EXPECT_EQ(con.screen().foreground(), 14);
  EXPECT_EQ(con.screen().background(), 4);
}

TEST(WarningBox, NoShadowOutsideColourModeAndMonochromeKeepsColours) {
  console::VirtualConsole con;
  auto colours = screenColoursFor("M");
  colours.normal(con.screen());
  con.screen().clear();
  warningBox(con, colours, 15, 15, Warning::StudyDeleted);
  EXPECT_EQ(at(con, 14, 14), (console::Cell{201, 7, 0}));
  EXPECT_EQ(con.text(15, 15, 39), "All Data for this Study will be Deleted");
  EXPECT_EQ(at(con, 18, 15).ch, ' ');
}

TEST(NoticeBox, TextsAndShadow) {
  console::VirtualConsole con;
  auto colours = screenColoursFor("C");
  noticeBox(con, colours, 10, Notice::NoStudyData);
  EXPECT_EQ(at(con, 16, 10).ch, 201);
  EXPECT_EQ(at(con, 16, 52).ch, 187);
  EXPECT_EQ(at(con, 19, 52).ch, 188);
  EXPECT_EQ(con.text(17, 11, 41), "No Study Data in Memory for Current Gage.");
  EXPECT_EQ(con.text(18, 11, 41), "                   Any Key to Continue...");
  EXPECT_EQ(at(con, 20, 11), (console::Cell{' ', 7, 0}));
  EXPECT_EQ(at(con, 20, 53), (console::Cell{' ', 7, 0}));
  EXPECT_EQ(at(con, 17, 53), (console::Cell{' ', 7, 0}));
  EXPECT_EQ(at(con, 20, 10).fg, 7);  // untouched blank of the page
}

TEST(StatusWord, WordsAndDate) {
  console::VirtualConsole con;
  con.setToday("03-07-2027");
  const auto colours = screenColoursFor("");
  statusWord(con, colours, Status::InvalidData);
  EXPECT_EQ(con.text(2, 65, 13), "INVALID DATA ");
  EXPECT_EQ(at(con, 2, 65), (console::Cell{'I', 15, 0}));
  // The date and the blanks cover only their own width.
  statusWord(con, colours, Status::Today);
  EXPECT_EQ(con.text(2, 65, 13), "03-07-2027TA ");
  statusWord(con, colours, Status::Blank);
  EXPECT_EQ(con.text(2, 65, 13), std::string(11, ' ') + "A ");
  EXPECT_EQ(con.screen().foreground(), 15);
  EXPECT_EQ(con.screen().background(), 9);
}

TEST(DirectoryFullNotice, WaitsForF10) {
  console::VirtualConsole con("{Enter}x{F9}{F10}");
  int which = 2;
  directoryFullNotice(con, which);
  EXPECT_EQ(which, 0);
  EXPECT_TRUE(con.scriptUsedUp());
  EXPECT_EQ(con.rowTrimmed(18), "  No more studies can be added to directory.");
  EXPECT_EQ(con.rowTrimmed(19), "  Start new data disk, or sub directory.");
  EXPECT_EQ(con.rowTrimmed(20), "  <F10> to Continue");
}

TEST(FieldKeyHelp, ArrowsAreCodePageCharacters) {
  console::VirtualConsole con;
  fieldKeyHelp(con);
  EXPECT_EQ(con.rowTrimmed(20).substr(27), "<Enter>  Next field");
  EXPECT_EQ(con.rowTrimmed(21).substr(27), "<Ctrl> \x1a Next field");
  EXPECT_EQ(con.rowTrimmed(22).substr(27), "<Ctrl> \x1b Prev field");
}

}  // namespace
}  // namespace workbench
