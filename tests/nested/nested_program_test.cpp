// MSR-NST's screens: the readings grid paged by operator and its records,
// the template's refusals, the report pages, the printout and the transfer.
// The figures shown are those of nested_reference.py for the burst study.

#include <gtest/gtest.h>

#include <string>

#include "workbench/gage_operations.h"
#include "workbench/hand_off.h"
#include "nested_screen_rig.h"

namespace nestedtest {
namespace {

TEST(NestedEntry, OnePageAnOperatorWithItsPartsDownAndReadingsAcross) {
  NestedRig rig;
  rig.typed(kBurst);
  // No {Esc} ends this script and entry gives false; the script below that saves and leaves by
  // {Esc} gives true.
  EXPECT_FALSE(rig.entry(""));
  EXPECT_EQ(rig.text(2, 9, 38), "GAGE R&R NESTED - READINGS BY OPERATOR");
  EXPECT_EQ(rig.row(4), rowOf({{2, "OPERATOR A"}}));
  EXPECT_EQ(rig.row(5), rowOf({{2, "PART"}, {14, "READING 1"}, {28, "READING 2"}}));
  // A reading's field is eight characters wide and its unused places show as #, so 12.3 is
  // followed by four of them.
  EXPECT_EQ(rig.shown(6, 2, 34), "  1         12.3####      12.5####");
  EXPECT_EQ(rig.shown(10, 2, 34), "  5         12.4####      12.2####");
  // Five parts fill rows 6 to 10, and the row after the last part stays empty.
  EXPECT_EQ(rig.row(11), rowOf({}));
  EXPECT_EQ(rig.text(17, 2, 77), "GAGE #: B-7" + std::string(22, ' ') + "STUDY #: 1    OPER: A  PART:  1  READING: 1 ");
  EXPECT_EQ(rig.text(19, 2, 29), "<F5> Save     <F9> Clear Data");
  EXPECT_EQ(rig.text(20, 56, 20), "<PgUp> Prev Operator");
  EXPECT_EQ(rig.text(21, 56, 20), "<PgDn> Next Operator");

  // Down the parts; PgDn to operator B, its own parts from the first.
  EXPECT_FALSE(rig.entry("{Enter}{Enter}"));
  // Enter moves down the parts within one reading column: two of them go from part 1 to part 3,
  // still reading 1.
  EXPECT_EQ(rig.text(17, 35, 43), "STUDY #: 1    OPER: A  PART:  3  READING: 1");
  EXPECT_FALSE(rig.entry("{PgDn}"));
  EXPECT_EQ(rig.row(4), rowOf({{2, "OPERATOR B"}}));
  EXPECT_EQ(rig.shown(6, 2, 34), "  1         12.8####      13.1####");
  EXPECT_EQ(rig.text(17, 35, 43), "STUDY #: 1    OPER: B  PART:  1  READING: 1");
}

TEST(NestedEntry, TypedReadingsAreSavedByF5IntoTheOperatorsRecords) {
  NestedRig rig;
  rig.counts(2, 4, 3);
  // Cleared first, so that finding it true at the end shows that saving set it.
  rig.session.workspace.dataLoaded = false;
  // Operator A part 1 reading 1; Enter down four parts to reading 2 of part
  // 1; PgDn to operator B, part 1 reading 1 of its own.
  EXPECT_TRUE(rig.entry("101.5{Enter}{Enter}{Enter}{Enter}99.75{PgDn}88{F5}{Esc}"));
  EXPECT_EQ(rig.method.readings.text(1, 1, 1), "101.5");
  EXPECT_EQ(rig.method.readings.text(1, 1, 2), "99.75");
  EXPECT_EQ(rig.method.readings.text(2, 1, 1), "88");
  const std::string file = rig.readData("GNS-1.1");
  // The header and four records per operator.
  ASSERT_EQ(file.size(), 9u * 140u);
  // Four digits of key, then the readings left-aligned in eight characters each; the third reading
  // was not typed and is stored as spaces.
  EXPECT_EQ(file.substr(140, 28), "0101101.5   99.75           ");
  // The key's second pair is not the part number: the second record has 04, which matches counting
  // the operator's readings on, three to a part.
  EXPECT_EQ(file.substr(280, 4), "0104");
  // Record 5 is operator B's first, after the header and A's four records.
  EXPECT_EQ(file.substr(5 * 140, 14), "020188        ");
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
}

TEST(NestedTemplate, StudyVariationHistoricalDeviationAndCountsOutsideTheirRangesAreRefused) {
  // Typed over the first study's defaults: six Enters reach the historical
  // standard deviation, seven the study variation, eight to ten the counts.
  // A refused field is named with its rule on the bottom row.
  struct Case {
    int enters;
    std::string typed;
    // Where the field lies in the header record, counted from 0: the historical deviation at 26,
    // the study variation at 34, the three counts at 38, 40 and 42.
    std::size_t offset, width;
    std::string rule;  // empty: saved
  };
  const std::string kHistorical = "Historical Std. Dev.: blank or above 0";
  const std::string kStudy = "Study Variation: 6 or 5.15";
  const Case cases[] = {
      {6, "0", 26, 8, kHistorical},  {6, "-1", 26, 8, kHistorical}, {6, "0.45", 26, 8, ""},
      {7, "5", 34, 4, kStudy},       {7, "4", 34, 4, kStudy},       {7, "5.15", 34, 4, ""},
      {8, "1{Del}", 38, 2, "Number of Operators: 2 to 10"},         {8, "11", 38, 2, "Number of Operators: 2 to 10"},
      {8, "10", 38, 2, ""},
      {9, "1{Del}", 40, 2, "Parts per Operator: 2 to 10"},          {9, "11", 40, 2, "Parts per Operator: 2 to 10"},
      {9, "2{Del}", 40, 2, ""},
      {10, "1", 42, 2, "Readings per Part: 2 to 5"},                {10, "6", 42, 2, "Readings per Part: 2 to 5"},
      {10, "5", 42, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enters) + " " + c.typed);
    // A new rig for each case, so that no field saved by one case is the starting value of the
    // next.
    NestedRig rig;
    rig.newGageSaved("T-1");
    const std::string before = rig.readData("GNS-1.1");
    // The defaults in file order: blank historical deviation, study variation 6, then 3 operators,
    // 5 parts and 2 readings.
    EXPECT_EQ(before.substr(26, 18), "        6   3 5 2 ");
    EXPECT_FALSE(rig.studyFieldTyped(c.enters, c.typed));
    if (c.rule.empty()) {
      // Drops key names from the script and pads to the field's width, as the file stores it:
      // "2{Del}" is expected as "2 ", and 0.45 with four spaces after it.
      const std::string typed = c.typed.substr(0, c.typed.find('{'));
      EXPECT_EQ(rig.readData("GNS-1.1").substr(c.offset, c.width), (typed + "        ").substr(0, c.width));
      // A value that is taken leaves the bottom row, where a refusal names its rule, blank.
      EXPECT_EQ(rig.row(25), std::string(80, ' '));
    } else {
      rig.expectRefused(c.rule, "GNS-1.1", before);
    }
  }
}

TEST(NestedReport, AnovaPageShowsTheTableAndTheVerdict) {
  NestedRig rig;
  rig.typed(kBurst);
  // x is none of the keys offered on the bottom line, and the page stays as it is.
  EXPECT_FALSE(rig.report("x"));
  EXPECT_EQ(rig.text(3, 9, 38), "GAGE R&R NESTED - ANALYSIS OF VARIANCE");
  EXPECT_EQ(rig.row(5), rowOf({{2, "Gage Number:"}, {18, "B-7"}, {41, "Minimum Spec:"}, {64, "12.0"}}));
  EXPECT_EQ(rig.row(7), rowOf({{2, "Gage Type:"}, {18, "HYDRAULIC"}, {41, "Hist. Std. Dev.:"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "Part No./Name:"}, {18, "HOSE 12"}, {41, "Characteristic:"}, {64, "BURST PRESSURE"}}));
  EXPECT_EQ(rig.row(12), rowOf({{2, "SOURCE"}, {20, "DF"}, {25, "SS"}, {39, "MS"}, {53, "F"}, {66, "P"}}));
  // Figures are written to seven significant digits without trailing zeros, p to four decimals:
  // 0.7523333333 becomes 0.7523333, and 0.003950 on the next row becomes 0.0040.
  EXPECT_EQ(rig.row(13), rowOf({{2, "Operator"}, {20, "2"}, {25, "1.504667"}, {39, "0.7523333"}, {53, "6.839394"},
                                {66, "0.0104"}}));
  EXPECT_EQ(rig.row(14), rowOf({{2, "Part (Operator)"}, {20, "12"}, {25, "1.32"}, {39, "0.11"}, {53, "4.459459"},
                                {66, "0.0040"}}));
  EXPECT_EQ(rig.row(15), rowOf({{2, "Repeatability"}, {20, "15"}, {25, "0.37"}, {39, "0.02466667"}}));
  // Repeatability is the last error term, with nothing to be tested against, so its F and P stay
  // empty instead of N/A; the total lacks MS as well.
  EXPECT_EQ(rig.row(16), rowOf({{2, "Total"}, {20, "29"}, {25, "3.194667"}}));
  EXPECT_EQ(rig.row(18), rowOf({{2, "Operators:"}, {14, "3"}, {20, "Parts per Operator:"}, {40, "5"},
                                {45, "Readings per Part:"}, {64, "2"}}));
  EXPECT_EQ(rig.row(19), rowOf({{2, "Gage R&R % Study Var.:"}, {26, "82.20"}, {41, "Gage R&R % Tolerance:"},
                                {64, "89.45"}}));
  EXPECT_EQ(rig.row(20), rowOf({{2, "Gage system needs improvement. Make every effort to correct."}}));
  // Reasons are shown under the verdict; this study has none, so the row is empty.
  EXPECT_EQ(rig.row(21), rowOf({}));
  EXPECT_EQ(rig.text(23, 20, 49), "<P> Print   <C> Components   <T> Transfer Results");
}

TEST(NestedReport, ComponentsPageByKeyCAndBackByEsc) {
  NestedRig rig;
  rig.typed(kBurst);
  EXPECT_FALSE(rig.report("C"));
  EXPECT_EQ(rig.text(3, 9, 41), "GAGE R&R NESTED - COMPONENTS OF VARIATION");
  // The fifth heading carries the study variation factor in use, and changes to 5.15 x SD when
  // that is chosen.
  EXPECT_EQ(rig.row(5), rowOf({{2, "SOURCE"}, {19, "VARIANCE"}, {31, "% CONTR."}, {40, "STD. DEV."}, {52, "6 x SD"},
                               {64, "% STUDY"}, {72, "% TOL."}}));
  // Contributions add up (18.75 + 48.82 is the gage's 67.57, and with 32.43 it makes 100), the %
  // STUDY column does not, being ratios of standard deviations. % TOL. is taken from the
  // tolerance, so even the total can pass 100.
  const std::vector<std::vector<testsupport::Placed>> rows = {
      {{2, "Total Gage R&R"}, {19, "0.0889"}, {31, "67.57"}, {40, "0.298161"}, {52, "1.788966"}, {64, "82.20"}, {72, "89.45"}},
      {{2, "Repeatability"}, {19, "0.02466667"}, {31, "18.75"}, {40, "0.1570563"}, {52, "0.9423375"}, {64, "43.30"}, {72, "47.12"}},
      {{2, "Reproducibility"}, {19, "0.06423333"}, {31, "48.82"}, {40, "0.253443"}, {52, "1.520658"}, {64, "69.87"}, {72, "76.03"}},
      {{2, "Part-to-Part"}, {19, "0.04266667"}, {31, "32.43"}, {40, "0.2065591"}, {52, "1.239355"}, {64, "56.95"}, {72, "61.97"}},
      {{2, "Total Variation"}, {19, "0.1315667"}, {31, "100.00"}, {40, "0.3627212"}, {52, "2.176327"}, {64, "100.00"}, {72, "108.82"}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rig.row(6 + static_cast<int>(i)), rowOf(rows[i])) << i;
  EXPECT_EQ(rig.row(12), rowOf({{2, "No. Distinct Categories:"}, {27, "1"}}));
  // The tolerance is the difference of the two specs, 14.0 - 12.0 = 2, written without decimals it
  // does not need.
  EXPECT_EQ(rig.row(13), rowOf({{2, "Study Variation:"}, {27, "6 sd"}, {41, "Tolerance:"}, {64, "2"}}));
  EXPECT_EQ(rig.row(14), rowOf({{2, "Gage R&R % Tolerance:"}, {27, "89.45"}}));
  EXPECT_EQ(rig.row(17), rowOf({}));
  EXPECT_FALSE(rig.report("C{Esc}"));
  EXPECT_EQ(rig.text(3, 9, 38), "GAGE R&R NESTED - ANALYSIS OF VARIANCE");
}

TEST(NestedReport, EveryReasonOfTheStudyIsShown) {
  NestedRig rig;
  rig.typed(kBurst);
  // The fields are set directly in the workspace, not typed on the template, to bring two reasons
  // into one study.
  workbench::Workspace& w = rig.session.workspace;
  w.text(workbench::StudyText::MinimumSpec) = "";
  w.text(nested::kHistoricalDeviation) = "0.2";
  w.text(nested::kStudyVariation) = "5.15";
  EXPECT_FALSE(rig.report("C"));
  EXPECT_EQ(rig.row(5).substr(51, 10), "5.15 x SD ");
  // The historical variance 0.2 squared is 0.04, below the gage's 0.0889, so the parts' share is
  // floored at 0. Without a tolerance the last column is N/A, which is not the same as the
  // computed zeros before it.
  EXPECT_EQ(rig.row(9), rowOf({{2, "Part-to-Part"}, {19, "0"}, {31, "0.00"}, {40, "0"}, {52, "0"}, {64, "0.00"}, {72, "N/A"}}));
  // This row shows the figure the verdict rests on, so it changes from % tolerance to % study
  // variation: 0.298161/0.2 is 149.08 %.
  EXPECT_EQ(rig.row(14), rowOf({{2, "Gage R&R % Study Var.:"}, {27, "149.08"}}));
  // The reasons take a row each from row 17 on, in the order in which the analysis lists them.
  EXPECT_EQ(rig.row(17), rowOf({{2, "Historical std. dev. below the gage's own variation"}}));
  EXPECT_EQ(rig.row(18), rowOf({{2, "N/A % Tol.: no tolerance (Minimum Spec. blank or equal to Maximum Spec.)"}}));
}

TEST(NestedReport, BlankReadingLeavesEveryFigureNAAndNamesTheReading) {
  NestedRig rig;
  rig.typed(kBurst);
  rig.method.readings.text(2, 4, 2) = "";
  EXPECT_FALSE(rig.report(""));
  // One N/A stands at the first column for the whole line; the other columns stay empty.
  EXPECT_EQ(rig.row(13), rowOf({{2, "Operator"}, {20, "N/A"}}));
  EXPECT_EQ(rig.row(19), rowOf({{2, "Gage R&R % Study Var.:"}, {26, "N/A"}, {41, "Gage R&R % Tolerance:"}, {64, "N/A"}}));
  EXPECT_EQ(rig.row(20), rowOf({{2, "N/A"}}));
  EXPECT_EQ(rig.row(21), rowOf({{2, "N/A: blank reading operator B, part 4, reading 2"}}));
}

TEST(NestedReport, PrintSendsBothPagesOnOneSheetWithTheFormFeed) {
  NestedRig rig;
  rig.typed(kBurst);
  EXPECT_FALSE(rig.report("P"));
  // The whole printout is compared byte for byte, including CR LF line ends, the spaces after the
  // blank Hist. Std. Dev. label and the single form feed at the end. Any change of column or
  // spacing in the report has to be repeated here.
  const std::string expected =
      "                                 ACME GAGE LAB\r\n"
      "                                                           DATE: 12-22-2026\r\n"
      "\r\n"
      "                      VARIABLE MEASUREMENT SYSTEM STUDY\r\n"
      "                      ---------------------------------\r\n"
      "\r\n"
      "                      GAGE R&R NESTED - DESTRUCTIVE TEST\r\n"
      "\r\n"
      "\r\n"
      "Gage Number:     B-7                    Minimum Spec:          12.0\r\n"
      "Gage Name:       BURST TESTER           Maximum Spec:          14.0\r\n"
      "Gage Type:       HYDRAULIC              Hist. Std. Dev.:       \r\n"
      "Part No./Name:   HOSE 12                Characteristic:        BURST PRESSURE\r\n"
      "Performed By:    R. HOLM\r\n"
      "\r\n"
      "Comment:LOT 7\r\n"
      "\r\n"
      "\r\n"
      "SOURCE             DF   SS            MS            F            P\r\n"
      "Operator           2    1.504667      0.7523333     6.839394     0.0104\r\n"
      "Part (Operator)    12   1.32          0.11          4.459459     0.0040\r\n"
      "Repeatability      15   0.37          0.02466667\r\n"
      "Total              29   3.194667\r\n"
      "\r\n"
      "Operators:   3     Parts per Operator: 5    Readings per Part: 2\r\n"
      "Gage R&R % Study Var.:   82.20          Gage R&R % Tolerance:  89.45\r\n"
      "Gage system needs improvement. Make every effort to correct.\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "COMPONENTS OF VARIATION\r\n"
      "\r\n"
      "SOURCE            VARIANCE    % CONTR. STD. DEV.   6 x SD      % STUDY % TOL.\r\n"
      "Total Gage R&R    0.0889      67.57    0.298161    1.788966    82.20   89.45\r\n"
      "Repeatability     0.02466667  18.75    0.1570563   0.9423375   43.30   47.12\r\n"
      "Reproducibility   0.06423333  48.82    0.253443    1.520658    69.87   76.03\r\n"
      "Part-to-Part      0.04266667  32.43    0.2065591   1.239355    56.95   61.97\r\n"
      "Total Variation   0.1315667   100.00   0.3627212   2.176327    100.00  108.82\r\n"
      "\r\n"
      "No. Distinct Categories:  1\r\n"
      "Study Variation:          6 sd          Tolerance:             2\r\n"
      "Gage R&R % Tolerance:     89.45\r\n"
      "Gage system needs improvement. Make every effort to correct.\r\n"
      "\f";
  EXPECT_EQ(rig.p.readFile("LPT1"), expected);
}

TEST(NestedReport, TransferHandsFiveResultLinesWithResumeFlagSeven) {
  NestedRig rig;
  rig.typed(kBurst);
  EXPECT_EQ(rig.reportStarted("T"), "LEDGPOST");
  const auto values = rig.handOff();
  // Stops the test before the dereferences below if nothing was handed over.
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->resumeFlag, 7);
  EXPECT_EQ(values->studyPosition, 1);
  // Each line is padded to 45 characters, and in the first four the second figure starts at offset
  // 22. Unlike on the report pages, trailing zeros are dropped: 82.20 is handed over as 82.2 and
  // 43.30 as 43.3.
  const std::array<std::string, 5> expected = {
      "GRR %SV: 82.2         %Tol: 89.45            ", "Repeat. %SV: 43.3     %Tol: 47.12            ",
      "Reprod. %SV: 69.87    %Tol: 76.03            ", "ndc: 1                Part %SV: 56.95        ",
      "Verdict: Gage system needs improvement       "};
  EXPECT_EQ(values->resultLines, expected);
}

TEST(NestedReport, NeedsAGageAndSavedReadings) {
  NestedRig rig;
  rig.typed(kBurst);
  rig.expectReportNeedsSavedData();
}

}  // namespace
}  // namespace nestedtest
