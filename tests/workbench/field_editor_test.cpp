#include "workbench/field_editor.h"

#include <gtest/gtest.h>

#include "console/virtual_console.h"

namespace workbench {
namespace {

std::string fill(int n) { return std::string(static_cast<std::size_t>(n), kFillChar); }

struct EditCase {
  const char* name;
  const char* text;
  int width;
  FieldType type;
  const char* script;
  const char* expectText;
  console::KeyValue expectKey;
  const char* expectShown;  // the field on screen afterwards, fill characters as '#'
};

const console::KeyValue kEnter = "\r";
const console::KeyValue kEsc = "\x1b";

TEST(FieldEditor, EditingRules) {
  const EditCase cases[] = {
      {"fifth char of width 4 ignored", "", 4, FieldType::Character, "abcde{Enter}", "ABCD", kEnter, "ABCD"},
      {"overwrite after Home", "12.5", 4, FieldType::Numeric, "{Home}3{Enter}", "32.5", kEnter, "32.5"},
      {"Ins at end of full field", "12.5", 4, FieldType::Numeric, "{End}{Ins}{Enter}", "12.5", kEnter, "12.5"},
      {"Ins at end with room", "12.5", 8, FieldType::Numeric, "{End}{Ins}{Enter}", "12.5 ", kEnter, "12.5 ###"},
      {"Backspace at 0, Del at end", "AB", 4, FieldType::Character, "{Backspace}{End}{Del}{Enter}", "AB", kEnter, "AB##"},
      {"Backspace removes before cursor", "ABC", 4, FieldType::Character, "{End}{Backspace}{Enter}", "AB", kEnter, "AB##"},
      {"Del removes at cursor", "ABC", 4, FieldType::Character, "{Right}{Del}{Enter}", "AC", kEnter, "AC##"},
      {"Ins makes room then overwrite", "AC", 4, FieldType::Character, "{Right}{Ins}b{Enter}", "ABC", kEnter, "ABC#"},
      {"lower case in comes back upper", "abc", 4, FieldType::Character, "{Enter}", "ABC", kEnter, "abc#"},
      {"N field drops letters and blanks", "", 8, FieldType::Numeric, "1a 2-+.x{Enter}", "12-+.", kEnter, "12-+.###"},
      {"M field takes letters, digits and minus", "", 3, FieldType::Mark, "n .+g{Enter}", "NG", kEnter, "NG#"},
      {"M field upper-cases as typed", "", 3, FieldType::Mark, "o{Down}", "O", console::extendedKey('P'), "O##"},
      {"type None takes nothing", "", 4, FieldType::None, "12{Enter}", "", kEnter, "####"},
      {"PgUp not an exit key", "", 4, FieldType::Character, "{PgUp}a{Down}", "A", console::extendedKey('P'), "A###"},
      {"Esc returns typed text", "", 4, FieldType::Character, "xy{Esc}", "XY", kEsc, "XY##"},
      {"Ctrl+Right exits", "A", 4, FieldType::Character, "{CtrlRight}", "A", console::extendedKey('t'), "A###"},
  };
  for (const auto& c : cases) {
    console::VirtualConsole con(c.script);
    auto r = fieldEditor(con, 4, 25, c.text, c.width, "stHP", c.type);
    EXPECT_EQ(r.text, c.expectText) << c.name;
    EXPECT_EQ(r.key, c.expectKey) << c.name;
    std::string shown = con.text(4, 25, c.width);
    for (char& ch : shown)
      if (ch == kFillChar) ch = '#';
    EXPECT_EQ(shown, c.expectShown) << c.name;
    EXPECT_TRUE(con.scriptUsedUp()) << c.name;
  }
}

TEST(FieldEditor, EditingKeysActEvenWhenListedAsExitKeys) {
  console::VirtualConsole con("{End}{Left}{Del}{Home}{Ins}{Right}{PgUp}");
  auto r = fieldEditor(con, 4, 25, "ABC", 4, "KMGOSRI", FieldType::Character);
  EXPECT_EQ(r.text, " AB");
  EXPECT_EQ(r.key, console::extendedKey('I'));
}

TEST(FieldEditor, CursorStandsOnTheNextPosition) {
  console::VirtualConsole con("{Home}3");
  EXPECT_THROW(fieldEditor(con, 4, 25, "12.5", 4, "", FieldType::Numeric), console::ScriptEnded);
  EXPECT_EQ(con.screen().cursorRow(), 4);
  EXPECT_EQ(con.screen().cursorCol(), 26);  // on the 2 of 32.5
  EXPECT_EQ(con.text(4, 25, 4), "32.5");
}

// Key handling on its own, without a screen: what each key does to the
// state and what it reports, so that only the changed part is drawn.
TEST(FieldKeyHandling, OutcomeTextAndCursorOfOneKey) {
  using O = FieldKeyOutcome;
  struct Case {
    const char* text;
    int offset;
    console::KeyValue key;
    O outcome;
    const char* after;
    int offsetAfter;
  };
  const Case cases[] = {
      {"AB", 0, console::extendedKey('K'), O::Ignored, "AB", 0},  // Left at the start
      {"AB", 2, console::extendedKey('K'), O::Moved, "AB", 1},
      {"AB", 1, console::extendedKey('O'), O::Moved, "AB", 2},
      {"AB", 0, "x", O::Typed, "XB", 1},                       // overwrite inside
      {"AB", 2, "c", O::Typed, "ABC", 3},                      // append at the end
      {"ABCD", 4, "e", O::Ignored, "ABCD", 4},                 // full field
      {"AB", 1, console::extendedKey('S'), O::Changed, "A", 1},  // Del
      {"AB", 1, console::extendedKey('R'), O::Changed, "A B", 1},
      {"AB", 1, "\b", O::Changed, "B", 0},                    // Backspace
      {"AB", 1, console::extendedKey('I'), O::Ignored, "AB", 1},  // PgUp, not an exit key
      {"AB", 1, console::extendedKey('t'), O::Ended, "AB", 1},
      {"AB", 1, kEsc, O::Ended, "AB", 1},
  };
  for (const Case& c : cases) {
    FieldEdit edit{c.text, 4, "stHP", FieldType::Character, c.offset};
    EXPECT_EQ(handleFieldKey(edit, c.key), c.outcome) << c.text << " at " << c.offset;
    EXPECT_EQ(edit.text, c.after) << c.text << " at " << c.offset;
    EXPECT_EQ(edit.offset, c.offsetAfter) << c.text << " at " << c.offset;
  }
}

TEST(FieldEditor, TrailingBlanksOption) {
  console::VirtualConsole con("XX{Enter}");
  con.screen().printAt(1, 1, "..........");
  fieldEditor(con, 1, 1, "", 4, "", FieldType::Character, {.trailingBlanks = true});
  EXPECT_EQ(con.text(1, 1, 7), "XX" + fill(2) + "  .");
}

TEST(GetKey, UpperCasesCodesToo) {
  console::VirtualConsole con("a{CtrlRight}{CtrlLeft}{F1}");
  EXPECT_EQ(getKey(con), "A");
  EXPECT_EQ(getKey(con), console::extendedKey('T'));
  EXPECT_EQ(getKey(con), console::extendedKey('S'));
  EXPECT_EQ(getKey(con), console::extendedKey(';'));
}

TEST(PadToWidth, FillsWithFillChar) {
  EXPECT_EQ(padToWidth("AB", 5), "AB" + fill(3));
  EXPECT_EQ(padToWidth("ABCDE", 5), "ABCDE");
}

}  // namespace
}  // namespace workbench
