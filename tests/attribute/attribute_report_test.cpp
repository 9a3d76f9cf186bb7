// MSR-ATT's report: the agreement page, the kappa, cross-tabulation and
// effectiveness or Kendall pages by key, the printout and the transfer. The
// figures are reference_figures.py's, rounded to the places shown.

#include <gtest/gtest.h>

#include <string>

#include "attribute_screen_rig.h"
#include "workbench/hand_off.h"

namespace attributetest {
namespace {

using attribute::RatingScale;

TEST(AttributeReport, AgreementPageOfABinaryStudy) {
  AttributeRig rig;
  rig.study(fixture(kBinaryStudy, 3, 3), "B");
  EXPECT_FALSE(rig.report("x"));
  EXPECT_EQ(rig.text(3, 9, 26), "ATTRIBUTE AGREEMENT REPORT");
  EXPECT_EQ(rig.row(5), rowOf({{2, "Gage Number:"}, {18, "G-9"}, {41, "Rating Scale:"}, {64, "Binary"}}));
  EXPECT_EQ(rig.row(6), rowOf({{2, "Gage Name:"}, {18, "PLUG GAGE"}, {41, "Accept Rating:"}, {64, "G"}}));
  EXPECT_EQ(rig.row(7), rowOf({{2, "Gage Type:"}, {18, "GO/NO-GO"}, {41, "Known Standard:"}, {64, "Yes"}}));
  EXPECT_EQ(rig.row(12), rowOf({{2, "Appraiser"}, {14, "Within Appraiser"}, {46, "Appraiser vs Standard"}}));
  EXPECT_EQ(rig.row(13), rowOf({{14, "Matched"}, {22, "Percent"}, {30, "95% CI"}, {46, "Matched"}, {54, "Percent"},
                                {62, "95% CI"}}));
  // Columns 14, 22 and 30 hold the agreement within the appraiser, and 46, 54 and 62 the same
  // three items against the standard.
  const auto agreementRow = [](std::string who, std::string w1, std::string w2, std::string w3, std::string s1,
                               std::string s2, std::string s3) {
    return rowOf({{2, who}, {14, w1}, {22, w2}, {30, w3}, {46, s1}, {54, s2}, {62, s3}});
  };
  // A part matches within when the appraiser's three ratings are equal, and against the standard
  // when they also equal it. A's 11 and 10 mean that one part was rated alike three times but
  // wrongly.
  EXPECT_EQ(rig.row(14), agreementRow("A", "11/12", "91.67", "61.52-99.79", "10/12", "83.33", "51.59-97.91"));
  EXPECT_EQ(rig.row(15), agreementRow("B", "10/12", "83.33", "51.59-97.91", "10/12", "83.33", "51.59-97.91"));
  EXPECT_EQ(rig.row(16), agreementRow("C", "9/12", "75.00", "42.81-94.51", "8/12", "66.67", "34.89-90.08"));
  // Appraisers have fixed rows from 14, and three of them leave this one blank. The summary stays
  // at row 19 however many there are.
  EXPECT_EQ(rig.row(17), rowOf({}));
  EXPECT_EQ(rig.row(19), rowOf({{2, "Between"}, {14, "5/12"}, {22, "41.67"}, {30, "15.17-72.33"}, {46, "Verdict:"},
                                {56, "Unacceptable"}}));
  // Both summary rows count 5 of 12: on each part where all nine ratings agree, they also agree
  // with the standard.
  EXPECT_EQ(rig.row(20), rowOf({{2, "All vs Std"}, {46, "5/12"}, {54, "41.67"}, {62, "15.17-72.33"}}));
  EXPECT_EQ(rig.row(21), rowOf({{2, "1 part with a blank rating is left out"}}));
  EXPECT_EQ(rig.text(23, 2, 68), "<K> Kappa  <C> Cross-Tabs  <E> Eff./Kendall  <P> Print  <T> Transfer");
}

TEST(AttributeReport, KappaCrossTabulationAndEffectivenessPagesByKey) {
  AttributeRig rig;
  rig.study(fixture(kBinaryStudy, 3, 3), "B");
  EXPECT_FALSE(rig.report("K"));
  EXPECT_EQ(rig.text(3, 9, 35), "ATTRIBUTE AGREEMENT REPORT - DETAIL");
  const auto kappaRow = [](std::string who, std::string within, std::string standard, std::string cohen,
                           std::string band) {
    return rowOf({{2, who}, {14, within}, {30, standard}, {46, cohen}, {62, band}});
  };
  EXPECT_EQ(rig.row(5), kappaRow("Kappa", "Fleiss Within", "Fleiss vs Std", "Cohen vs Std", "Band vs Std"));
  // With A's 18, 4, 0 and 14 against the standard, 32/36 agree and half is expected by chance, so
  // Cohen's kappa is (0.8889 - 0.5) / 0.5 = 0.7778. Fleiss' kappa comes out slightly lower, at
  // 0.7738.
  EXPECT_EQ(rig.row(6), kappaRow("A", "0.8831", "0.7738", "0.7778", "Good agreement"));
  EXPECT_EQ(rig.row(7), kappaRow("B", "0.7778", "0.8881", "0.8889", "Good agreement"));
  EXPECT_EQ(rig.row(8), kappaRow("C", "0.6625", "0.6635", "0.6667", "Fair agreement"));
  // The agreement between appraisers has no standard to compare with, so those columns stay blank
  // and the band is that of the Fleiss kappa in column 14.
  EXPECT_EQ(rig.row(11), rowOf({{2, "Between"}, {14, "0.6198"}, {62, "Fair agreement"}}));
  EXPECT_EQ(rig.row(12), rowOf({{2, "All vs Std"}, {30, "0.7751"}, {46, "0.7778"}, {62, "Good agreement"}}));
  EXPECT_EQ(rig.row(15), rowOf({{2, "A - B"}, {10, "0.6667"}}));
  EXPECT_EQ(rig.row(16), rowOf({{2, "A - C"}, {10, "0.4578"}}));
  EXPECT_EQ(rig.row(17), rowOf({{2, "B - C"}, {10, "0.5556"}}));

  EXPECT_FALSE(rig.report("C"));
  const auto tableRow = [](std::string label, std::string a, std::string b, std::string c, std::string d) {
    return rowOf({{2, label}, {22, a}, {32, b}, {42, c}, {52, d}});
  };
  // The first rating of a heading is that of the one named first in the row, the second that of
  // the other. G/NG in "A x Standard" is thus an accepted part whose standard is NG, a miss.
  EXPECT_EQ(rig.row(5), tableRow("Cross-tabulation", "G/G", "G/NG", "NG/G", "NG/NG"));
  EXPECT_EQ(rig.row(6), tableRow("A x Standard", "18", "4", "0", "14"));
  EXPECT_EQ(rig.row(7), tableRow("B x Standard", "17", "1", "1", "17"));
  EXPECT_EQ(rig.row(8), tableRow("C x Standard", "14", "2", "4", "16"));
  // The sum of the three appraiser rows: 18 + 17 + 14 = 49, 4 + 1 + 2 = 7, 0 + 1 + 4 = 5 and 14 +
  // 17 + 16 = 47, together 108 ratings.
  EXPECT_EQ(rig.row(9), tableRow("All x Standard", "49", "7", "5", "47"));
  EXPECT_EQ(rig.row(10), tableRow("A x B", "17", "5", "1", "13"));
  EXPECT_EQ(rig.row(11), tableRow("A x C", "14", "8", "2", "12"));
  EXPECT_EQ(rig.row(12), tableRow("B x C", "13", "5", "3", "15"));

  EXPECT_FALSE(rig.report("E"));
  EXPECT_EQ(rig.row(5), rowOf({{2, "Appraiser"}, {14, "Effectiveness"}, {36, "Miss Rate"}, {58, "False Alarm Rate"}}));
  // Effectiveness counts parts, the two rates count single ratings. A has 10 of 12 parts right, 4
  // of 18 ratings of NG parts accepted (22.22) and 0 of 18 ratings of G parts rejected.
  EXPECT_EQ(rig.row(6), rowOf({{2, "A"}, {14, "83.33 51.59-97.91"}, {36, "22.22 6.41-47.64"}, {58, "0.00 0.00-18.53"}}));
  EXPECT_EQ(rig.row(7), rowOf({{14, "Marginal"}, {36, "Unacceptable"}, {58, "Acceptable"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "B"}, {14, "83.33 51.59-97.91"}, {36, "5.56 0.14-27.29"}, {58, "5.56 0.14-27.29"}}));
  // Each appraiser takes two rows, figures and then bands, so C's bands are on row 11.
  EXPECT_EQ(rig.row(11), rowOf({{14, "Unacceptable"}, {36, "Unacceptable"}, {58, "Unacceptable"}}));
  EXPECT_EQ(rig.row(17), rowOf({{2, "Verdict:"}, {14, "Unacceptable"}}));
}

TEST(AttributeReport, OrdinalStudyShowsKendallAndNominalOnesSayWhyNot) {
  AttributeRig rig;
  rig.study(fixture(kOrdinalStudy, 3, 2, RatingScale::Ordinal), "O");
  EXPECT_FALSE(rig.report("E"));
  // The same key opens a different page by scale: Kendall's figures for an ordinal study, the
  // effectiveness page for a binary one.
  EXPECT_EQ(rig.row(5), rowOf({{2, "Kendall"}, {14, "W Within"}, {30, "tau-b vs Std"}}));
  EXPECT_EQ(rig.row(6), rowOf({{2, "A"}, {14, "0.9810"}, {30, "0.9560"}}));
  EXPECT_EQ(rig.row(8), rowOf({{2, "C"}, {14, "0.9525"}, {30, "0.9091"}}));
  EXPECT_EQ(rig.row(11), rowOf({{2, "Between"}, {14, "0.9450"}}));
  EXPECT_EQ(rig.row(14), rowOf({{2, "A - B"}, {10, "0.9051"}}));
  EXPECT_EQ(rig.row(16), rowOf({{2, "B - C"}, {10, "0.8328"}}));
  // More than two ratings: the cross-tabulations are in the export.
  EXPECT_FALSE(rig.report("C"));
  EXPECT_EQ(rig.row(5), rowOf({{2, "Cross-tabulations of more than two ratings are in the export (msr-report)."}}));

  AttributeRig nominal;
  nominal.study(fixture(kNominalStudy, 2, 2, RatingScale::Nominal, ""), "N");
  EXPECT_FALSE(nominal.report("x"));
  // Without a known standard the right-hand group is a single N/A in its first column; the
  // agreement within is still worked out, 6 of 8 parts.
  EXPECT_EQ(nominal.row(14), rowOf({{2, "A"}, {14, "6/8"}, {22, "75.00"}, {30, "34.91-96.81"}, {46, "N/A"}}));
  // The verdict does not need a standard: this study still gets Marginal, while the row below it
  // has no figures.
  EXPECT_EQ(nominal.row(19), rowOf({{2, "Between"}, {14, "4/8"}, {22, "50.00"}, {30, "15.70-84.30"}, {46, "Verdict:"},
                                    {56, "Marginal"}}));
  EXPECT_EQ(nominal.row(20), rowOf({{2, "All vs Std"}, {46, "N/A"}}));
  EXPECT_EQ(nominal.row(21), rowOf({{2, "N/A: no known standard"}}));
  EXPECT_FALSE(nominal.report("E"));
  EXPECT_EQ(nominal.row(6), rowOf({{2, "N/A: not a binary study of two ratings"}}));
}

TEST(AttributeReport, OneTrialOneAppraiserAndNoCompletePartAreNotices) {
  struct Case {
    const char* lines;
    int appraisers, trials;
    std::string notice;
  };
  // In a fixture line the standard comes first, then the ratings appraiser by appraiser, with _
  // for a blank. The third study also has a single appraiser, yet the notice is about its
  // incomplete parts, so that one comes first.
  const Case cases[] = {
      {"G G NG\nNG NG NG\n", 2, 1, "N/A: one trial, no agreement within appraisers"},
      {"G G G\nNG NG G\n", 1, 2, "N/A: one appraiser, no agreement between appraisers"},
      {"G G _\nNG _ NG\n", 1, 2, "N/A: no part has all its ratings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    AttributeRig rig;
    rig.study(fixture(c.lines, c.appraisers, c.trials), "B");
    EXPECT_FALSE(rig.report(""));
    EXPECT_EQ(rig.row(21), rowOf({{2, c.notice}}));
  }
}

TEST(AttributeReport, ARateWithoutRatingsToCountIsNotAvailableInItsColumn) {
  // Every standard G: no miss rate, and so no verdict; A's 2 of 2 parts
  // agree, 15.81 (0.025^(1/2)) to 100 %, its 4 ratings of G parts none NG.
  AttributeRig rig;
  rig.study(fixture("G G G  G G\nG G G  G NG\n", 2, 2), "B");
  EXPECT_FALSE(rig.report("E"));
  // The upper end of the false alarm rate is 1 - 0.025^(1/4) = 60.24 %, wide because only four
  // ratings count.
  EXPECT_EQ(rig.row(6), rowOf({{2, "A"}, {14, "100.00 15.81-100.00"}, {36, "N/A"}, {58, "0.00 0.00-60.24"}}));
  EXPECT_EQ(rig.row(7), rowOf({{14, "Acceptable"}, {36, "N/A"}, {58, "Acceptable"}}));
  // One missing rate is enough to withhold the verdict, even where the other bands are known.
  EXPECT_EQ(rig.row(17), rowOf({{2, "Verdict:"}, {14, "N/A"}}));
  EXPECT_EQ(rig.row(21), rowOf({{2, "N/A: no part whose standard is not the accept rating"}}));
}

TEST(AttributeReport, PrintSendsEveryPageAndTheFormFeed) {
  AttributeRig rig;
  rig.study(fixture(kBinaryStudy, 3, 3), "B");
  EXPECT_FALSE(rig.report("P"));
  const std::string printed = rig.p.readFile("LPT1");
  const std::string head = "                      ATTRIBUTE MEASUREMENT SYSTEM STUDY\r\n"
                           "                      ----------------------------------\r\n";
  EXPECT_NE(printed.find(head), std::string::npos);
  // A printed line: the items at their columns (from 1), blanks between.
  const auto paperLine = [](const std::vector<testsupport::Placed>& items) {
    std::string line;
    // Items must come from left to right without overlap: the padding is an unsigned difference,
    // and a column already passed would wrap round to a huge count. Paper labels start at column
    // 1, one to the left of the screen's, while the figures keep their columns.
    for (const auto& [column, text] : items) line += std::string(column - 1 - line.size(), ' ') + text;
    return line + "\r\n";
  };
  for (const std::string& line :
       {paperLine({{23, "Attribute Agreement Study Report"}}),
        paperLine({{1, "A"}, {14, "11/12"}, {22, "91.67"}, {30, "61.52-99.79"}, {46, "10/12"}, {54, "83.33"},
                   {62, "51.59-97.91"}}),
        paperLine({{1, "Between"}, {14, "0.6198"}, {62, "Fair agreement"}}),
        paperLine({{1, "All x Standard"}, {22, "49"}, {32, "7"}, {42, "5"}, {52, "47"}}),
        paperLine({{1, "Verdict:"}, {14, "Unacceptable"}})})
    EXPECT_NE(printed.find(line), std::string::npos) << line;
  // The effectiveness page ends the printout, its notice the last line.
  const std::string last = "1 part with a blank rating is left out\r\n\f";
  // The size is checked first because a shorter printout would make the start position below wrap
  // round and substr throw.
  ASSERT_GE(printed.size(), last.size());
  EXPECT_EQ(printed.substr(printed.size() - last.size()), last);
}

TEST(AttributeReport, TransferHandsFiveResultLinesWithResumeFlagSix) {
  AttributeRig rig;
  rig.study(fixture(kBinaryStudy, 3, 3), "B");
  EXPECT_EQ(rig.reportStarted("T"), "LEDGPOST");
  const auto values = rig.handOff();
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->resumeFlag, 6);
  // Each line is padded to 45 characters. The numbers are written more tersely than on the screen:
  // .6198 for 0.6198 and 75 for 75.00. C is the worst by its effectiveness of 66.67; by miss rate
  // it would be A, with 22.22 against C's 11.11.
  const std::array<std::string, 5> expected = {
      "Between: 41.67        Fleiss Kappa: .6198    ", "All vs Std: 41.67 (15.17-72.33)              ",
      "Worst: C Eff 66.67 Miss 11.11 FA 22.22       ", "Lowest Within: C 75                          ",
      "Verdict: Unacceptable                        "};
  EXPECT_EQ(values->resultLines, expected);
}

TEST(AttributeReport, NeedsAGageAndSavedRatings) {
  AttributeRig rig;
  rig.study(fixture(kBinaryStudy, 3, 3), "B");
  rig.expectReportNeedsSavedData();
}

}  // namespace
}  // namespace attributetest
