#include "workbench/study_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_method.h"
#include "study_program_run.h"
#include "workbench/gage_operations.h"
#include "workbench/screen_frame.h"

namespace workbench {
namespace {

using testsupport::VirtualPlatform;

using testsupport::ProgramRun;

TEST(OptionMenu, MonochromeDrawsEverythingSevenOnZero) {
  ProgramRun run;
  run.p.writeFile("CAL.CNF", "HEAD\r\n\r\nM\r\n");
  run.go(faketest::fakeProgram(), "");
  for (auto [r, c] : {std::pair{1, 1}, {2, 9}, {7, 9}, {4, 40}, {25, 1}})
    EXPECT_EQ(run.p.con.cell(r, c).fg * 16 + run.p.con.cell(r, c).bg, 7 * 16) << r << "," << c;
}

TEST(OptionMenu, EscAtStartLeavesForTheMainMenuWithoutAsking) {
  ProgramRun run;
  run.go(faketest::fakeProgram(), "{Esc}");
  EXPECT_EQ(run.started, "MSR-HUB");
}

TEST(OptionMenu, UnsavedGageAsksBeforeLeaving) {
  ProgramRun run;
  run.method.onReport = [](StudySession& s) { s.workspace.unsavedGage = true; };
  run.go(faketest::fakeProgram(), "{F8}{Wait}{Esc}{Wait}");
  ASSERT_TRUE(run.waiting);
  auto& con = run.p.con;
  EXPECT_EQ(con.text(15, 15, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(con.text(16, 15, 21), "Confirm  Y(Yes)/N(No)");

  ProgramRun no;
  no.method.onReport = run.method.onReport;
  no.go(faketest::fakeProgram(), "{F8}{Esc}x{Enter}N{Wait}");
  ASSERT_TRUE(no.waiting);
  EXPECT_EQ(no.p.con.text(15, 15, 10), std::string(10, ' '));  // menu drawn again
  EXPECT_EQ(no.p.con.text(7, 9, 16), "<F1> Gage Detail");

  ProgramRun yes;
  yes.method.onReport = run.method.onReport;
  yes.go(faketest::fakeProgram(), "{F8}{Esc}Y");
  EXPECT_EQ(yes.started, "MSR-HUB");
}

TEST(OptionMenu, MissingMainMenuOffersOnlyTheQuit) {
  ProgramRun run;
  run.p.starter.markMissing("MSR-HUB");
  run.go(faketest::fakeProgram(), "{Esc}{Wait}");
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.p.con.rowTrimmed(25), "Main Selection Program Not Available.  <esc> Quit to DOS");

  ProgramRun quit;
  quit.p.starter.markMissing("MSR-HUB");
  quit.go(faketest::fakeProgram(), "{Esc}x");
  EXPECT_EQ(quit.exitStatus, 0);
  EXPECT_EQ(quit.p.con.dump(), std::string(25, '\n'));
}

TEST(OptionMenu, TypedAheadKeyIsTakenWithoutDrawingTheMenu) {
  std::vector<std::string> row7AtReport;
  auto watch = [&](StudySession& s) { row7AtReport.push_back(s.screen().rowText(7).substr(8, 16)); };
  ProgramRun ahead;
  ahead.method.onReport = watch;
  ahead.go(faketest::fakeProgram(), "{F2}{F8}{Wait}{F8}");
  ASSERT_EQ(row7AtReport.size(), 2u);
  EXPECT_EQ(row7AtReport[0], std::string(16, ' '));  // F2, F8 typed ahead: never drawn
  EXPECT_EQ(row7AtReport[1], "<F1> Gage Detail");    // after a pause the menu stood there
}

TEST(OptionMenu, DataEntryNeedsAGageAndAStudy) {
  ProgramRun run;
  run.go(faketest::fakeProgram(), "{F3}{Wait}");
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.p.con.text(17, 11, 19), "No Gage in Memory. ");

  ProgramRun study;
  study.method.onReport = [](StudySession& s) { s.workspace.gageStatus = kGageEdit; };
  study.go(faketest::fakeProgram(), "{F8}{F3}{Wait}");
  EXPECT_EQ(study.p.con.text(17, 11, 41), "No Study Data in Memory for Current Gage.");
}

TEST(OptionMenu, ClearMemoryAsksAndClears) {
  ProgramRun run;
  run.method.onReport = [](StudySession& s) {
    s.workspace.gageNumber = "G-1";
    s.workspace.gageStatus = kGageEdit;
    s.workspace.unsavedGage = true;
  };
  run.go(faketest::fakeProgram(), "{F8}{F9}{Wait}");
  EXPECT_EQ(run.p.con.text(15, 15, 33), "Data Will be Cleared From Memory.");
  const int clearsBefore = run.method.clears;
  ProgramRun yes;
  yes.method.onReport = run.method.onReport;
  yes.go(faketest::fakeProgram(), "{F8}{F9}Y{Esc}");
  // The Workspace is cleared but the unsaved flag stays, so leaving asks.
  EXPECT_EQ(yes.method.clears, clearsBefore + 1);
  EXPECT_TRUE(yes.started.empty());
  EXPECT_EQ(yes.p.con.text(15, 15, 32), "Any Data NOT Saved will be Lost.");
}

TEST(StudyProgram, FullDiskRestartsWithAnEmptyWorkspace) {
  ProgramRun run;
  int reports = 0;
  run.method.onReport = [&](StudySession& s) {
    ++reports;
    s.workspace.gageNumber = "G-9";
    s.workspace.gageStatus = kGageEdit;
    run.p.faults.failNth(console::FaultOp::Write, 1, console::fault::kDiskFull);
    s.trap.run(230, [&] { s.files().writeText("X.TMP", "x"); });
  };
  run.go(faketest::fakeProgram(), "{F8}{Esc}{Wait}");
  run.p.faults.clear();
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(run.method.clears, 2);  // once per start
  EXPECT_EQ(run.p.con.text(7, 9, 16), "<F1> Gage Detail");
  EXPECT_EQ(run.p.con.rowTrimmed(25), "");
}

TEST(StudyProgram, ResumeKeepsTheHandedOverGageAndStudy) {
  HandOffValues v;
  v.resumeFlag = 2;
  v.gageRecordNumber = 7;
  v.studyPosition = 3;
  ProgramRun run;
  int clearsAtReport = -1;
  int gageAtReport = -1, positionAtReport = -1, flagAtReport = -1;
  run.method.onReport = [&](StudySession& s) {
    clearsAtReport = run.method.clears;
    gageAtReport = s.workspace.gageRecordNumber;
    positionAtReport = s.workspace.studyPosition;
    flagAtReport = s.handOff.resumeFlag;
  };
  run.go(faketest::fakeProgram(), "{F8}", &v);
  EXPECT_EQ(clearsAtReport, 0);  // not cleared on a resume
  EXPECT_EQ(gageAtReport, 7);
  EXPECT_EQ(positionAtReport, 3);
  EXPECT_EQ(flagAtReport, 0);  // cleared as the menu starts
}

}  // namespace
}  // namespace workbench
