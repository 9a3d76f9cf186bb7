#include "console/screen.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/virtual_console.h"

namespace console {
namespace {

TEST(Screen, PrintWritesInCurrentColoursAndClipsAtColumn80) {
  Screen s;
  s.setColour(15, 9);
  s.clear();
  s.setColour(10, 0);
  s.printAt(3, 78, "ABCDE");
  EXPECT_EQ(s.rowText(3).substr(77), "ABC");
  EXPECT_EQ(s.at(3, 78), (Cell{'A', 10, 0}));
  EXPECT_EQ(s.at(3, 77), (Cell{' ', 15, 9}));
  EXPECT_EQ(s.cursorCol(), 81);
}

TEST(Screen, ClearFillsWithBlanksInCurrentColours) {
  Screen s;
  s.printAt(1, 1, "X");
  s.setColour(7, 4);
  s.clear();
  EXPECT_EQ(s.at(25, 80), (Cell{' ', 7, 4}));
  EXPECT_EQ(s.at(1, 1), (Cell{' ', 7, 4}));
  EXPECT_EQ(s.cursorRow(), 1);
}

TEST(Screen, RowBytesAreKeptAsCodePage437) {
  Screen s;
  s.printAt(1, 1, "\xC9\xCD\xBB\xFE");
  EXPECT_EQ(s.at(1, 1).ch, 201);
  EXPECT_EQ(s.at(1, 4).ch, 254);
}

TEST(KeyScript, NamesAndLiteralsBecomeKeyValues) {
  auto keys = parseKeyScript("{F2}a{{{CtrlRight}{Enter}");
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0], std::string("\0<", 2));
  EXPECT_EQ(keys[1], "a");
  EXPECT_EQ(keys[2], "{");
  EXPECT_EQ(keys[3], std::string("\0t", 2));
  EXPECT_EQ(keys[4], "\r");
  EXPECT_THROW(parseKeyScript("{Nope}"), std::invalid_argument);
}

TEST(VirtualConsole, ReadingPastTheScriptEndsTheRun) {
  VirtualConsole con("{Esc}");
  EXPECT_TRUE(con.keyWaiting());
  EXPECT_EQ(con.readKey(), "\x1b");
  EXPECT_FALSE(con.keyWaiting());
  EXPECT_THROW(con.readKey(), ScriptEnded);
}

}  // namespace
}  // namespace console
