#include "longmethod/long_data_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "long_screen_rig.h"
#include "workbench/numbers.h"
#include "workbench/gage_operations.h"

namespace longmethod {
namespace {

using longtest::LongRig;
using longtest::rowOf;

void enter(workbench::StudySession& s) { longDataEntry(s, dynamic_cast<LongMethod&>(s.method)); }

// The InfoLine from column 35 and the cursor, where the screen waits for a key.
struct Position {
  std::string info;
  int row, column;
};

Position positionOf(const LongRig& rig) {
  const auto& s = rig.p.con.screen();
  return {rig.text(17, 35, 41), s.cursorRow(), s.cursorCol()};
}

TEST(LongDataEntry, ScreenLayout) {
  LongRig rig(3, 2, 2);
  rig.fill({{{"12.5    ", "12.6"}, {"DELETED", "DELETED"}}});
  rig.method.grid.deletePart(2, {3, 2, 2});
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 9, 22), "LONG METHOD DATA ENTRY");
  EXPECT_EQ(rig.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.text(4, 1, 60), rowOf({{2, "PART"}, {18, "OPER A"}, {36, "OPER B"}, {54, "OPER C"}}, 60));
  // A file cell "12.5" with four blanks shows four fill characters.
  EXPECT_EQ(rig.shown(5, 1, 62), rowOf({{2, " 1"}, {18, "12.5####"}, {36, "########"}, {54, "########"}}, 62));
  EXPECT_EQ(rig.shown(6, 1, 62), rowOf({{2, " 2"}, {18, "DELETED#"}, {36, "DELETED#"}, {54, "DELETED#"}}, 62));
  EXPECT_EQ(rig.text(17, 1, 80),
            rowOf({{2, "GAGE #: G-100"}, {35, "STUDY #: 1    TRIAL: 1  OPER: A  PART:  1"}, {80, "\xBA"}}, 80));
  EXPECT_EQ(rig.p.con.cell(17, 2).fg, 10);
  EXPECT_EQ(rig.text(19, 2, 21), "<F5> Save            ");
  EXPECT_EQ(rig.text(20, 2, 15), "<F9> Clear Data");
  EXPECT_EQ(rig.text(20, 56, 17), "<PgUp> Prev Trial");
  EXPECT_EQ(rig.text(21, 56, 17), "<PgDn> Next Trial");
  EXPECT_EQ(rig.text(20, 28, 19), "<Enter>  Next field");
  EXPECT_EQ(rig.text(23, 2, 12), "<Esc>  Exit ");
  EXPECT_EQ(positionOf(rig).row, 5);
  EXPECT_EQ(positionOf(rig).column, 18);

  // Trial 2 of the same grid; a study whose data were saved says EDIT DATA.
  rig.session.workspace.dataLoaded = true;
  ASSERT_FALSE(rig.run("{PgDn}", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
  EXPECT_EQ(rig.shown(5, 18, 8), "12.6####");
}

TEST(LongDataEntry, DeletedPartCountsAgainOnceItsFirstCellHoldsANumber) {
  LongRig rig(2, 2, 2);
  rig.method.grid.deletePart(2, {2, 2, 2});
  ASSERT_TRUE(rig.run("{Down}5{Esc}", enter));
  const LongMeasurementGrid& g = rig.method.grid;
  EXPECT_EQ(g.cell(2, 1, 1), "5ELETED");  // typing overwrites
  EXPECT_FALSE(g.partDeleted(2));
  EXPECT_EQ(workbench::valueOf(g.cell(2, 1, 1)), 5.0);
  EXPECT_EQ(g.cell(2, 2, 1), "DELETED");
  EXPECT_EQ(g.cell(2, 1, 2), "DELETED");
}

// Where the cursor goes in a study of 3 operators, 3 parts and 3 trials.
TEST(LongDataEntry, CellOrderThreeByThree) {
  const struct {
    const char* script;
    const char* info;
    int row, column;
  } cases[] = {
      {"", "TRIAL: 1  OPER: A  PART:  1", 5, 18},
      {"{Enter}{Down}", "TRIAL: 1  OPER: A  PART:  3", 7, 18},
      {"{Enter}{Down}{CtrlRight}", "TRIAL: 1  OPER: B  PART:  1", 5, 36},
      {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", "TRIAL: 1  OPER: C  PART:  1", 5, 54},
      {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", "TRIAL: 1  OPER: C  PART:  3", 7, 54},
      {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Down}", "TRIAL: 1  OPER: C  PART:  3", 7, 54},
      {"{Enter}{Enter}{Enter}{Up}", "TRIAL: 1  OPER: A  PART:  3", 7, 18},
      {"{Enter}{Enter}{Enter}{CtrlLeft}{CtrlLeft}", "TRIAL: 1  OPER: A  PART:  2", 6, 18},
      {"{Up}{CtrlLeft}", "TRIAL: 1  OPER: A  PART:  1", 5, 18},
      {"{Enter}{Enter}{Enter}{PgDn}", "TRIAL: 2  OPER: A  PART:  1", 5, 18},
      {"{PgDn}{PgDn}{Enter}{PgDn}", "TRIAL: 3  OPER: A  PART:  2", 6, 18},
      {"{Enter}{PgUp}", "TRIAL: 1  OPER: A  PART:  2", 6, 18},
      {"{PgDn}{Enter}{Enter}{Enter}{PgUp}", "TRIAL: 1  OPER: A  PART:  1", 5, 18},
  };
  for (const auto& c : cases) {
    LongRig rig(3, 3, 3);
    ASSERT_FALSE(rig.run(c.script, enter)) << c.script;
    const Position at = positionOf(rig);
    EXPECT_EQ(at.info, std::string("STUDY #: 1    ") + c.info) << c.script;
    EXPECT_EQ(at.row, c.row) << c.script;
    EXPECT_EQ(at.column, c.column) << c.script;
  }
}

TEST(LongDataEntry, ReadingsFillPartsThenOperatorsOfTheTrialShown) {
  LongRig rig(3, 3, 3);
  ASSERT_FALSE(rig.run("1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}7{Enter}8{Enter}9{Enter}0"
                       "{PgDn}21{Enter}22{CtrlRight}{PgDn}31{PgUp}",
                       enter));
  const LongMeasurementGrid& g = rig.method.grid;
  const char* trialOne[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "0"}};
  for (int o = 1; o <= 3; ++o)
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(g.cell(p, o, 1), trialOne[o - 1][p - 1]) << o << "," << p;
  EXPECT_EQ(g.cell(1, 1, 2), "21");
  EXPECT_EQ(g.cell(2, 1, 2), "22");
  EXPECT_EQ(g.cell(1, 1, 3), "31");
  // Back on trial 2 after PgUp.
  EXPECT_EQ(rig.shown(5, 1, 62), rowOf({{2, " 1"}, {18, "21######"}, {36, "########"}, {54, "########"}}, 62));
  EXPECT_EQ(rig.shown(6, 18, 8), "22######");
}

TEST(LongDataEntry, CellOrderOnePart) {
  LongRig rig(3, 1, 2);
  // The last operator's only part stays; the 4 then overwrites the 3.
  ASSERT_TRUE(rig.run("1{Enter}2{Enter}3{Enter}4{CtrlLeft}{CtrlLeft}{CtrlLeft}9{Esc}", enter));
  const LongMeasurementGrid& g = rig.method.grid;
  EXPECT_EQ(g.cell(1, 1, 1), "9");
  EXPECT_EQ(g.cell(1, 2, 1), "2");
  EXPECT_EQ(g.cell(1, 3, 1), "4");

  LongRig one(2, 1, 2);
  ASSERT_FALSE(one.run("{Enter}", enter));
  EXPECT_EQ(positionOf(one).info, "STUDY #: 1    TRIAL: 1  OPER: B  PART:  1");
  EXPECT_EQ(positionOf(one).column, 36);
}

TEST(LongDataEntry, EscKeepsTheTypedValueInMemoryOnly) {
  LongRig rig(2, 2, 2);
  ASSERT_TRUE(rig.run("{Down}3.7{Esc}", enter));
  EXPECT_EQ(rig.method.grid.cell(2, 1, 1), "3.7");
  EXPECT_FALSE(rig.dataExists("GLN-1.1"));
  EXPECT_EQ(rig.p.con.rowTrimmed(1), "");
  EXPECT_EQ(rig.p.con.cell(1, 1).bg, 9);
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.shown(6, 18, 8), "3.7#####");
}

TEST(LongDataEntry, WithoutAStudyShowsTheNotice) {
  LongRig rig(2, 2, 2);
  rig.session.workspace.studyNumber = 0;
  ASSERT_TRUE(rig.run("x", enter));
  EXPECT_EQ(rig.text(17, 11, 21), "No Study in Memory.  ");
  EXPECT_EQ(rig.text(18, 11, 41), "                   Any Key to Continue...");
}

TEST(LongDataEntry, F5WritesOneRecordPerPart) {
  LongRig rig(3, 2, 2);
  const std::string header(140, 'H');
  // An old record 2 whose reserved bytes some other tool has set; record 3
  // is new.
  std::string old(140, 'x');
  old[0] = 'R';
  for (std::size_t i = 121; i < 140; ++i) old[i] = 'R';
  rig.writeData("GLN-1.1", header + old);
  rig.method.grid.cell(2, 2, 2) = "7";
  rig.method.grid.cell(1, 3, 3) = "TRIAL3";  // the grid's trial 3 of a two-trial study
  ASSERT_FALSE(rig.run("12.5{Enter}{F5}", enter));

  const std::string file = rig.readData("GLN-1.1");
  ASSERT_EQ(file.size(), 420u);
  EXPECT_EQ(file.substr(0, 140), header);
  const std::string blanks(40, ' ');
  const std::string record2 = "R" + ("12.5" + std::string(36, ' ')) + blanks +
                              (std::string(16, ' ') + "TRIAL3  " + std::string(16, ' ')) + std::string(19, 'R');
  EXPECT_EQ(file.substr(140, 140), record2);
  const std::string record3 = std::string(1, '\0') + blanks + (std::string(8, ' ') + "7" + std::string(31, ' ')) +
                              blanks + std::string(19, '\0');
  EXPECT_EQ(file.substr(280, 140), record3);

  EXPECT_TRUE(rig.session.workspace.dataLoaded);
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
  // The cursor stays on its cell.
  EXPECT_EQ(positionOf(rig).info, "STUDY #: 1    TRIAL: 1  OPER: A  PART:  2");
}

TEST(LongDataEntry, F9ClearsTheGridOnlyAfterYes) {
  LongRig rig(2, 2, 2);
  rig.fill({{{"1", "2"}, {"3", "4"}}, {{"5", "6"}, {"7", "8"}}});
  ASSERT_FALSE(rig.run("{Down}{F9}", enter));
  EXPECT_EQ(rig.text(19, 3, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(rig.text(20, 3, 21), "Confirm  Y(Yes)/N(No)");


  // N: nothing cleared, the screen drawn again with the cursor on A, part 1.
  LongRig again(2, 2, 2);
  again.fill({{{"1", "2"}, {"3", "4"}}, {{"5", "6"}, {"7", "8"}}});
  ASSERT_FALSE(again.run("{Down}{F9}xN", enter));
  EXPECT_EQ(again.method.grid.cell(2, 1, 1), "3");
  EXPECT_EQ(again.method.grid.cell(2, 2, 2), "8");
  EXPECT_EQ(again.text(19, 2, 21), "<F5> Save            ");
  EXPECT_EQ(positionOf(again).info, "STUDY #: 1    TRIAL: 1  OPER: A  PART:  1");

  ASSERT_FALSE(again.run("{PgDn}{F9}Y", enter));
  for (int p = 1; p <= 2; ++p)
    for (int o = 1; o <= 2; ++o)
      for (int t = 1; t <= 2; ++t) EXPECT_EQ(again.method.grid.cell(p, o, t), "");
  EXPECT_EQ(again.shown(5, 18, 8), "########");
  EXPECT_EQ(positionOf(again).info, "STUDY #: 1    TRIAL: 2  OPER: A  PART:  1");
  EXPECT_FALSE(again.dataExists("GLN-1.1"));
}

TEST(LongDataEntry, StudyClearedOnStudyDetailTakesItsReadingsWithIt) {
  // F9 "Clear" answered Y, then a new study typed and saved: its data entry
  // starts empty and its saved records hold none of the old readings.
  LongRig rig(2, 1, 2);
  rig.fill({{{"12.5", "12.6"}}, {{"12.4", "12.7"}}});
  workbench::Workspace& w = rig.session.workspace;
  w.dataLoaded = true;
  std::string script = "{F9}Y";
  for (int field = 0; field < 7; ++field) script += "{Enter}";
  script += "2{Enter}1{Enter}2{Enter}{F5}{F7}";
  EXPECT_FALSE(rig.run(script, workbench::studies));
  EXPECT_EQ(rig.text(2, 9, 22), "LONG METHOD DATA ENTRY");
  EXPECT_EQ(rig.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.shown(5, 18, 8), "########");
  EXPECT_FALSE(w.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(1, 2, 2), "");

  EXPECT_FALSE(rig.run("{F5}", enter));
  const std::string file = rig.readData("GLN-1.1");
  ASSERT_EQ(file.size(), 280u);
  EXPECT_EQ(file.substr(141, 120), std::string(120, ' '));
}

}  // namespace
}  // namespace longmethod
