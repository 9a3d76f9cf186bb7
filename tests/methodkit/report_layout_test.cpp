#include "methodkit/report_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/virtual_console.h"
#include "virtual_platform.h"
#include "workbench/suite_programs.h"

namespace methodkit {
namespace {

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ReportLayout, OneLayoutOnTheScreenAndOnPaper) {
  ReportLayout layout;
  layout.push_back({0, true, {at(5, "PAPER ONLY")}});
  addPaperBlanks(layout, 1);
  layout.push_back({3, true, {margin("Label:"), at(10, "VALUE"), optionalAt(20, ""), at(30, "")}});
  layout.push_back({4, false, {margin("SCREEN ONLY")}});
  layout.push_back({5, true, {{2, 0, " 1 "}, {0, 2, "01"}, {12, 12, "AB", false, 8}}});

  EXPECT_EQ(reportPaperLines(layout),
            (std::vector<std::string>{b(4) + "PAPER ONLY", "", "Label:" + b(3) + "VALUE" + b(15), " 01" + b(8) + "AB"}));

  console::VirtualConsole con;
  con.screen().printAt(5, 12, "XXXXXXXXXX");
  drawReportLayout(con.screen(), layout);
  EXPECT_EQ(con.text(3, 1, 15), " Label:  VALUE ");
  EXPECT_EQ(con.text(4, 2, 11), "SCREEN ONLY");
  EXPECT_EQ(con.text(5, 1, 21), b(1) + " 1 " + b(7) + "AB" + b(6) + "XX");  // 8 blanks cleared, then the text
  EXPECT_EQ(con.rowTrimmed(1), "");  // nothing of the paper-only lines
}

TEST(ReportLayout, GageHeaderBlock) {
  ReportLayout layout;
  addGageHeader(layout, 5, {"G-1", "MIC", "OD", "P-9", "BORE", "ME", "NOTE", {{"Minimum Spec:", "1.0"}}});
  const std::vector<std::string> paper = reportPaperLines(layout);
  ASSERT_EQ(paper.size(), 7u);
  EXPECT_EQ(paper[0], "Gage Number:" + b(5) + "G-1" + b(20) + "Minimum Spec:" + b(10) + "1.0");
  EXPECT_EQ(paper[1], "Gage Name:" + b(7) + "MIC");
  EXPECT_EQ(paper[3], "Part No./Name:" + b(3) + "P-9" + b(20) + "Characteristic:" + b(8) + "BORE");
  EXPECT_EQ(paper[4], "Performed By:" + b(4) + "ME");
  EXPECT_EQ(paper[5], "");
  EXPECT_EQ(paper[6], "Comment:NOTE");

  console::VirtualConsole con;
  drawReportLayout(con.screen(), layout);
  EXPECT_EQ(con.rowTrimmed(5), " Gage Number:" + b(4) + "G-1" + b(20) + "Minimum Spec:" + b(10) + "1.0");
  EXPECT_EQ(con.rowTrimmed(9), "");  // Performed By is on paper only
  EXPECT_EQ(con.rowTrimmed(10), " Comment:NOTE");

  // An entry without a label leaves its row's right column empty.
  ReportLayout gap;
  addGageHeader(gap, 5, {"G-1", "MIC", "OD", "P-9", "BORE", "ME", "NOTE", {{"Tolerance:", ".4"}, {}, {"Process:", "6"}}});
  const std::vector<std::string> gapPaper = reportPaperLines(gap);
  EXPECT_EQ(gapPaper[1], "Gage Name:" + b(7) + "MIC");
  EXPECT_EQ(gapPaper[2], "Gage Type:" + b(7) + "OD" + b(21) + "Process:" + b(15) + "6");
}

TEST(ReportLayout, KeyLoopUntilEscOrTheMethodLeaves) {
  testsupport::VirtualPlatform p;
  workbench::StudyMethod method;
  const auto program = workbench::describeStudyProgram("MSR-RNG");
  workbench::StudySession session(p.platform, program, method);
  std::string seen;
  ReportKeys keys;
  keys.print = [&] { seen += "print "; };
  keys.transfer = [&] { seen += "transfer "; };
  keys.other = [&](const console::KeyValue& k) {
    seen += k + " ";
    return k == "D";
  };
  ASSERT_TRUE(p.runScript("ptX{Esc}", [&] { reportKeyLoop(session, keys); }));
  EXPECT_EQ(seen, "print transfer X ");
  seen.clear();
  ASSERT_TRUE(p.runScript("Pd", [&] { reportKeyLoop(session, keys); }));
  EXPECT_EQ(seen, "print D ");
  // A report that closes once printed.
  seen.clear();
  keys.leaveAfterPrint = true;
  ASSERT_TRUE(p.runScript("tPX", [&] { reportKeyLoop(session, keys); }));
  EXPECT_EQ(seen, "transfer print ");
}

}  // namespace
}  // namespace methodkit
