#include "linearity/measurements_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "linearity_rig.h"
#include "workbench/study_files.h"

namespace linearity {
namespace {

using lineartest::framedRow;
using lineartest::LinearityRig;
using lineartest::pad;

void enter(workbench::StudySession& s) { measurementsEntry(s, dynamic_cast<LinearityMethod&>(s.method)); }

const std::string kEmptyCell(8, '#');

// The InfoLine from column 35 and the cursor, where the screen waits for a key.
struct Position {
  std::string info;
  int row, column;
};

Position positionOf(const LinearityRig& rig) {
  const auto& s = rig.p.con.screen();
  return {rig.text(20, 35, 36), s.cursorRow(), s.cursorCol()};
}

TEST(MeasurementsEntry, ThreePartsFiveTrials) {
  LinearityRig rig(3, 5);
  rig.method.grid.cell(0, 1) = "12.5    ";  // as read from a file
  rig.method.grid.cell(5, 3) = "-0.001";
  rig.method.grid.cell(6, 3) = "BEYOND";    // a trial beyond the count
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 9, 47), "MEASUREMENTS ENTRY" + std::string(29, ' '));
  EXPECT_EQ(rig.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.p.con.row(4), framedRow({{4, "PART"}, {11, "1"}, {22, "2"}, {33, "3"}}));
  EXPECT_EQ(rig.shown(6, 1, 80), framedRow({{2, "MASTER"}, {11, "12.5####"}, {22, kEmptyCell}, {33, kEmptyCell}}));
  EXPECT_EQ(rig.shown(7, 1, 80), framedRow({{4, " 1"}, {11, kEmptyCell}, {22, kEmptyCell}, {33, kEmptyCell}}));
  EXPECT_EQ(rig.shown(8, 1, 80), framedRow({{2, "T"}, {4, " 2"}, {11, kEmptyCell}, {22, kEmptyCell}, {33, kEmptyCell}}));
  EXPECT_EQ(rig.shown(11, 1, 80),
            framedRow({{2, "A"}, {4, " 5"}, {11, kEmptyCell}, {22, kEmptyCell}, {33, "-0.001##"}}));
  // The label goes on below the trials.
  EXPECT_EQ(rig.p.con.row(12), framedRow({{2, "L"}}));
  EXPECT_EQ(rig.p.con.row(13), framedRow({{2, "S"}}));
  EXPECT_EQ(rig.text(20, 1, 80),
            framedRow({{2, "GAGE #: G-7"}, {35, "STUDY #: 1    MASTER MEAS.   PART: 1"}}));
  EXPECT_EQ(rig.text(22, 2, 29), "<F5> Save     <F9> Clear Data");
  EXPECT_EQ(rig.text(23, 2, 12), "<Esc>  Exit ");
  EXPECT_EQ(positionOf(rig).row, 6);
  EXPECT_EQ(positionOf(rig).column, 11);
  for (int row : {3, 19, 21}) EXPECT_EQ(rig.text(row, 2, 1), "\xCD") << "divider " << row;

  rig.session.workspace.dataLoaded = true;
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
}

TEST(MeasurementsEntry, TwelveTrialsSixPartsAndOneTrial) {
  LinearityRig rig(6, 12);
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.p.con.row(4), framedRow({{4, "PART"}, {11, "1"}, {22, "2"}, {33, "3"}, {44, "4"}, {55, "5"}, {66, "6"}}));
  EXPECT_EQ(rig.shown(18, 1, 80), framedRow({{4, "12"}, {11, kEmptyCell}, {22, kEmptyCell}, {33, kEmptyCell},
                                             {44, kEmptyCell}, {55, kEmptyCell}, {66, kEmptyCell}}));

  LinearityRig one(1, 1);
  ASSERT_FALSE(one.run("", enter));
  EXPECT_EQ(one.shown(7, 1, 80), framedRow({{4, " 1"}, {11, kEmptyCell}}));
  std::string label;
  for (int row = 8; row <= 13; ++row) label += one.text(row, 2, 1);
  EXPECT_EQ(label, "TRIALS");
  EXPECT_EQ(one.p.con.row(8), framedRow({{2, "T"}}));
}

// Where the cursor goes in a study of 3 parts and 5 trials.
TEST(MeasurementsEntry, CellOrderDownEachPart) {
  const std::string toPart2 = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  const std::string toLast = toPart2 + toPart2 + "{Enter}{Enter}{Enter}{Enter}{Enter}";
  const struct {
    std::string script;
    const char* info;
    int row, column;
  } cases[] = {
      {"", "MASTER MEAS.   PART: 1", 6, 11},
      {"{Enter}", "TRIAL:  1      PART: 1", 7, 11},
      {"{Enter}{Down}{CtrlRight}{Enter}{Enter}", "TRIAL:  5      PART: 1", 11, 11},
      {toPart2, "MASTER MEAS.   PART: 2", 6, 22},
      {toPart2 + "{Up}", "TRIAL:  5      PART: 1", 11, 11},
      {toPart2 + "{CtrlLeft}{CtrlLeft}", "TRIAL:  4      PART: 1", 10, 11},
      {toLast, "TRIAL:  5      PART: 3", 11, 33},
      {toLast + "{Enter}{Down}", "TRIAL:  5      PART: 3", 11, 33},
      {"{Up}{CtrlLeft}", "MASTER MEAS.   PART: 1", 6, 11},
  };
  for (const auto& c : cases) {
    LinearityRig rig(3, 5);
    ASSERT_FALSE(rig.run(c.script, enter)) << c.script;
    const Position at = positionOf(rig);
    EXPECT_EQ(at.info, std::string("STUDY #: 1    ") + c.info) << c.script;
    EXPECT_EQ(at.row, c.row) << c.script;
    EXPECT_EQ(at.column, c.column) << c.script;
  }
}

TEST(MeasurementsEntry, TypedTextsAndOnlyNumberCharacters) {
  LinearityRig rig(2, 2);
  ASSERT_TRUE(rig.run("2.00{Enter}2.01{Enter}1.99{Enter}4A.B{Enter}4.02{Enter}123456789{Esc}", enter));
  const LinearityGrid& g = rig.method.grid;
  EXPECT_EQ(g.cell(0, 1), "2.00");
  EXPECT_EQ(g.cell(1, 1), "2.01");
  EXPECT_EQ(g.cell(2, 1), "1.99");
  EXPECT_EQ(g.cell(0, 2), "4.");
  EXPECT_EQ(g.cell(1, 2), "4.02");
  EXPECT_EQ(g.cell(2, 2), "12345678");
  EXPECT_EQ(rig.p.con.rowTrimmed(6), "");  // the screen is cleared on leaving
}

TEST(MeasurementsEntry, ClearDataAsksFirstAndStartsAtTheFirstTrial) {
  LinearityRig rig(2, 3);
  rig.fill({{"2", "2.1", "2.2", "2.3"}, {"4", "4.1", "4.2", "4.3"}});
  ASSERT_FALSE(rig.run("{Enter}{Enter}{F9}", enter));
  EXPECT_EQ(rig.text(19, 3, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(rig.text(20, 3, 21), "Confirm  Y(Yes)/N(No)");

  ASSERT_FALSE(rig.run("{Enter}{Enter}{F9}XN", enter));
  EXPECT_EQ(rig.method.grid.cell(3, 2), "4.3");
  EXPECT_EQ(positionOf(rig).info, "STUDY #: 1    TRIAL:  1      PART: 1");
  EXPECT_EQ(positionOf(rig).row, 7);
  EXPECT_EQ(rig.shown(6, 11, 8), "2#######");
  EXPECT_EQ(rig.text(19, 3, 32).find("Any Data"), std::string::npos);

  ASSERT_FALSE(rig.run("{F9}Y", enter));
  for (int r = 0; r <= 3; ++r)
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(rig.method.grid.cell(r, p), "") << r << "," << p;
  EXPECT_EQ(rig.shown(6, 11, 8), kEmptyCell);
  EXPECT_EQ(positionOf(rig).row, 7);
}

TEST(MeasurementsEntry, SaveWritesSixSlotsPerRowAndKeepsTheBytesAround) {
  LinearityRig rig(6, 2);
  // An earlier record 3 (trial 1) with bytes of its own around the part block.
  const std::string header(140, 'H');
  const std::string oldTrial = "Z" + std::string(48, 'o') + std::string(90, 'x') + "Y";
  rig.writeData("GIL-1.1", header + std::string(140, '0') + oldTrial);
  rig.fill({{"1", "12.5", "1.1"}, {"2", "2.1"}, {"3", ""}, {"4", ""}, {"5", ""}, {"-6.00001", "6.1", "6.2"}});
  ASSERT_FALSE(rig.run("{F5}", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
  const std::string file = rig.readData("GIL-1.1");
  ASSERT_EQ(file.size(), 4u * 140u);
  EXPECT_EQ(file.substr(0, 140), header);
  const std::string nul(1, '\0');
  EXPECT_EQ(file.substr(140, 140),
            "0" + pad("1", 8) + pad("2", 8) + pad("3", 8) + pad("4", 8) + pad("5", 8) + "-6.00001" + std::string(91, '0'));
  EXPECT_EQ(file.substr(280, 140), "Z" + pad("12.5", 8) + pad("2.1", 8) + std::string(24, ' ') + pad("6.1", 8) +
                                       std::string(90, 'x') + "Y");
  // A record the file did not have: zero bytes around the block.
  EXPECT_EQ(file.substr(420, 140), nul + pad("1.1", 40) + pad("6.2", 8) + std::string(91, '\0'));
}

// Study 1 of gage 1 in its directory, with a header for `parts` and
// `trials`, tolerance 0.4 and process 6, followed by the data records.
void writeStudy(LinearityRig& rig, const std::string& parts, const std::string& trials,
                const std::string& records) {
  rig.writeData("GIL-1.IDX", pad("1", 3) + pad("1", 3) + std::string(64, ' ') + pad("1", 9) +
                                 pad("12-01-2026", 10) + std::string(51, ' '));
  std::string header(140, ' ');
  header.replace(0, 3, "0.4");
  header.replace(26, 2, pad(parts, 2));
  header.replace(28, 2, pad(trials, 2));
  header.replace(120, 1, "6");
  rig.writeData("GIL-1.1", header + records);
}

TEST(MeasurementsEntry, RetrievedStudyComesBackAsSaved) {
  LinearityRig rig(6, 12);
  rig.method.grid.cell(12, 6) = "OLD";  // from the study before
  writeStudy(rig, "2", "1", "");
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, 1));
  EXPECT_FALSE(rig.session.workspace.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(12, 6), "");
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.shown(6, 11, 19), "########   ########");

  ASSERT_TRUE(rig.run("12.5{Enter}-1{Enter}20.25{Enter}{F5}{Esc}", enter));
  rig.method.grid.cell(0, 1) = "CHANGED";
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, 1));
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(0, 1), "12.5    ");
  EXPECT_EQ(rig.method.grid.cell(1, 1), "-1      ");
  EXPECT_EQ(rig.method.grid.cell(0, 2), "20.25   ");
  EXPECT_EQ(rig.method.grid.cell(1, 2), "        ");
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
  EXPECT_EQ(rig.shown(6, 11, 19), "12.5####   20.25###");
}

// The bytes around the part block come back from a retrieve and go out again
// with the next save, each record's own.
TEST(MeasurementsEntry, SaveAfterRetrieveWritesTheOtherBytesAsRead) {
  LinearityRig rig(6, 12);
  const auto record = [](char first, const std::string& block, char rest) {
    return std::string(1, first) + pad(block, 48) + std::string(90, rest) + "\x7F";
  };
  writeStudy(rig, "2", "1", record('\x01', "2.0     2.1", 'a') + record('\x02', "4.0     4.1", 'b'));
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, 1));
  ASSERT_TRUE(rig.run("{Enter}2.05{F5}{Esc}", enter));
  const std::string file = rig.readData("GIL-1.1");
  ASSERT_EQ(file.size(), 3u * 140u);
  EXPECT_EQ(file.substr(140, 140), record('\x01', "2.0     2.1", 'a'));
  EXPECT_EQ(file.substr(280, 140), record('\x02', "2.05    4.1", 'b'));
}

// A header with counts beyond the grid (written by hand, or damaged): the
// study is entered and saved within the grid's 6 parts and 12 trials.
TEST(MeasurementsEntry, CountsBeyondTheGridFromAFile) {
  LinearityRig rig(5, 10);
  std::string records;
  for (int r = 0; r <= 14; ++r) records += " " + pad(std::to_string(r), 48) + std::string(91, ' ');
  writeStudy(rig, "9", "20", records);
  ASSERT_TRUE(workbench::retrieveStudy(rig.session, 1));
  EXPECT_EQ(rig.method.grid.cell(12, 1), "12      ");
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_EQ(rig.text(4, 66, 1), "6");
  EXPECT_EQ(rig.text(18, 4, 2), "12");
  EXPECT_EQ(rig.text(19, 4, 2), std::string(1, '\xCD') + "\xCD");  // the divider, no trial 13
  ASSERT_TRUE(rig.run("{F5}{Esc}", enter));
  EXPECT_EQ(rig.readData("GIL-1.1").size(), 16u * 140u);  // nothing written beyond record 14
}

TEST(MeasurementsEntry, NoStudyInMemory) {
  LinearityRig rig(3, 5);
  rig.session.workspace.studyNumber = 0;
  ASSERT_TRUE(rig.run("X", enter));
  ASSERT_FALSE(rig.run("", enter));
  EXPECT_NE(rig.p.con.dump().find("No Study in Memory."), std::string::npos);
}

}  // namespace
}  // namespace linearity

namespace linearity {
namespace {

// The study template takes 1 to 6 parts and 1 to 12 trials, the grid's room.
TEST(LinearityStudyTemplate, CountsWithinTheGrid) {
  const struct {
    const char* parts;
    const char* trials;
    bool accepted;
  } cases[] = {{"6", "12", true}, {"1", "1", true}, {"7", "12", false}, {"6", "13", false},
               {"0", "5", false}, {"5", "", false}, {"6.", "12", true}};
  for (const auto& c : cases) {
    lineartest::LinearityRig rig(5, 10);
    rig.session.workspace.text(workbench::StudyText::Parts) = c.parts;
    rig.session.workspace.text(workbench::StudyText::Trials) = c.trials;
    EXPECT_EQ(workbench::countsInRange(rig.session), c.accepted) << c.parts << " parts, " << c.trials << " trials";
  }
}

}  // namespace
}  // namespace linearity
