// MSR-CGK's screens: the readings grid and its records, the report screen,
// the printout and the transfer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "type1/type1_records.h"
#include "type1/type1_report_layout.h"
#include "type1_screen_rig.h"
#include "workbench/gage_operations.h"
#include "workbench/hand_off.h"

namespace type1test {
namespace {

// The record layout is one blank, ten slots of 8 characters and 59 blanks, 140 in all. Record k
// holds readings 10k-9 to 10k, so record 2 holds 11 to 20.
TEST(Type1Records, TenReadingsARecordFromOffsetOneTheRestBlank) {
  capability::Type1Readings readings;
  for (int i = 1; i <= 25; ++i) readings.text(i) = kMasterReadings[static_cast<std::size_t>(i - 1)];
  // Eight characters fill the slot completely, leaving no blank before reading 13. Splitting must
  // therefore go by position and not by blanks.
  readings.text(12) = "12345678";
  std::string slots;
  for (int i = 11; i <= 20; ++i) slots += (readings.text(i) + "        ").substr(0, 8);
  EXPECT_EQ(capability::composeReadingsRecord(readings, 2), " " + slots + std::string(59, ' '));
  // Record 5 would hold readings 41 to 50. None exist, and the record still has its full length.
  EXPECT_EQ(capability::composeReadingsRecord(readings, 5), std::string(140, ' '));

  capability::Type1Readings back;
  // All the records together must bring back every text, including the empty ones after reading
  // 25.
  for (int k = 1; k <= capability::kReadingRecords; ++k)
    capability::splitReadingsRecord(capability::composeReadingsRecord(readings, k), k, back);
  EXPECT_EQ(back.texts, readings.texts);
  // A record cut short reads as blanks where it ends.
  capability::splitReadingsRecord(" 1.5     2.5", 1, back);
  EXPECT_EQ(back.text(1), "1.5");
  EXPECT_EQ(back.text(2), "2.5");
  // Before this call reading 3 held 5.001, so the missing part of a short record clears its
  // readings instead of leaving old ones behind.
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
  // Six records of 140: the study's own first, then the five of readings. It is an ASSERT because
  // substr beyond the end of a shorter file would throw.
  ASSERT_EQ(file.size(), 6u * 140u);
  // Ten characters from the start of the first readings record: its leading blank, the slot of 8
  // and the first blank of reading 2's empty slot.
  EXPECT_EQ(file.substr(140, 10), " 5.002    ");
  EXPECT_EQ(file.substr(280, 10), " 4.998    ");
  // Records 3 to 5 are written as blanks even though no reading falls in them.
  EXPECT_EQ(file.substr(420, 420), std::string(420, ' '));
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
}

TEST(Type1Entry, ScreenShowsTheNumbersBesideTheCells) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  // With no keys the screen is drawn and then waits, so entry returns false and what it drew stays
  // there to be read.
  EXPECT_FALSE(rig.entry(""));
  EXPECT_EQ(rig.text(17, 2, 58), "GAGE #: G-9" + std::string(22, ' ') + "STUDY #: 1    READING:  1");
  EXPECT_EQ(rig.text(4, 2, 8), "READINGS");
  // Each cell shown with the fill characters up to its width.
  EXPECT_EQ(rig.text(5, 10, 12), " 1) 5.002\xFE\xFE\xFE");
  // Columns of cells start every 14 positions at 10, 24, 38, 52 and 66, with rows 5 to 14 in each.
  // Reading 20 is the tenth of the second column, hence row 14, column 24.
  EXPECT_EQ(rig.text(14, 24, 12), "20) 5.000\xFE\xFE\xFE");
  EXPECT_EQ(rig.text(9, 38, 12), "25) 5.001\xFE\xFE\xFE");
  // The template plans 25 readings: the grid offers no more.
  EXPECT_EQ(rig.text(10, 38, 12), std::string(12, ' '));
  EXPECT_EQ(rig.text(14, 66, 4), "    ");
  EXPECT_EQ(rig.text(19, 2, 29), "<F5> Save     <F9> Clear Data");
  // Down the first column to the top of the second: the InfoLine follows.
  EXPECT_FALSE(rig.entry("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"));
  EXPECT_EQ(rig.text(17, 35, 25), "STUDY #: 1    READING: 11");
}

// The number of cells is the larger of planned and held: 10 planned but 12 held offers 12, so no
// stored reading is out of reach. A blank plan offers all 50.
TEST(Type1Entry, TheGridOffersThePlannedReadingsAndAnyHeldBeyondThem) {
  struct Case {
    std::string planned;
    int held;  // readings in memory
    std::size_t offered;
  };
  const Case cases[] = {{"10", 0, 10}, {"25", 0, 25}, {"50", 0, 50}, {"", 0, 50}, {"10", 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planned + " planned, " + std::to_string(c.held) + " held");
    Type1Rig rig;
    rig.session.workspace.text(capability::kPlannedReadings) = c.planned;
    // With 0 held this is an empty list, so the case depends on the plan alone.
    rig.typedReadings(std::vector<std::string>(static_cast<std::size_t>(c.held), "5.001"));
    EXPECT_FALSE(rig.entry(""));
    std::size_t labels = 0;
    // Counts the cells by the ')' in their three-character labels; 14 x column - 4 runs from 10
    // for the first column to 66 for the fifth.
    for (int column = 1; column <= 5; ++column)
      for (int row = 5; row <= 14; ++row) labels += rig.text(row, 14 * column - 4, 3).find(')') != std::string::npos;
    EXPECT_EQ(labels, c.offered);
    // Enter past the last reading offered stays on it.
    std::string keys;
    // The cursor starts on reading 1, so offered - 1 Enters reach the last cell and the other
    // three have to leave it there.
    for (std::size_t i = 0; i < c.offered + 2; ++i) keys += "{Enter}";
    EXPECT_FALSE(rig.entry(keys));
    EXPECT_EQ(rig.method.reading, static_cast<int>(c.offered));
  }
}

// A refused text must change neither the stored reading nor the cursor's place, and the message
// has to go once a number is entered.
TEST(Type1Entry, AReadingThatIsNotANumberIsRefusedAndTheCellKeepsItsReading) {
  for (const char* typed : {"0..1", "-", "1-3", "+."}) {
    SCOPED_TRACE(typed);
    Type1Rig rig;
    rig.typedReadings(kMasterReadings);
    // Typed over reading 1 and Enter: the cursor stays, the bottom row says
    // why; F5 saves nothing of it.
    EXPECT_FALSE(rig.entry(std::string(typed) + "{Del}{Del}{Del}{Del}{Del}{Enter}"));
    EXPECT_EQ(rig.method.readings.text(1), "5.002");
    EXPECT_EQ(rig.text(17, 35, 25), "STUDY #: 1    READING:  1");
    // The row is compared over its full 80 characters, so remains of an earlier message would
    // fail.
    EXPECT_EQ(rig.row(25), ("\"" + std::string(typed) +
                            "\" is not a number: digits, one decimal point and a leading sign only" +
                            std::string(80, ' '))
                               .substr(0, 80));
    // A number then goes in, and the bottom row is blank again.
    EXPECT_FALSE(rig.entry(std::string(typed) + "{Del}{Del}{Del}{Del}{Del}{Enter}5.1{Del}{Del}{Enter}"));
    // Three typed characters and two Dels account for the five of 5.002. Without the Dels the end
    // of the old text would stay and 5.102 would be stored.
    EXPECT_EQ(rig.method.readings.text(1), "5.1");
    EXPECT_EQ(rig.row(25), std::string(80, ' '));
    EXPECT_EQ(rig.text(17, 35, 25), "STUDY #: 1    READING:  2");
  }
}

// Each case starts from a fresh saved study and compares the file afterwards: an accepted value
// must appear in its own columns, a refused one must leave the record as it was.
TEST(Type1Template, KStudyVariationAndReadingsOutsideTheirRangesAreRefused) {
  // Typed over the first study's K 20, 6 sd and 50 readings: seven Enters
  // reach K, eight the study variation, nine the number of readings.
  // A refused field is named with its rule on the bottom row.
  const std::string k = "Percent of Tolerance K: 1 to 50", l = "Study Variation: 4, 5.15 or 6",
                    n = "Number of Readings: 10 to 50";
  // Each case gives the Enters to the field, the keys, the value's offset and width in the record,
  // whether it is saved and the rule shown if not. {Del} removes the second digit of the old
  // value: 0{Del} over 20 leaves 0, 9{Del} over 50 leaves 9. For the study variation 5 is refused
  // although it lies between 4 and 6, because only three values are allowed.
  const testsupport::StudyFieldCase cases[] = {
      {7, "0{Del}", 34, 4, false, k}, {7, "60", 34, 4, false, k}, {7, "1{Del}", 34, 4, true},  {7, "50", 34, 4, true},
      {8, "5", 38, 4, false, l},      {8, "7", 38, 4, false, l},  {8, "5.15", 38, 4, true},    {8, "4", 38, 4, true},
      {9, "9{Del}", 42, 2, false, n}, {9, "51", 42, 2, false, n}, {9, "10", 42, 2, true},
  };
  for (const testsupport::StudyFieldCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.enters) + " " + c.typed);
    Type1Rig rig;
    rig.newGageSaved("T-1");
    // Taken before typing, as the yardstick for the refused cases.
    const std::string before = rig.readData("GCG-1.1");
    // The three fields lie next to each other: K in 4 columns from offset 34, the study variation
    // in 4 from 38 and the number of readings in 2 from 42.
    EXPECT_EQ(before.substr(34, 10), "20  6   50");
    EXPECT_FALSE(rig.studyFieldTyped(c.enters, c.typed));
    if (c.saved) {
      // Cuts off key names such as {Del} to leave the value itself. Where there is no brace, find
      // returns npos and the whole text is kept.
      const std::string typed = c.typed.substr(0, c.typed.find('{'));
      EXPECT_EQ(rig.readData("GCG-1.1").substr(c.offset, c.width), (typed + "    ").substr(0, c.width));
    } else {
      rig.expectRefused(c.rule, "GCG-1.1", before);
      // The key taken, the bottom row is blank again.
      EXPECT_FALSE(rig.run("{F5}x", workbench::studies));
      EXPECT_EQ(rig.row(25), std::string(80, ' '));
    }
  }
}

TEST(Type1Template, AStudyClearedWithF9StartsWithTheFirstStudysKAndStudyVariation) {
  Type1Rig rig;
  // Values that differ from the first study's, so the checks below fail if F9 merely leaves the
  // old ones in place.
  rig.session.workspace.text(capability::kTolerancePercent) = "15";
  rig.session.workspace.text(capability::kStudyVariation) = "4";
  EXPECT_FALSE(rig.run("{F9}Y", workbench::studies));
  // The field is 4 wide and '#' stands for a fill character, so this also proves that nothing of
  // the old value remains behind the 20.
  EXPECT_EQ(rig.shown(9, 30, 4), "20##");
  EXPECT_EQ(rig.shown(10, 30, 4), "6###");
  EXPECT_EQ(rig.shown(11, 30, 2), "50");
  EXPECT_EQ(rig.session.workspace.text(workbench::StudyText::Comment), "");
}

// Whole rows are compared, so a stray character or a value in the wrong column fails as well as a
// wrong figure.
TEST(Type1Report, ScreenShowsEveryFigureOfTheStudy) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  rig.session.workspace.text(workbench::StudyText::PartNumber) = "MASTER 5";
  rig.session.workspace.text(workbench::StudyText::Characteristic) = "DIAMETER";
  rig.session.workspace.text(workbench::StudyText::PerformedBy) = "J. SMITH";
  // x is not one of the keys the screen names, so the report is still showing, waiting for a key,
  // when the script runs out.
  EXPECT_FALSE(rig.report("x"));
  EXPECT_EQ(rig.text(3, 9, 24), "TYPE 1 GAGE STUDY REPORT");
  EXPECT_EQ(rig.row(5), rowOf({{2, "Gage Number:"}, {18, "G-9"}, {41, "Minimum Spec:"}, {64, "4.9"}}));
  EXPECT_EQ(rig.row(7), rowOf({{2, "Gage Type:"}, {18, "DIGITAL"}, {41, "Reference Value:"}, {64, "5.000"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "Part No./Name:"}, {18, "MASTER 5"}, {41, "Characteristic:"}, {64, "DIAMETER"}}));
  EXPECT_EQ(rig.row(9), rowOf({{2, "Performed By:"}, {18, "J. SMITH"}, {41, "Study Date:"}, {64, "12-01-2026"}}));
  EXPECT_EQ(rig.row(11), rowOf({{2, "Resolution:"}, {18, "0.001"}, {41, "Resolution % of T:"}, {64, "0.5"}}));
  // The tolerance is 5.1 - 4.9, a difference that is not exactly 0.2 in binary, and must still be
  // shown as 0.2.
  EXPECT_EQ(rig.row(12), rowOf({{2, "Readings (n):"}, {18, "25"}, {41, "Tolerance (T):"}, {64, "0.2"}}));
  EXPECT_EQ(rig.row(13), rowOf({{2, "Mean:"}, {18, "5.00048"}, {41, "Percent of Tol. K:"}, {64, "20"}}));
  EXPECT_EQ(rig.row(14), rowOf({{2, "Std Dev (s):"}, {18, "0.0017588"}, {41, "Study Variation:"}, {64, "6"}}));
  // |Bias| / T is 0.00048 / 0.2 = 0.24 %.
  EXPECT_EQ(rig.row(15), rowOf({{2, "Bias:"}, {18, "0.00048"}, {41, "|Bias| % of T:"}, {64, "0.24"}}));
  EXPECT_EQ(rig.row(16), rowOf({{2, "Cg:"}, {18, "3.790"}, {41, "Cgk:"}, {64, "3.700"}}));
  EXPECT_EQ(rig.row(17), rowOf({{2, "%Var(EV):"}, {18, "5.28"}, {41, "%Var(EV+Bias):"}, {64, "5.41"}}));
  EXPECT_EQ(rig.row(18), rowOf({{2, "t (df 24):"}, {18, "1.365"}, {41, "p:"}, {64, "0.185"}}));
  // The bias plus and minus 2.064 standard errors: 0.00048 - 0.00073 and 0.00048 + 0.00073.
  EXPECT_EQ(rig.row(19), rowOf({{2, "Bias 95% CI:"}, {18, "-0.00025 to 0.00121"}}));
  EXPECT_EQ(rig.row(20), rowOf({{2, "Gage capable"}, {41, "No significant bias"}}));
  // The notice row stays empty: 25 readings of 25 planned, a fine resolution and no shortfall.
  EXPECT_EQ(rig.row(21), rowOf({}));
  EXPECT_EQ(rig.text(23, 20, 37), "<P> Print        <T> Transfer Results");
  EXPECT_EQ(rig.text(23, 71, 9), "<N> Notes");
}

TEST(Type1Report, DegenerateStudiesShowNotAvailableAndWhy) {
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    std::string planned;
    std::string cg, df, verdict, notice;
  };
  std::vector<std::string> typo = kMasterReadings;
  typo[11] = "1-3";  // from a file written before the grid took numbers only
  // The row has space for one notice, so the others are only counted behind <N>. Five of ten
  // readings is both too few for Cg and fewer than planned, hence 1 more; the typing error leaves
  // 24 numbers of 25 planned, so it also has two. Twelve readings give s = 0.0020671 and a Cg of
  // 0.04 / 0.0124 = 3.225, and only the surplus is reported.
  const Case cases[] = {
      {"no spread", std::vector<std::string>(10, "5.000"), "10", "N/A", "9", "N/A",
       "N/A: all readings are equal, the standard deviation is 0"},
      {"five of ten", {"5.002", "4.998", "5.001", "5.003", "4.999"}, "10", "N/A", "4", "N/A",
       "N/A: fewer than 10 readings, no Cg, Cgk or verdict (<N>: 1 more)"},
      {"not a number", typo, "25", "N/A", "N/A", "N/A", "N/A: reading 12 is not a number (1-3) (<N>: 1 more)"},
      {"twelve of ten", {"5.002", "4.998", "5.001", "5.003", "4.999", "5.000", "5.002", "4.997", "5.001", "5.000",
                         "5.004", "4.999"},
       "10", "3.225", "11", "Gage capable", "More readings than planned: 12 of 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type1Rig rig;
    rig.typedReadings(c.readings);
    rig.session.workspace.text(capability::kPlannedReadings) = c.planned;
    EXPECT_FALSE(rig.report(""));
    EXPECT_EQ(rig.text(16, 18, 8), (c.cg + "        ").substr(0, 8));
    EXPECT_EQ(rig.text(18, 2, 16), ("t (df " + c.df + "):" + std::string(16, ' ')).substr(0, 16));
    EXPECT_EQ(rig.text(20, 2, 16), (c.verdict + std::string(16, ' ')).substr(0, 16));
    EXPECT_EQ(rig.row(21), rowOf({{2, c.notice}}));
  }
}

TEST(Type1Report, TheWidestIntervalOfEightCharacterReadingsHoldsItsRow) {
  // Readings of 8 characters at both ends of their range, a reference far
  // below them and five readings: the widest interval the row must hold.
  Type1Rig rig;
  // The mean is 55999999.8 and the bias 65999998.8. With only 4 degrees of freedom the factor is
  // 2.776, so the interval runs from about -8.8 million to about 140.8 million: a minus sign at
  // one end and nine digits at the other.
  rig.typedReadings({"99999999", "-9999999", "99999999", "-9999999", "99999999"});
  rig.session.workspace.text(capability::kReferenceValue) = "-9999999";
  rig.session.workspace.text(workbench::StudyText::MinimumSpec) = "-9999999";
  rig.session.workspace.text(workbench::StudyText::MaximumSpec) = "99999999";
  EXPECT_FALSE(rig.report(""));
  // Column 18 is index 17 in the row's string, and 62 characters reach column 79.
  const std::string interval = rig.row(19).substr(17, 62);
  EXPECT_EQ(rig.text(19, 2, 16), "Bias 95% CI:    ");
  // Both ends in full, then blanks to the frame.
  const std::size_t to = interval.find(" to ");
  // Every substr below is counted from this position, so the test has to stop if the separator is
  // missing.
  ASSERT_NE(to, std::string::npos);
  const std::string low = interval.substr(0, to);
  const std::string high = interval.substr(to + 4, interval.find(' ', to + 4) - to - 4);
  EXPECT_EQ(low.substr(0, 1), "-");
  // Two decimals at the very end show that the number was not cut off on the right.
  EXPECT_EQ(low.substr(low.size() - 3), ".00");
  EXPECT_EQ(high.substr(high.size() - 3), ".00");
  // Everything after the upper limit is blank, so no leftover digit or frame character stands in
  // the row.
  EXPECT_EQ(interval.substr(to + 4 + high.size()), std::string(62 - to - 4 - high.size(), ' '));
  EXPECT_EQ(rig.text(11, 41, 18), "Resolution % of T:");
}

TEST(Type1Report, EveryNoticeIsShownOnTheNotesPageAndOnPaper) {
  // A resolution of 0.1 on a tolerance of 0.2 (50 %) and a bias beyond
  // K/200 x T: both notices.
  Type1Rig rig;
  // Three things are reported here. The mean of 5.0 is 0.2 above the reference of 4.8 where K/200
  // x T is only 0.02, so Cgk is negative; 10 readings are fewer than the 25 planned; and a step of
  // 0.1 is half the tolerance.
  rig.typedReadings({"5.0", "5.1", "4.9", "5.0", "5.1", "4.9", "5.0", "5.0", "5.1", "4.9"});
  rig.session.workspace.text(capability::kReferenceValue) = "4.8";
  rig.session.workspace.text(workbench::StudyText::Unit) = "MM";
  rig.session.workspace.text(workbench::StudyText::PerformedBy) = "J. SMITH";
  const std::string cgk = "N/A: Cgk is not above 0, no %Var(EV+Bias)";
  const std::string planned = "Fewer readings than planned: 10 of 25";
  const std::string coarse = "Resolution above 5 % of the tolerance";
  EXPECT_FALSE(rig.report(""));
  // The reason for a missing figure comes first and the other two notices are only counted. The
  // Notes page and the printout list all three in the same order.
  EXPECT_EQ(rig.row(21), rowOf({{2, cgk + " (<N>: 2 more)"}}));

  EXPECT_FALSE(rig.report("N"));
  EXPECT_EQ(rig.session.screenNumber, capability::kNotesScreen);
  EXPECT_EQ(rig.text(2, 9, 44), "TYPE 1 GAGE STUDY REPORT - STUDY AND NOTICES");
  EXPECT_EQ(rig.row(4), rowOf({{2, "Gage Number:"}, {18, "G-9"}, {41, "Study Number:"}, {64, "1"}}));
  // No part number was entered, so only its label appears and the value's columns stay blank.
  EXPECT_EQ(rig.row(5), rowOf({{2, "Part No./Name:"}, {41, "Study Date:"}, {64, "12-01-2026"}}));
  EXPECT_EQ(rig.row(6), rowOf({{2, "Performed By:"}, {18, "J. SMITH"}, {41, "Unit:"}, {64, "MM"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "Readings (n):"}, {18, "10"}, {41, "Readings Planned:"}, {64, "25"}}));
  EXPECT_EQ(rig.row(10), rowOf({{2, "Notices:"}}));
  EXPECT_EQ(rig.row(11), rowOf({{2, cgk}}));
  EXPECT_EQ(rig.row(12), rowOf({{2, planned}}));
  EXPECT_EQ(rig.row(13), rowOf({{2, coarse}}));
  EXPECT_EQ(rig.row(14), rowOf({}));
  EXPECT_EQ(rig.text(23, 20, 37), "<P> Print        <T> Transfer Results");

  // P there prints the whole report, the notices under the verdict.
  EXPECT_FALSE(rig.report("NP"));
  const std::vector<std::string> lines = rig.p.printedLines();
  // Searched by its start, because the finding on the bias is printed further along the same line.
  const auto verdict = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("Gage not capable"); });
  ASSERT_NE(verdict, lines.end());
  // Ensures that the verdict and three more lines exist before the iterator is moved past it.
  ASSERT_GE(lines.end() - verdict, 4);
  EXPECT_EQ(*(verdict + 1), cgk);
  EXPECT_EQ(*(verdict + 2), planned);
  EXPECT_EQ(*(verdict + 3), coarse);
  EXPECT_EQ(lines[0], std::string(33, ' ') + "ACME GAGE LAB");
  // The page ends with a form feed, which comes without a line end and so belongs to the last
  // element.
  EXPECT_EQ(lines.back().substr(lines.back().size() - 1), "\f");
  // Esc goes back to the first page.
  EXPECT_FALSE(rig.report("N{Esc}"));
  EXPECT_EQ(rig.session.screenNumber, 7);
  EXPECT_EQ(rig.text(20, 2, 16), "Gage not capable");
}

// Compares the complete printout, blank lines included, so any change to the order, spacing or
// columns of the printed page shows here.
TEST(Type1Report, PrintsTheWholePageAndKeepsTheReportOnTheScreen) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  workbench::Workspace& w = rig.session.workspace;
  w.text(workbench::StudyText::PartNumber) = "MASTER 5";
  w.text(workbench::StudyText::Characteristic) = "DIAMETER";
  w.text(workbench::StudyText::PerformedBy) = "J. SMITH";
  w.text(workbench::StudyText::Unit) = "MM";
  w.text(workbench::StudyText::Comment) = "SHIFT 2";
  // After P the report stays: T then hands the results over.
  EXPECT_EQ(rig.reportStarted("PT"), "LEDGPOST");
  // Still the report's screen number: neither printing nor handing over moves to another screen.
  EXPECT_EQ(rig.session.screenNumber, 7);
  // The DATE at the top is the day of printing and differs from the Study Date below it. The
  // readings run across in rows of five, unlike the entry screen, which numbers them down its
  // columns. The form feed directly follows the last reading.
  const std::vector<std::string> expected = {
      "                                 ACME GAGE LAB",
      "                                                           DATE: 12-22-2026",
      "",
      "                      VARIABLE MEASUREMENT SYSTEM STUDY",
      "                      ---------------------------------",
      "",
      "                      Type 1 Gage Study Report",
      "",
      "",
      "Gage Number:     G-9                    Minimum Spec:          4.9",
      "Gage Name:       MICROMETER             Maximum Spec:          5.1",
      "Gage Type:       DIGITAL                Reference Value:       5.000",
      "Part No./Name:   MASTER 5               Characteristic:        DIAMETER",
      "Performed By:    J. SMITH               Study Date:            12-01-2026",
      "Study Number:    1                      Unit:                  MM",
      "Comment: SHIFT 2",
      "",
      "",
      "Resolution:      0.001                  Resolution % of T:     0.5",
      "Readings (n):    25                     Tolerance (T):         0.2",
      "Mean:            5.00048                Percent of Tol. K:     20",
      "Std Dev (s):     0.0017588              Study Variation:       6",
      "Bias:            0.00048                |Bias| % of T:         0.24",
      "Cg:              3.790                  Cgk:                   3.700",
      "%Var(EV):        5.28                   %Var(EV+Bias):         5.41",
      "t (df 24):       1.365                  p:                     0.185",
      "Bias 95% CI:     -0.00025 to 0.00121",
      "Gage capable                            No significant bias",
      "",
      "",
      "",
      "Readings:",
      "",
      " 1) 5.002     2) 4.998     3) 5.001     4) 5.003     5) 4.999",
      " 6) 5.000     7) 5.002     8) 4.997     9) 5.001    10) 5.000",
      "11) 5.004    12) 4.999    13) 5.001    14) 5.002    15) 4.998",
      "16) 5.000    17) 5.001    18) 5.003    19) 4.999    20) 5.000",
      "21) 5.002    22) 5.001    23) 4.998    24) 5.000    25) 5.001\f"};
  EXPECT_EQ(rig.p.printedLines(), expected);
}

// The widest readings are the critical case: label and value take 12 characters and the columns
// step by 13, which leaves exactly one blank.
TEST(Type1Report, EightCharacterReadingsArePrintedInColumnsWithABlankBetween) {
  Type1Rig rig;
  rig.typedReadings({"123456.7", "123456.9", "123456.8", "123457.0", "123456.6", "123456.8"});
  rig.session.workspace.text(capability::kReferenceValue) = "123456.8";
  EXPECT_FALSE(rig.report("P"));
  const std::vector<std::string> lines = rig.p.printedLines();
  // Guards the size() - 2 below, which would wrap around on an empty list.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], " 1) 123456.7  2) 123456.9  3) 123456.8  4) 123457.0  5) 123456.6");
  // The sixth reading starts a new row. Only the readings held are printed, not numbered places up
  // to the planned count.
  EXPECT_EQ(lines.back(), " 6) 123456.8\f");
}

TEST(Type1Report, TransferHandsFiveResultLinesWithResumeFlagFive) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  EXPECT_EQ(rig.reportStarted("T"), "LEDGPOST");
  const auto values = rig.handOff();
  // Has to stop the test here, since reading through an empty optional is undefined behaviour.
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->resumeFlag, 5);
  EXPECT_EQ(values->gageRecordNumber, 1);
  EXPECT_EQ(values->studyPosition, 1);
  // Each line is 45 characters, the second figure starting after the first 22. Numbers are written
  // short, without a leading zero or trailing zeros: 3.790 becomes 3.79, 0.185 becomes .185 and
  // the reference 5.000 becomes 5.
  const std::array<std::string, 5> expected = {
      "Cg: 3.79              Cgk: 3.7               ", "Bias: .00048          p: .185                ",
      "%Var(EV): 5.28        %Var(EV+Bias): 5.41    ", "Mean: 5.00048         Std Dev: .0017588      ",
      "n: 25                 Ref: 5                 "};
  EXPECT_EQ(values->resultLines, expected);
}

TEST(Type1Report, NeedsAGageAndSavedReadings) {
  Type1Rig rig;
  rig.typedReadings(kMasterReadings);
  rig.expectReportNeedsSavedData();
}

}  // namespace
}  // namespace type1test
