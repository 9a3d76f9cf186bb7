// MSR-ATT's ratings grid: one appraiser a page of ten parts, the standard
// beside the trials, turned by PgUp / PgDn and Ctrl+PgUp / Ctrl+PgDn.

#include <gtest/gtest.h>

#include <string>

#include "attribute_screen_rig.h"

namespace attributetest {
namespace {

TEST(AttributeEntry, PageOfTenPartsWithTheStandardBesideTheTrials) {
  AttributeRig rig;
  rig.counts(3, 12, 3);
  rig.method.ratings.standard(1) = "G";
  rig.method.ratings.rating(1, 1, 2) = "NG";
  EXPECT_FALSE(rig.entry(""));
  EXPECT_EQ(rig.text(2, 9, 35), "ATTRIBUTE AGREEMENT STUDY - RATINGS");
  EXPECT_EQ(rig.row(4), rowOf({{2, "PART"}, {9, "STANDARD"}, {22, "TRIAL 1"}, {32, "TRIAL 2"}, {42, "TRIAL 3"}}));
  EXPECT_EQ(rig.shown(5, 3, 24), " 1       G##         ###");
  EXPECT_EQ(rig.shown(5, 34, 3), "NG#");
  EXPECT_EQ(rig.text(14, 3, 2), "10");
  EXPECT_EQ(rig.row(15), rowOf({{2, "APPRAISER A"}, {22, "PARTS 1 - 10 OF 12"}}));
  EXPECT_EQ(rig.text(17, 35, 45), "STUDY #: 1 APPRAISER: A PART:  1 STANDARD    ");
  EXPECT_EQ(rig.text(19, 50, 17), "<PgUp/PgDn> Parts");
  EXPECT_EQ(rig.text(20, 50, 26), "<Ctrl+PgUp/PgDn> Appraiser");
}

TEST(AttributeEntry, RatingsGoToTheirAppraiserPartAndTrial) {
  AttributeRig rig;
  rig.counts(2, 12, 2);
  // The standard of part 1, down the standards of the page to trial 1 of
  // part 1: the cursor moves down a column, then to the top of the next.
  std::string keys = "g";
  for (int i = 0; i < 10; ++i) keys += "{Enter}";
  keys += "ok{Enter}ng";                   // trial 1 of parts 1 and 2
  keys += "{PgDn}1{Enter}{Enter}2";  // page 2: standard of part 11, trial 1 of part 11
  keys += "{CtrlPgDn}{Enter}{Enter}x{Enter}";  // appraiser B, parts 11-12: trial 1 of part 11
  EXPECT_FALSE(rig.entry(keys));
  const attribute::AttributeRatings& r = rig.method.ratings;
  EXPECT_EQ(r.standard(1), "G");
  EXPECT_EQ(r.rating(1, 1, 1), "OK");
  EXPECT_EQ(r.rating(2, 1, 1), "NG");
  EXPECT_EQ(r.standard(11), "1");
  EXPECT_EQ(r.rating(11, 1, 1), "2");
  EXPECT_EQ(r.rating(11, 2, 1), "X");
  // Appraiser B's page shows the standard typed on A's.
  EXPECT_EQ(rig.row(15), rowOf({{2, "APPRAISER B"}, {22, "PARTS 11 - 12 OF 12"}}));
  EXPECT_EQ(rig.text(5, 12, 1), "1");
  EXPECT_EQ(rig.text(17, 35, 41), "STUDY #: 1 APPRAISER: B PART: 12 TRIAL: 1");
}

TEST(AttributeEntry, TurnsStopAtTheFirstAndLastPageOfTheirOwn) {
  AttributeRig rig;
  rig.counts(2, 12, 1);
  // PgDn past the last page of parts stays on it, with the same appraiser;
  // Ctrl+PgDn past the last appraiser stays on it; Ctrl+PgUp keeps the page
  // of parts.
  EXPECT_FALSE(rig.entry("{PgDn}{PgDn}{CtrlPgDn}{CtrlPgDn}"));
  EXPECT_EQ(rig.row(15), rowOf({{2, "APPRAISER B"}, {22, "PARTS 11 - 12 OF 12"}}));
  EXPECT_FALSE(rig.entry("{PgDn}{CtrlPgUp}"));
  EXPECT_EQ(rig.row(15), rowOf({{2, "APPRAISER A"}, {22, "PARTS 11 - 12 OF 12"}}));
  EXPECT_FALSE(rig.entry("{PgUp}{PgUp}{CtrlPgUp}"));
  EXPECT_EQ(rig.row(15), rowOf({{2, "APPRAISER A"}, {22, "PARTS 1 - 10 OF 12"}}));
}

TEST(AttributeEntry, WithoutAStandardTheTrialsAloneAndF5SavesARecordAPart) {
  AttributeRig rig;
  rig.counts(2, 3, 2);
  rig.session.workspace.text(attribute::kKnownStandard) = "N";
  EXPECT_TRUE(rig.entry("g{Enter}ng{Enter}g{Enter}ok{CtrlPgDn}a{F5}{Esc}"));
  const std::string file = rig.readData("GAT-1.1");
  ASSERT_EQ(file.size(), 4u * 140u);
  // Part 1: no standard, A's trials 1 and 2, B's trial 1 at 4 + 15.
  EXPECT_EQ(file.substr(140, 25), "    G  OK          A     ");
  EXPECT_EQ(file.substr(280, 10), "    NG    ");
  EXPECT_EQ(file.substr(420, 10), "    G     ");
  EXPECT_EQ(rig.method.ratings.standard(1), "");
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
}

}  // namespace
}  // namespace attributetest
