#include "accuracy/accuracy_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_printout.h"
#include "accuracy_screen_rig.h"
#include "workbench/hand_off.h"

namespace accuracytest {
namespace {

using accuracy::kMasterText;

void rawWorkedExample(AccuracyRig& rig) {
  rig.method.study.text(1) = "10.02";
  rig.method.study.text(2) = "10.04";
  rig.method.study.text(3) = "10.03";
  rig.method.study.text(kMasterText) = "10.00";
  rig.spec("9.9", "10.1", "0.3");
  rig.session.workspace.dataLoaded = true;
}

void longStudy(AccuracyRig& rig) {
  for (int i = 1; i <= 3; ++i) rig.method.study.text(i) = std::to_string(i) + ".00";
  rig.method.study.operators = 2;
  rig.method.study.operatorAverage(1) = 2.01f;
  rig.method.study.operatorAverage(2) = 1.9766667f;
  rig.spec("1.9", "2.1", "0.4");
  rig.session.workspace.dataLoaded = true;
}

TEST(AccuracyReport, RawDataScreen) {
  AccuracyRig rig('R', 3);
  rawWorkedExample(rig);
  rig.session.workspace.text(workbench::StudyText::PartNumber) = "P-1";
  rig.session.workspace.text(workbench::StudyText::Characteristic) = "BORE";
  rig.session.workspace.text(workbench::StudyText::Comment) = "FIRST RUN";
  EXPECT_FALSE(rig.report("x"));  // other keys are ignored
  EXPECT_EQ(rig.text(2, 9, 33), "VARIABLE MEASUREMENT SYSTEM STUDY");
  EXPECT_EQ(rig.text(3, 9, 35), "ACCURACY REPORT - Based on Raw Data");
  EXPECT_EQ(rig.text(2, 65, 10), "12-22-2026");
  EXPECT_EQ(rig.row(5), rowOf({{2, "Gage Number:"}, {18, "G-7"}, {41, "Minimum Spec:"}, {64, "9.9"}}));
  EXPECT_EQ(rig.row(6), rowOf({{2, "Gage Name:"}, {18, "CALIPER"}, {41, "Maximum Spec:"}, {64, "10.1"}}));
  EXPECT_EQ(rig.row(7), rowOf({{2, "Gage Type:"}, {18, "DIAL"}, {41, "Process (6 Std. Dev.):"}, {64, "0.3"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "Part No./Name:"}, {18, "P-1"}, {41, "Characteristic:"}, {64, "BORE"}}));
  EXPECT_EQ(rig.row(10), rowOf({{2, "Comment:FIRST RUN"}}));
  EXPECT_EQ(rig.row(12), rowOf({{2, "Master Measurement: 10.00"}, {41, "Raw Measurements Average: 10.03"}}));
  EXPECT_EQ(rig.row(14), rowOf({{13, "Accuracy"}, {33, "% Tolerance"}, {55, "% Variation"}}));
  EXPECT_EQ(rig.row(15), rowOf({{13, " 0.03"}, {33, " 15.0"}, {55, " 10.0"}}));
  EXPECT_EQ(rig.text(23, 20, 37), "<P> Print        <T> Transfer Results");
}

TEST(AccuracyReport, LongMethodScreenWithTwoOperators) {
  AccuracyRig rig('L', 3);
  longStudy(rig);
  EXPECT_FALSE(rig.report(""));
  EXPECT_EQ(rig.text(3, 9, 43), "ACCURACY REPORT - Based on Long Method Data");
  EXPECT_EQ(rig.row(12), rowOf({{2, "Master Avg: 2.00"}}));
  EXPECT_EQ(rig.row(14),
            rowOf({{2, "Operator"}, {15, "Average"}, {30, "Accuracy"}, {48, "% Tolerance"}, {65, "% Variation"}}));
  EXPECT_EQ(rig.row(15), rowOf({{5, "A"}, {15, "2.01"}, {30, "0.01"}, {48, "  5.0"}, {65, "  2.5"}}));
  EXPECT_EQ(rig.row(16), rowOf({{5, "B"}, {15, "1.98"}, {30, "0.02"}, {48, " 10.0"}, {65, "  5.0"}}));
  EXPECT_EQ(rig.row(17), rowOf({}));
  EXPECT_EQ(rig.row(19), rowOf({{2, "Grand"}, {15, "1.99"}, {30, "0.01"}, {48, "  5.0"}, {65, "  2.5"}}));
}

TEST(AccuracyReport, NoToleranceOrProcessShowsNAEvenAfterAReportThatHadThem) {
  AccuracyRig rig('L', 3);
  longStudy(rig);
  EXPECT_TRUE(rig.report("{Esc}"));
  rig.spec("", "2.1", "0");
  EXPECT_FALSE(rig.report(""));
  for (int row : {15, 16, 19}) {
    EXPECT_EQ(rig.text(row, 48, 5), "N/A  ") << row;
    EXPECT_EQ(rig.text(row, 65, 5), "N/A  ") << row;
  }
}

// A new study of a long method gage has masters but no operators' averages.
TEST(AccuracyReport, LongMethodStudyWithoutOperatorsShowsNoFigureForThem) {
  AccuracyRig rig('L', 3);
  longStudy(rig);
  rig.method.study.operators = 0;
  EXPECT_EQ(rig.startedBy("T", [&](workbench::StudySession& s) { rig.method.report(s); }), "LEDGPOST");
  EXPECT_EQ(rig.row(15), rowOf({}));
  EXPECT_EQ(rig.row(19), rowOf({{2, "Grand"}, {15, "N/A"}, {30, "N/A"}, {48, "N/A"}, {65, "N/A"}}));
  const auto values = workbench::decodeHandOff(rig.p.readFile(workbench::kHandOffFile));
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->resultLines[1], std::string(45, ' '));
  EXPECT_EQ(values->resultLines[4], "GRAND N/A      N/A          N/A       N/A    ");
}

TEST(AccuracyReport, RawDataStopsAtTheFirstBlankReadingAndKeepsThatCount) {
  AccuracyRig rig('R', 4);
  rig.method.study.text(1) = "10.1";
  rig.method.study.text(2) = "10.3";
  rig.method.study.text(3) = " ";
  rig.method.study.text(4) = "50";
  rig.method.study.text(kMasterText) = "10";
  rig.session.workspace.dataLoaded = true;
  EXPECT_TRUE(rig.report("{Esc}"));
  EXPECT_EQ(rig.session.workspace.count(workbench::StudyText::RepeatedMeasurements), 2);
  // The entry screen and F5 then work with two readings.
  EXPECT_FALSE(rig.entry("{F5}"));
  EXPECT_EQ(rig.text(7, 2, 10), "          ");
  EXPECT_EQ(rig.readData("GAC-1.1").substr(280, 40), "10      10.1    10.3    " + std::string(16, ' '));
}

TEST(AccuracyReport, NeedsAGageAndSavedMeasurements) {
  AccuracyRig rig('R', 3);
  rawWorkedExample(rig);
  rig.session.workspace.dataLoaded = false;
  EXPECT_TRUE(rig.report("x"));
  EXPECT_EQ(rig.text(17, 15, 41), "No Study Data in Memory for Current Gage.");
  rig.session.workspace.gageStatus = workbench::kGageNew;
  EXPECT_TRUE(rig.report("x"));
  EXPECT_EQ(rig.text(17, 15, 19), "No Gage in Memory. ");
}

TEST(AccuracyReport, PrintSendsThePrintoutAndReturns) {
  AccuracyRig rig('R', 3);
  rawWorkedExample(rig);
  EXPECT_TRUE(rig.report("P"));
  accuracy::AccuracyReportTexts texts;
  texts.reportHeading = "ACME GAGE LAB";
  texts.date = "12-22-2026";
  texts.gageNumber = "G-7";
  texts.gageName = "CALIPER";
  texts.gageType = "DIAL";
  texts.minimumSpec = "9.9";
  texts.maximumSpec = "10.1";
  texts.process = "0.3";
  std::string expected;
  for (const std::string& line :
       accuracy::accuracyPrintout(texts, accuracy::computeAccuracy(rig.method.study, accuracy::DataSource::RawData, 3,
                                                                   {"9.9", "10.1", "0.3"}),
                                  rig.method.study))
    expected += line + "\r\n";
  // The form feed follows the last item on its line.
  ASSERT_EQ(expected.substr(expected.size() - 36), " 1) 10.02    2) 10.04     3) 10.03\r\n");
  EXPECT_EQ(rig.p.readFile("LPT1"), expected.substr(0, expected.size() - 2) + "\f");
}

TEST(AccuracyReport, TransferHandsTheResultLinesToLedgpost) {
  AccuracyRig rig('L', 3);
  longStudy(rig);
  EXPECT_EQ(rig.startedBy("T", [&](workbench::StudySession& s) { rig.method.report(s); }), "LEDGPOST");
  const auto values = workbench::decodeHandOff(rig.p.readFile(workbench::kHandOffFile));
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->resumeFlag, 3);
  EXPECT_EQ(values->gageRecordNumber, 1);
  EXPECT_EQ(values->studyPosition, 1);
  EXPECT_EQ(values->studyDate, "12-01-2026");
  EXPECT_EQ(values->resultLines[0], "OPR    AVG      ACCURACY   %TOL    %VARIATION");
  EXPECT_EQ(values->resultLines[1], " A    2.01     .01          5         2.5    ");
  EXPECT_EQ(values->resultLines[3], std::string(45, ' '));
  EXPECT_EQ(values->resultLines[4], "GRAND 1.99     .01          5         2.5    ");
}

}  // namespace
}  // namespace accuracytest
