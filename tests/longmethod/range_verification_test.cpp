#include "longmethod/range_verification.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "long_screen_rig.h"

namespace longmethod {
namespace {

using longtest::LongRig;
using longtest::rowOf;
using Readings = std::vector<std::vector<std::vector<std::string>>>;

// Two operators, four parts, two trials. Operator A's part 3 has range 1.2;
// every other range is 0.1. RB(A) .375, RB(B) .1, UCL 3.27 x .2375 = 0.8.
const Readings kAPart3High = {
    {{"10.0", "10.1"}, {"10.2", "10.3"}, {"10.0", "11.2"}, {"10.4", "10.5"}},
    {{"10.0", "10.1"}, {"10.2", "10.3"}, {"10.0", "10.1"}, {"10.4", "10.5"}},
};

// Two operators, three parts, two trials: operator A's part 1 has range 0.5,
// every other range 0.1, so the UCL is 3.27 x (1.0 / 6) = 0.5 exactly that range.
const Readings kRangeAtUcl = {
    {{"10.0", "10.5"}, {"10.0", "10.1"}, {"10.0", "10.1"}},
    {{"10.0", "10.1"}, {"10.0", "10.1"}, {"10.0", "10.1"}},
};

struct Verification : LongRig {
  explicit Verification(const Readings& readings, int parts)
      : LongRig(static_cast<int>(readings.size()), parts, static_cast<int>(readings[0][0].size())) {
    fill(readings);
    session.workspace.dataLoaded = true;
  }
  // Runs F8 up to the report; the outcome, or none when it stopped for a key.
  std::optional<RangeOutcome> verify(const std::string& script) {
    std::optional<RangeOutcome> outcome;
    run(script, [&](workbench::StudySession& s) { outcome = verifyRanges(s, method); });
    return outcome;
  }
  bool reversed(int row, int column) const {
    const auto& c = p.con.cell(row, column);
    return c.fg == 9 && c.bg == 15;
  }
  bool normal(int row, int column) const {
    const auto& c = p.con.cell(row, column);
    return c.fg == 15 && c.bg == 9;
  }
  std::string status(int part) const { return text(6 + part, 72, 4); }
  std::string range(int part) const { return text(6 + part, 62, 7); }
  std::string operatorShown() const { return text(18, 35, 31); }
};

TEST(RangeVerification, PartAboveTheUclIsShownWithThePrompt) {
  Verification v(kAPart3High, 4);
  ASSERT_EQ(v.verify(""), std::nullopt);
  EXPECT_EQ(v.text(2, 9, 33), "VERIFY RANGES AGAINST DERIVED UCL");
  EXPECT_EQ(v.text(2, 65, 10), "12-22-2026");
  EXPECT_EQ(v.text(4, 40, 32), "RB =  0.4             UCL =  0.8");
  EXPECT_EQ(v.text(6, 1, 77),
            rowOf({{2, "PART"}, {12, "TRIAL  1 "}, {24, "TRIAL  2 "}, {62, "RANGE"}, {72, "STATUS"}}, 77));
  EXPECT_EQ(v.text(7, 1, 76), rowOf({{2, " 1"}, {12, "10.0"}, {24, "10.1"}, {62, " 0.1"}, {72, "OK  "}}));
  EXPECT_EQ(v.status(2), "OK  ");
  EXPECT_EQ(v.text(9, 1, 76), rowOf({{2, " 3"}, {12, "10.0"}, {24, "11.2"}, {62, " 1.2"}, {72, ">UCL"}}));
  EXPECT_EQ(v.status(4), "    ");  // not marked: the marking stops at part 3
  EXPECT_EQ(v.range(4), " 0.1   ");
  for (int c : {2, 40, 72, 79}) EXPECT_TRUE(v.reversed(9, c)) << c;
  EXPECT_TRUE(v.normal(8, 2));
  EXPECT_TRUE(v.normal(10, 2));
  EXPECT_EQ(v.text(18, 1, 66), rowOf({{2, "GAGE #: G-100"}, {35, "STUDY #: 1          OPERATOR: A"}}, 66));
  EXPECT_EQ(v.text(20, 2, 20), "<PgDn> Next Operator");
  EXPECT_EQ(v.text(21, 2, 20), "<PgUp> Prev Operator");
  EXPECT_EQ(v.text(22, 2, 30), "<F5> Save Changes  <F7> Report");
  EXPECT_EQ(v.text(20, 35, 1), "\xBA");
  EXPECT_EQ(v.text(20, 36, 38), "<D> Delete Part or <Enter> to re-enter");

  // On a monochrome display the row is black on white.
  Verification mono(kAPart3High, 4);
  mono.session.colours = workbench::screenColoursFor("M");
  ASSERT_EQ(mono.verify(""), std::nullopt);
  EXPECT_EQ(mono.p.con.cell(9, 2).fg, 0);
  EXPECT_EQ(mono.p.con.cell(9, 2).bg, 7);
  EXPECT_EQ(mono.p.con.cell(8, 2).fg, 7);
}

TEST(RangeVerification, FiguresOfAWideDataMaskKeepToTheirColumns) {
  // Five integer digits in one reading, six decimals in another: the mask
  // "#####.######" is wider than the range column and the room after
  // "UCL = "; the figures drop their leading blanks and stay inside.
  Verification v({{{"12345.5", "12345.6"}, {"1.234567", "1.234568"}}, {{"12345.5", "12345.6"}, {"1.234567", "1.234568"}}},
                 2);
  ASSERT_EQ(v.verify(""), std::nullopt);
  EXPECT_EQ(v.text(4, 40, 41), "RB =     0.049805     UCL =     0.162862\xBA");
  EXPECT_EQ(v.text(7, 62, 14), " 0.099609 OK  ");  // 12345.6 - 12345.5 in single
  EXPECT_EQ(v.text(8, 62, 14), " 0.000001 OK  ");
}

TEST(RangeVerification, RangeEqualToTheUclIsOk) {
  Verification v(kRangeAtUcl, 3);
  ASSERT_EQ(v.verify(""), std::nullopt);
  EXPECT_EQ(v.text(4, 62, 10), "UCL =  0.5");
  EXPECT_EQ(v.range(1), " 0.5   ");
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(v.status(p), "OK  ") << p;
  EXPECT_EQ(v.text(20, 36, 40), std::string(40, ' '));
}

TEST(RangeVerification, ReportOnlyOnceEveryOperatorIsVerified) {
  const struct {
    const char* script;
    std::optional<RangeOutcome> outcome;
  } cases[] = {
      {"{F7}", std::nullopt},  // B not yet checked
      {"{PgDn}{F7}", RangeOutcome::Report},
      {"{PgDn}{PgUp}{F7}", RangeOutcome::Report},
      {"{PgUp}{PgDn}{PgDn}{Esc}", RangeOutcome::Leave},
      {"x{F5}{Esc}", RangeOutcome::Leave},
  };
  for (const auto& c : cases) {
    Verification v(kRangeAtUcl, 3);
    EXPECT_EQ(v.verify(c.script), c.outcome) << c.script;
  }
  Verification v(kRangeAtUcl, 3);
  ASSERT_EQ(v.verify("{PgDn}{PgDn}"), std::nullopt);
  EXPECT_EQ(v.operatorShown(), "STUDY #: 1          OPERATOR: B");
  EXPECT_EQ(v.text(7, 12, 16), "10.0        10.1");
  EXPECT_EQ(v.text(4, 40, 9), "RB =  0.1");
}

TEST(RangeVerification, DeletingThePart) {
  Verification v(kAPart3High, 4);
  ASSERT_EQ(v.verify("D"), std::nullopt);
  for (int o = 1; o <= 2; ++o)
    for (int t = 1; t <= 2; ++t) EXPECT_EQ(v.method.grid.cell(3, o, t), "DELETED");
  // The next pass refreshes operator A: the deleted row in normal colours,
  // the new ranges, RB and UCL, and the statuses marked again.
  EXPECT_EQ(v.text(9, 1, 76), rowOf({{2, " 3"}, {12, "DELETED"}, {24, "DELETED"}, {62, "-------"}, {72, "    "}}));
  EXPECT_TRUE(v.normal(9, 2));
  EXPECT_EQ(v.text(4, 40, 32), "RB =  0.1             UCL =  0.3");
  for (int p : {1, 2, 4}) EXPECT_EQ(v.status(p), "OK  ") << p;
  EXPECT_EQ(v.text(20, 36, 40), std::string(40, ' '));

  // Operator B shows the part deleted too; F5 stores the deletion, and with
  // both operators checked F7 opens the report.
  Verification w(kAPart3High, 4);
  EXPECT_EQ(w.verify("D{PgDn}{F5}{F7}"), RangeOutcome::Report);
  EXPECT_EQ(w.operatorShown(), "STUDY #: 1          OPERATOR: B");
  EXPECT_EQ(w.range(3), "-------");
  EXPECT_EQ(w.status(3), "    ");
  const std::string file = w.readData("GLN-1.1");
  ASSERT_EQ(file.size(), 140u * 5);
  EXPECT_EQ(file.substr(3 * 140 + 1, 16), "DELETED DELETED ");
  EXPECT_EQ(file.substr(3 * 140 + 41, 16), "DELETED DELETED ");
}

TEST(RangeVerification, ReenteringTheValuesBringsTheRangeWithinTheUcl) {
  Verification v(kAPart3High, 4);
  ASSERT_EQ(v.verify("{Enter}"), std::nullopt);
  EXPECT_EQ(v.shown(22, 36, 17), "Trial 1: 10.0####");

  Verification w(kAPart3High, 4);
  // Trial 1 kept as it is, trial 2 typed over.
  ASSERT_EQ(w.verify("{Enter}{Enter}10.1{Enter}"), std::nullopt);
  EXPECT_EQ(w.method.grid.cell(3, 1, 1), "10.0");
  EXPECT_EQ(w.method.grid.cell(3, 1, 2), "10.1");
  EXPECT_EQ(w.method.grid.cell(3, 2, 2), "10.1");
  EXPECT_EQ(w.text(9, 1, 76), rowOf({{2, " 3"}, {12, "10.0"}, {24, "10.1"}, {62, " 0.1"}, {72, "OK  "}}));
  EXPECT_TRUE(w.normal(9, 2));
  EXPECT_EQ(w.text(4, 40, 32), "RB =  0.1             UCL =  0.3");
  EXPECT_EQ(w.text(20, 36, 40), std::string(40, ' '));
  EXPECT_EQ(w.text(22, 36, 20), std::string(20, ' '));
  EXPECT_EQ(w.verify("{PgDn}{F7}"), RangeOutcome::Report);
}

TEST(RangeVerification, EscInTheReentryFieldBringsThePromptBack) {
  Verification v(kAPart3High, 4);
  // Trial 1 re-entered, then Esc in trial 2's field: the typed 9 is dropped.
  ASSERT_EQ(v.verify("{Enter}10.3{Enter}9{Esc}"), std::nullopt);
  EXPECT_EQ(v.method.grid.cell(3, 1, 1), "10.3");
  EXPECT_EQ(v.method.grid.cell(3, 1, 2), "11.2");
  EXPECT_EQ(v.text(9, 12, 4), "10.3");
  EXPECT_TRUE(v.reversed(9, 12));
  EXPECT_EQ(v.text(20, 36, 38), "<D> Delete Part or <Enter> to re-enter");
  EXPECT_EQ(v.text(22, 36, 20), std::string(20, ' '));

  // Esc at the prompt leaves, with the prompt rows blanked.
  Verification w(kAPart3High, 4);
  EXPECT_EQ(w.verify("{Enter}10.3{Enter}9{Esc}{Esc}"), RangeOutcome::Leave);
  EXPECT_EQ(w.text(20, 36, 40), std::string(40, ' '));
  EXPECT_FALSE(w.dataExists("GLN-1.1"));

  // Enter at the prompt starts again from trial 1.
  Verification x(kAPart3High, 4);
  ASSERT_EQ(x.verify("{Enter}{Esc}{Enter}"), std::nullopt);
  EXPECT_EQ(x.text(22, 36, 8), "Trial 1:");
}

// A change on operator B's screen moves the UCL, so the next pass shows
// operator A again in full, rows and status alike, and handles A's part that
// is now above the new UCL.
TEST(RangeVerification, AfterAChangeOnOperatorBOperatorAIsCheckedAgain) {
  const Readings readings = {
      // A: ranges .1 .1 .6 .1
      {{"10.0", "10.1"}, {"10.2", "10.3"}, {"10.0", "10.6"}, {"10.4", "10.5"}},
      // B: ranges .1 .1 1.2 .1 -> UCL 3.27 x .3 = 1.0
      {{"20.0", "20.1"}, {"20.2", "20.3"}, {"20.0", "21.2"}, {"20.4", "20.5"}},
  };
  Verification v(readings, 4);
  ASSERT_EQ(v.verify("{PgDn}"), std::nullopt);
  EXPECT_EQ(v.operatorShown(), "STUDY #: 1          OPERATOR: B");
  EXPECT_EQ(v.text(4, 62, 10), "UCL =  1.0");
  EXPECT_EQ(v.text(9, 12, 16), "20.0        21.2");
  EXPECT_TRUE(v.reversed(9, 12));

  // B's part 3 re-entered to a range of .1: the UCL falls to 3.27 x .1625 = 0.5.
  Verification w(readings, 4);
  ASSERT_EQ(w.verify("{PgDn}{Enter}{Enter}20.1{Enter}"), std::nullopt);
  EXPECT_EQ(w.method.grid.cell(3, 2, 2), "20.1");
  EXPECT_EQ(w.operatorShown(), "STUDY #: 1          OPERATOR: A");
  EXPECT_EQ(w.text(4, 40, 32), "RB =  0.2             UCL =  0.5");
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(w.text(6 + p, 12, 2), "10") << p;
  EXPECT_EQ(w.status(1), "OK  ");
  EXPECT_EQ(w.status(2), "OK  ");
  EXPECT_EQ(w.text(9, 1, 76), rowOf({{2, " 3"}, {12, "10.0"}, {24, "10.6"}, {62, " 0.6"}, {72, ">UCL"}}));
  EXPECT_TRUE(w.reversed(9, 12));
  EXPECT_EQ(w.text(20, 36, 38), "<D> Delete Part or <Enter> to re-enter");

  // Deleting it leaves every range within the limit for both operators.
  Verification x(readings, 4);
  EXPECT_EQ(x.verify("{PgDn}{Enter}{Enter}20.1{Enter}D{F7}{PgDn}{F7}"), RangeOutcome::Report);
}

TEST(RangeVerification, EveryPartDeletedLeavesNoAverageRangeAndNoLimit) {
  const Readings allDeleted = {{{"DELETED", "DELETED"}, {"DELETED", "DELETED"}},
                               {{"DELETED", "DELETED"}, {"DELETED", "DELETED"}}};
  Verification v(allDeleted, 2);
  ASSERT_EQ(v.verify(""), std::nullopt);
  EXPECT_EQ(v.text(4, 40, 31), "RB = N/A              UCL = N/A");
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(v.range(p), "-------") << p;
    EXPECT_EQ(v.status(p), "    ") << p;
  }
  // Nothing is above a limit, so both operators are verified.
  Verification w(allDeleted, 2);
  EXPECT_EQ(w.verify("{PgDn}{F7}"), RangeOutcome::Report);
}

TEST(RangeVerification, NoticesWhenThereIsNothingToVerify) {
  Verification noGage(kRangeAtUcl, 3);
  noGage.session.workspace.gageStatus = workbench::kGageNew;
  EXPECT_EQ(noGage.verify("x"), RangeOutcome::Leave);
  EXPECT_EQ(noGage.text(17, 15, 19), "No Gage in Memory. ");

  Verification noData(kRangeAtUcl, 3);
  noData.session.workspace.dataLoaded = false;
  EXPECT_EQ(noData.verify("x"), RangeOutcome::Leave);
  EXPECT_EQ(noData.text(17, 15, 41), "No Study Data in Memory for Current Gage.");
  EXPECT_EQ(noData.text(16, 14, 1), "\xC9");
}

}  // namespace
}  // namespace longmethod
