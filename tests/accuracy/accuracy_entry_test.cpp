#include "accuracy/accuracy_data_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "accuracy_screen_rig.h"

namespace accuracytest {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(AccuracyEntry, RawDataScreenTakesTheReadingsThenTheMasterAndSavesRecordsTwoAndThree) {
  AccuracyRig rig('R', 3);
  // Down on the master measurement stays there: the 9 overwrites its first digit.
  EXPECT_FALSE(rig.entry("10.02{Enter}10.04{Down}10.03{CtrlRight}10.00{Down}9"));
  EXPECT_EQ(rig.text(2, 9, 39), "ACCURACY DATA ENTRY - Based on Raw Data");
  EXPECT_EQ(rig.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.row(4), rowOf({{2, "MEASUREMENT"}}));
  EXPECT_EQ(rig.shown(5, 1, 60), rowOf({{3, "1"}, {18, "10.02###"}, {30, "Master Measurement:"}, {50, "90.00###"}}, 60));
  EXPECT_EQ(rig.shown(6, 1, 30), rowOf({{3, "2"}, {18, "10.04###"}}, 30));
  EXPECT_EQ(rig.shown(7, 1, 30), rowOf({{3, "3"}, {18, "10.03###"}}, 30));
  EXPECT_EQ(rig.text(8, 2, 30), blanks(30));
  EXPECT_EQ(rig.text(17, 2, 65), "GAGE #: G-7" + blanks(22) + "STUDY #: 1    Master Measurement");
  EXPECT_EQ(rig.text(19, 2, 22), "<F5> Save             ");
  EXPECT_EQ(rig.text(23, 2, 12), "<Esc>  Exit ");

  // The screen opens again on measurement 1; Up and Ctrl+Left stay there.
  EXPECT_TRUE(rig.entry("{Up}{CtrlLeft}{Enter}10.05{F5}{Esc}"));
  EXPECT_EQ(rig.method.study.text(accuracy::kMasterText), "10.00");
  const std::string file = rig.readData("GAC-1.1");
  ASSERT_EQ(file.size(), 3 * 140u);
  EXPECT_EQ(file.substr(140, 140), "10.00   " + blanks(132));
  EXPECT_EQ(file.substr(280, 140), "10.00   10.02   10.05   10.03   " + blanks(108));
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
}

TEST(AccuracyEntry, LongMethodScreenTakesTheMasterOfEachPart) {
  AccuracyRig rig('L', 3);
  rig.method.study.operators = 2;
  rig.method.study.operatorAverage(1) = 12.3456789f;
  rig.method.study.operatorAverage(2) = 2.5f;
  rig.session.workspace.dataLoaded = true;
  EXPECT_FALSE(rig.entry("1.00{Enter}2.00{Enter}3.00{Down}"));
  EXPECT_EQ(rig.text(2, 9, 47), "MASTER MEASUREMENTS - Based on Long Method Data");
  EXPECT_EQ(rig.text(2, 65, 12), "EDIT DATA   ");
  EXPECT_EQ(rig.row(4), rowOf({{2, "PART"}}));
  EXPECT_EQ(rig.shown(5, 1, 76), rowOf({{3, "1"}, {18, "1.00####"}}));
  EXPECT_EQ(rig.text(17, 35, 32), "STUDY #: 1    PART:  3          ");
  EXPECT_EQ(rig.text(19, 2, 21), "<F5> Save            ");

  EXPECT_TRUE(rig.entry("{F5}{Esc}"));
  const std::string file = rig.readData("GAC-1.1");
  EXPECT_EQ(file.substr(140, 140), "2       12.34568" "2.5     " + blanks(116));
  EXPECT_EQ(file.substr(280, 140), "2       1.00    2.00    3.00    " + blanks(108));
}

TEST(AccuracyEntry, NeedsAStudyInMemory) {
  AccuracyRig rig('R', 3);
  rig.session.workspace.studyNumber = 0;
  EXPECT_TRUE(rig.entry("x"));
  EXPECT_EQ(rig.text(17, 11, 21), "No Study in Memory.  ");
  EXPECT_FALSE(std::filesystem::exists(rig.p.dir.path() / "DATA" / "GAC-1.1"));
}

}  // namespace
}  // namespace accuracytest
