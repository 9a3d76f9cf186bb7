// MSR-CGK's screens: the readings grid and its records, the report screen,
// the printout and the transfer.

#include <gtest/gtest.h>

#include <string>

#include "type1/type1_records.h"
#include "type1_screen_rig.h"
#include "workbench/gage_operations.h"
#include "workbench/hand_off.h"

namespace type1test {
namespace {

TEST(Type1Records, TenReadingsARecordFromOffsetOneTheRestBlank) {
  capability::Type1Readings readings;
  for (int i = 1; i <= 25; ++i) readings.text(i) = kMasterReadings[static_cast<std::size_t>(i - 1)];
  readings.text(12) = "12345678";
  std::string slots;
  for (int i = 11; i <= 20; ++i) slots += (readings.text(i) + "        ").substr(0, 8);
  EXPECT_EQ(capability::composeReadingsRecord(readings, 2), " " + slots + std::string(59, ' '));
  EXPECT_EQ(capability::composeReadingsRecord(readings, 5), std::string(140, ' '));

  capability::Type1Readings back;
  for (int k = 1; k <= capability::kReadingRecords; ++k)
    capability::splitReadingsRecord(capability::composeReadingsRecord(readings, k), k, back);
  EXPECT_EQ(back.texts, readings.texts);
  // A record cut short reads as blanks where it ends.
  capability::splitReadingsRecord(" 1.5     2.5", 1, back);
  EXPECT_EQ(back.text(1), "1.5");
  EXPECT_EQ(back.text(2), "2.5");
  EXPECT_EQ(back.text(3), "");
}

TEST(Type1Entry, FiveColumnsOfTenNumberedDownEachColumnAndSavedByF5) {
  Type1Rig rig;
  // Reading 1, then Enter down the first column to reading 11 at the top of
  // the second; F5 saves, Esc leaves.
  EXPECT_TRUE(rig.entry("5.002{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}4.998{F5}{Esc}"));
  EXPECT_EQ(rig.method.readings.text(1), "5.002");
  EXPECT_EQ(rig.method.readings.text(11), "4.998");
  const std::string file = rig.readData("GCG-1.1");
  ASSERT_EQ(file.size(), 6u * 140u);
  EXPECT_EQ(file.substr(140, 10), " 5.002    ");
  EXPECT_EQ(file.substr(280, 10), " 4.998    ");
  EXPECT_EQ(file.substr(420, 420), std::string(420, ' '));
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
}

TEST(Type1Entry, ScreenShowsTheNumbersBesideTheCells) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  EXPECT_FALSE(rig.entry(""));
  EXPECT_EQ(rig.text(17, 2, 58), "GAGE #: G-9" + std::string(22, ' ') + "STUDY #: 1    READING:  1");
  EXPECT_EQ(rig.text(4, 2, 8), "READINGS");
  // Each cell shown with the fill characters up to its width.
  EXPECT_EQ(rig.text(5, 10, 12), " 1) 5.002\xFE\xFE\xFE");
  EXPECT_EQ(rig.text(14, 24, 12), "20) 5.000\xFE\xFE\xFE");
  EXPECT_EQ(rig.text(9, 38, 12), "25) 5.001\xFE\xFE\xFE");
  EXPECT_EQ(rig.text(10, 38, 12), "26) \xFE\xFE\xFE\xFE\xFE\xFE\xFE\xFE");
  EXPECT_EQ(rig.text(14, 66, 4), "50) ");
  EXPECT_EQ(rig.text(19, 2, 29), "<F5> Save     <F9> Clear Data");
  // Down the first column to the top of the second: the InfoLine follows.
  EXPECT_FALSE(rig.entry("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"));
  EXPECT_EQ(rig.text(17, 35, 25), "STUDY #: 1    READING: 11");
}

TEST(Type1Template, KStudyVariationAndReadingsOutsideTheirRangesAreRefused) {
  // Typed over the first study's K 20, 6 sd and 50 readings: seven Enters
  // reach K, eight the study variation, nine the number of readings.
  struct Case {
    int enters;
    std::string typed;
    std::size_t offset, width;
    bool saved;
  };
  const Case cases[] = {
      {7, "0{Del}", 34, 4, false},  {7, "60", 34, 4, false},   {7, "1{Del}", 34, 4, true},  {7, "50", 34, 4, true},
      {8, "5", 38, 4, false},       {8, "7", 38, 4, false},    {8, "5.15", 38, 4, true},    {8, "4", 38, 4, true},
      {9, "9{Del}", 42, 2, false},  {9, "51", 42, 2, false},   {9, "10", 42, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enters) + " " + c.typed);
    Type1Rig rig;
    workbench::clearWorkspace(rig.session);
    rig.session.workspace.gageNumber = "T-1";
    workbench::gageSave(rig.session);
    const std::string before = rig.readData("GCG-1.1");
    EXPECT_EQ(before.substr(34, 10), "20  6   50");
    std::string keys;
    for (int i = 0; i < c.enters; ++i) keys += "{Enter}";
    EXPECT_FALSE(rig.run(keys + c.typed + "{F5}", workbench::studies));
    if (c.saved) {
      const std::string typed = c.typed.substr(0, c.typed.find('{'));
      EXPECT_EQ(rig.readData("GCG-1.1").substr(c.offset, c.width), (typed + "    ").substr(0, c.width));
    } else {
      EXPECT_EQ(rig.text(2, 65, 13), "INVALID DATA ");
      EXPECT_EQ(rig.readData("GCG-1.1"), before);
    }
  }
}

TEST(Type1Report, ScreenShowsEveryFigureOfTheStudy) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  rig.session.workspace.text(workbench::StudyText::PartNumber) = "MASTER 5";
  rig.session.workspace.text(workbench::StudyText::Characteristic) = "DIAMETER";
  EXPECT_FALSE(rig.report("x"));
  EXPECT_EQ(rig.text(3, 9, 24), "TYPE 1 GAGE STUDY REPORT");
  EXPECT_EQ(rig.row(5), rowOf({{2, "Gage Number:"}, {18, "G-9"}, {41, "Minimum Spec:"}, {64, "4.9"}}));
  EXPECT_EQ(rig.row(7), rowOf({{2, "Gage Type:"}, {18, "DIGITAL"}, {41, "Reference Value:"}, {64, "5.000"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "Part No./Name:"}, {18, "MASTER 5"}, {41, "Characteristic:"}, {64, "DIAMETER"}}));
  EXPECT_EQ(rig.row(12), rowOf({{2, "Readings (n):"}, {18, "25"}, {41, "Tolerance (T):"}, {64, "0.2"}}));
  EXPECT_EQ(rig.row(13), rowOf({{2, "Mean:"}, {18, "5.00048"}, {41, "Percent of Tol. K:"}, {64, "20"}}));
  EXPECT_EQ(rig.row(14), rowOf({{2, "Std Dev (s):"}, {18, "0.0017588"}, {41, "Study Variation:"}, {64, "6"}}));
  EXPECT_EQ(rig.row(15), rowOf({{2, "Bias:"}, {18, "0.00048"}, {41, "Bias % of T:"}, {64, "0.24"}}));
  EXPECT_EQ(rig.row(16), rowOf({{2, "Cg:"}, {18, "3.790"}, {41, "Cgk:"}, {64, "3.700"}}));
  EXPECT_EQ(rig.row(17), rowOf({{2, "%Var(EV):"}, {18, "5.28"}, {41, "%Var(EV+Bias):"}, {64, "5.41"}}));
  EXPECT_EQ(rig.row(18), rowOf({{2, "t (df 24):"}, {18, "1.365"}, {41, "p:"}, {64, "0.185"}}));
  EXPECT_EQ(rig.row(19),
            rowOf({{2, "Bias 95% CI:"}, {18, "-0.00025 to 0.00121"}, {41, "Resolution % of T:"}, {64, "0.5"}}));
  EXPECT_EQ(rig.row(20), rowOf({{2, "Gage capable"}, {41, "No significant bias"}}));
  EXPECT_EQ(rig.row(21), rowOf({}));
  EXPECT_EQ(rig.text(23, 20, 37), "<P> Print        <T> Transfer Results");
}

TEST(Type1Report, DegenerateStudyShowsNotAvailableAndWhy) {
  Type1Rig rig;
  rig.typedReadings(std::vector<std::string>(10, "5.000"));
  EXPECT_FALSE(rig.report(""));
  EXPECT_EQ(rig.row(16), rowOf({{2, "Cg:"}, {18, "N/A"}, {41, "Cgk:"}, {64, "N/A"}}));
  EXPECT_EQ(rig.row(18), rowOf({{2, "t (df N/A):"}, {18, "N/A"}, {41, "p:"}, {64, "N/A"}}));
  EXPECT_EQ(rig.row(20), rowOf({{2, "N/A"}}));
  EXPECT_EQ(rig.row(21), rowOf({{2, "N/A: all readings are equal, the standard deviation is 0"}}));
}

TEST(Type1Report, PrintSendsThePageWithTheReadingsAndTheFormFeed) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  EXPECT_TRUE(rig.report("P"));
  const std::string printed = rig.p.readFile("LPT1");
  EXPECT_NE(printed.find("                      Type 1 Gage Study Report\r\n"), std::string::npos);
  EXPECT_NE(printed.find("Cg:              3.790                  Cgk:                   3.700\r\n"),
            std::string::npos);
  EXPECT_NE(printed.find("Gage capable                            No significant bias\r\n"), std::string::npos);
  EXPECT_NE(printed.find("Readings:\r\n\r\n 1) 5.002    2) 4.998     3) 5.001     4) 5.003     5) 4.999\r\n"),
            std::string::npos);
  // Readings 21 to 25 end the page, the form feed behind them; item i of a
  // line stands at column 13 x (i - 1), the first at column 1.
  const std::string last = "\r\n21) 5.002   22) 5.001    23) 4.998    24) 5.000    25) 5.001\f";
  ASSERT_GE(printed.size(), last.size());
  EXPECT_EQ(printed.substr(printed.size() - last.size()), last);
}

TEST(Type1Report, TransferHandsFiveResultLinesWithResumeFlagFive) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  EXPECT_EQ(rig.reportStarted("T"), "LEDGPOST");
  const auto values = workbench::decodeHandOff(rig.p.readFile(workbench::kHandOffFile));
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->resumeFlag, 5);
  EXPECT_EQ(values->gageRecordNumber, 1);
  EXPECT_EQ(values->studyPosition, 1);
  const std::array<std::string, 5> expected = {
      "Cg: 3.79              Cgk: 3.7               ", "Bias: .00048          p: .185                ",
      "%Var(EV): 5.28        %Var(EV+Bias): 5.41    ", "Mean: 5.00048         Std Dev: .0017588      ",
      "n: 25                 Ref: 5                 "};
  EXPECT_EQ(values->resultLines, expected);
}

TEST(Type1Report, NeedsAGageAndSavedReadings) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  rig.session.workspace.dataLoaded = false;
  EXPECT_TRUE(rig.report("x"));
  EXPECT_EQ(rig.text(17, 15, 41), "No Study Data in Memory for Current Gage.");
}

}  // namespace
}  // namespace type1test
