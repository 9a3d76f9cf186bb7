#include "shortmethod/short_data_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "short_screen_rig.h"
#include "workbench/study_files.h"

namespace shortmethod {
namespace {

using shorttest::framedRow;
using shorttest::ShortRig;
using workbench::StudyText;

void enter(workbench::StudySession& s) { shortDataEntry(s, dynamic_cast<ShortMethod&>(s.method)); }

// The InfoLine from column 35 and the cursor, where the screen waits for a key.
struct Position {
  std::string info;
  int row, column;
};

Position positionOf(const ShortRig& rig) {
  const auto& s = rig.p.con.screen();
  return {rig.text(17, 35, 31), s.cursorRow(), s.cursorCol()};
}

TEST(ShortDataEntry, ScreenLayoutWithFiveOperators) {
  ShortRig rig(5, 2);
  rig.fill({{"12.5    ", "", "-3", "", "1.25"}, {"", "7", "", "", ""}});
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 9, 23), "SHORT METHOD DATA ENTRY");
  EXPECT_EQ(rig.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.row(3).substr(0, 3), "\xCC\xCD\xCD");
  EXPECT_EQ(rig.row(4), framedRow({{2, "PART"}, {12, "OPER A"}, {24, "OPER B"}, {36, "OPER C"},
                                   {48, "OPER D"}, {60, "OPER E"}}));
  // A file cell "12.5" with four blanks shows four fill characters.
  EXPECT_EQ(rig.shown(5, 1, 68), framedRow({{2, " 1"}, {12, "12.5####"}, {24, "########"}, {36, "-3######"},
                                            {48, "########"}, {60, "1.25####"}}).substr(0, 68));
  EXPECT_EQ(rig.shown(6, 1, 68), framedRow({{2, " 2"}, {12, "########"}, {24, "7#######"}, {36, "########"},
                                            {48, "########"}, {60, "########"}}).substr(0, 68));
  EXPECT_EQ(rig.row(7), framedRow({}));
  EXPECT_EQ(rig.row(17), framedRow({{2, "GAGE #: G-100"}, {35, "STUDY #: 1    OPER: A  PART:  1"}}));
  EXPECT_EQ(rig.p.con.cell(17, 2).fg, 10);
  EXPECT_EQ(rig.text(19, 2, 21), "<F5> Save            ");
  EXPECT_EQ(rig.text(20, 28, 19), "<Enter>  Next field");
  EXPECT_EQ(rig.text(22, 28, 5), "<Ctrl");
  EXPECT_EQ(rig.text(20, 2, 15), "<F9> Clear Data");
  EXPECT_EQ(rig.text(20, 28, 19), "<Enter>  Next field");
  EXPECT_EQ(rig.text(23, 2, 12), "<Esc>  Exit ");
  EXPECT_EQ(positionOf(rig).row, 5);
  EXPECT_EQ(positionOf(rig).column, 12);

  rig.session.workspace.dataLoaded = true;
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
}

// Where the cursor goes in a study of 3 operators and 3 parts.
TEST(ShortDataEntry, CellOrderRunsDownEachOperatorsColumn) {
  const struct {
    const char* script;
    const char* info;
    int row, column;
  } cases[] = {
      {"", "OPER: A  PART:  1", 5, 12},
      {"{Enter}{Down}", "OPER: A  PART:  3", 7, 12},
      {"{Enter}{Down}{CtrlRight}", "OPER: B  PART:  1", 5, 24},
      {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", "OPER: C  PART:  1", 5, 36},  // from B's last part
      {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Down}", "OPER: C  PART:  3", 7, 36},
      {"{Enter}{Enter}{Enter}{Up}", "OPER: A  PART:  3", 7, 12},
      {"{Enter}{Enter}{Enter}{CtrlLeft}{CtrlLeft}", "OPER: A  PART:  2", 6, 12},
      {"{Up}{CtrlLeft}", "OPER: A  PART:  1", 5, 12},  // the first cell stays
      {"{Enter}{PgDn}{PgUp}", "OPER: A  PART:  2", 6, 12},
  };
  for (const auto& c : cases) {
    ShortRig rig(3, 3);
    ASSERT_FALSE(rig.run(c.script, enter)) << c.script;
    const Position at = positionOf(rig);
    EXPECT_EQ(at.info, std::string("STUDY #: 1    ") + c.info) << c.script;
    EXPECT_EQ(at.row, c.row) << c.script;
    EXPECT_EQ(at.column, c.column) << c.script;
  }
}

TEST(ShortDataEntry, ReadingsFillTheColumnsAndStayAfterEsc) {
  ShortRig rig(2, 10);
  std::string script;
  for (int i = 1; i <= 20; ++i) script += std::to_string(i) + ".5{Enter}";
  ASSERT_TRUE(rig.run(script + "{Up}x1-{Esc}", enter));
  const ShortMeasurementGrid& g = rig.method.grid;
  EXPECT_EQ(g.cell(1, 1), "1.5");
  EXPECT_EQ(g.cell(10, 1), "10.5");
  EXPECT_EQ(g.cell(1, 2), "11.5");
  EXPECT_EQ(g.cell(9, 2), "1-.5");  // typing overwrites; letters are refused in a cell
  EXPECT_EQ(g.cell(10, 2), "20.5");
  EXPECT_EQ(rig.p.con.dump().find_first_not_of(" \n"), std::string::npos);  // the screen is cleared
}

TEST(ShortDataEntry, WithoutAStudyShowsTheNotice) {
  ShortRig rig(2, 2);
  rig.session.workspace.studyNumber = 0;
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(17, 11, 21), "No Study in Memory.  ");
  EXPECT_TRUE(rig.run("x", enter));
}

TEST(ShortDataEntry, F9ClearsOnlyAfterYes) {
  ShortRig rig(2, 2);
  rig.fill({{"1", "2"}, {"3", "4"}});
  ASSERT_FALSE(rig.run("{Enter}{F9}", enter));
  EXPECT_EQ(rig.text(19, 3, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(rig.text(20, 3, 21), "Confirm  Y(Yes)/N(No)");
  // Nothing of the key help stands beside the box and its shadow.
  for (int row = 20; row <= 22; ++row) EXPECT_EQ(rig.text(row, 45, 35), std::string(35, ' ')) << row;

  ASSERT_FALSE(rig.run("{Enter}{F9}xn", enter));
  EXPECT_EQ(rig.method.grid.cell(2, 2), "4");
  EXPECT_EQ(positionOf(rig).info, "STUDY #: 1    OPER: A  PART:  1");
  EXPECT_EQ(rig.text(19, 2, 21), "<F5> Save            ");

  ASSERT_FALSE(rig.run("{Enter}{F9}y", enter));
  for (int p = 1; p <= 2; ++p)
    for (int o = 1; o <= 2; ++o) EXPECT_EQ(rig.method.grid.cell(p, o), "");
  EXPECT_EQ(rig.shown(5, 12, 8), "########");
}

// Record n + 1 of the study file as the test writes it: the reserved byte,
// five slots and the blank tail.
std::string dataRecord(char reserved, const std::string& slots) {
  std::string r = std::string(1, reserved) + slots;
  r.resize(140, ' ');
  return r;
}

TEST(ShortDataEntry, F5WritesTheStudysPartsAndKeepsTheReservedByte) {
  ShortRig rig(3, 2);
  const std::string header(140, 'H');
  rig.writeData("GSH-1.1", header + dataRecord('\x05', "OLD     OLD     OLD     OLD     OLD"));
  ASSERT_FALSE(rig.run("1.5{Enter}2{Enter}{Enter}-4{F5}", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
  const std::string file = rig.readData("GSH-1.1");
  ASSERT_EQ(file.size(), 3u * 140);
  EXPECT_EQ(file.substr(0, 140), header);  // the header is not written here
  // Every slot is rewritten from the grid; nothing of the old slots stays.
  EXPECT_EQ(file.substr(140, 140), dataRecord('\x05', "1.5"));
  EXPECT_EQ(file.substr(280, 140), dataRecord('\0', "2       -4"));
}

// A study saved with ten parts, then lowered to five: F5 writes records 2-6
// only, and a retrieve reads parts 1-5 only.
TEST(ShortDataEntry, LoweringThePartsKeepsTheRecordsBeyondThem) {
  ShortRig rig(2, 10);
  workbench::Workspace& w = rig.session.workspace;
  w.studyNumber = 0;
  w.text(StudyText::Operators) = "2";
  w.text(StudyText::Parts) = "10";
  ASSERT_EQ(workbench::writeStudy(rig.session), workbench::StudySaveOutcome::Saved);
  ASSERT_EQ(w.studyNumber, 1);
  for (int p = 1; p <= 10; ++p) {
    rig.method.grid.cell(p, 1) = "A" + std::to_string(p);
    rig.method.grid.cell(p, 2) = "B" + std::to_string(p);
  }
  ASSERT_FALSE(rig.run("{F5}", enter));
  const std::string tenParts = rig.readData("GSH-1.1");
  ASSERT_EQ(tenParts.size(), 11u * 140);

  w.text(StudyText::Parts) = "5";
  ASSERT_EQ(workbench::writeStudy(rig.session), workbench::StudySaveOutcome::Saved);
  ASSERT_EQ(w.count(StudyText::Parts), 5);
  ASSERT_FALSE(rig.run("9{F5}", enter));
  const std::string fiveParts = rig.readData("GSH-1.1");
  ASSERT_EQ(fiveParts.size(), 11u * 140);
  EXPECT_EQ(fiveParts.substr(140, 140), dataRecord('\0', "91      B1"));
  EXPECT_EQ(fiveParts.substr(6 * 140), tenParts.substr(6 * 140));  // records 7-11 as they were

  rig.method.grid.clear({5, 10});
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, 1));
  EXPECT_TRUE(w.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(1, 1), "91      ");
  EXPECT_EQ(rig.method.grid.cell(5, 2), "B5      ");
  EXPECT_EQ(rig.method.grid.cell(6, 1), "");  // not read
}

// The grid holds the readings of a study of five operators and ten parts
// when a saved study of three operators and four parts is retrieved; raising
// the retrieved study's counts then shows empty cells, not the readings of
// the study before.
TEST(ShortDataEntry, RetrievingAStudyLeavesNothingOfTheStudyBefore) {
  ShortRig rig(5, 10);
  workbench::Workspace& w = rig.session.workspace;
  w.studyNumber = 0;
  w.text(StudyText::Operators) = "3";
  w.text(StudyText::Parts) = "4";
  ASSERT_EQ(workbench::writeStudy(rig.session), workbench::StudySaveOutcome::Saved);
  rig.setCounts(3, 4);
  rig.fill(std::vector<std::vector<std::string>>(4, {"2.1", "2.2", "2.3"}));
  workbench::saveStudyData(rig.session);
  const int saved = w.studyNumber;

  rig.setCounts(5, 10);
  rig.fill(std::vector<std::vector<std::string>>(10, {"1.1", "1.2", "1.3", "1.4", "1.5"}));
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, saved));
  ASSERT_EQ(w.count(StudyText::Operators), 3);
  EXPECT_EQ(rig.method.grid.cell(4, 3), "2.3     ");
  w.text(StudyText::Operators) = "5";
  w.text(StudyText::Parts) = "10";
  rig.setCounts(5, 10);
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.shown(8, 12, 8), "2.1#####");
  EXPECT_EQ(rig.shown(5, 48, 8), "########");  // operator D of part 1
  EXPECT_EQ(rig.shown(9, 12, 8), "########");  // part 5
}

TEST(ShortDataEntry, RetrievingAStudyWithoutMeasurementsEmptiesTheGrid) {
  ShortRig rig(2, 3);
  workbench::Workspace& w = rig.session.workspace;
  w.studyNumber = 0;
  w.text(StudyText::Operators) = "2";
  w.text(StudyText::Parts) = "3";
  ASSERT_EQ(workbench::writeStudy(rig.session), workbench::StudySaveOutcome::Saved);
  rig.fill({{"1", "2"}, {"3", "4"}});
  w.dataLoaded = true;
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, 1));
  EXPECT_FALSE(w.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(1, 1), "");
  EXPECT_EQ(rig.method.grid.cell(2, 2), "");
}

}  // namespace
}  // namespace shortmethod
