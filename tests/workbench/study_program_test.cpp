#include "workbench/study_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "accuracy/accuracy_program.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "shortmethod/short_method_program.h"
#include "virtual_platform.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/screen_frame.h"

namespace workbench {
namespace {

using testsupport::VirtualPlatform;

// A method whose hooks the tests can watch and steer.
struct ProbeMethod : StudyMethod {
  std::function<void(StudySession&)> onReport;
  std::function<void(StudySession&)> onLongMethodData;
  int clears = 0;
  void report(StudySession& s) override {
    if (onReport) onReport(s);
  }
  void useLongMethodData(StudySession& s) override {
    if (onLongMethodData) onLongMethodData(s);
  }
  void clearMeasurements(StudySession&) override { ++clears; }
};

struct ProgramRun {
  VirtualPlatform p;
  ProbeMethod method;
  std::string started;  // program started at the end, empty if none
  bool scriptEnded = false;
  int exitStatus = -1;

  void go(const StudyProgramDescription& program, const std::string& script,
          std::optional<HandOffValues> resume = std::nullopt) {
    p.con.type(script);
    try {
      exitStatus = runStudyProgram(p.platform, program, method, resume);
    } catch (const console::ProgramStarted& s) {
      started = s.name;
    } catch (const console::ScriptEnded&) {
      scriptEnded = true;
    }
  }
};

struct MenuCase {
  const StudyProgramDescription& (*program)();
  std::string title;
  std::string heading;
  std::string row8;
};

TEST(OptionMenu, DrawnInItsFrameForEachProgram) {
  const MenuCase cases[] = {
      {longmethod::longMethodProgram, "GAGE CAPABILITY - LONG METHOD             OPTION MENU",
       "Routines for Current Gage", ""},
      {shortmethod::shortMethodProgram, "GAGE CAPABILITY - SHORT METHOD            OPTION MENU",
       "Routines for Current Gage", ""},
      {accuracy::accuracyProgram, "ACCURACY                                  OPTION MENU",
       "Routines for Accuracy Files", "<F2> Use Long Method Data"},
      {linearity::linearityProgram, "GAGE LINEARITY                            OPTION MENU",
       "Routines for Current Gage", ""},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.p.writeFile("CAL.PTH", "\"C:\\DATA\\\"\r\n");
    run.go(c.program(), "");
    ASSERT_TRUE(run.scriptEnded);
    auto& con = run.p.con;
    const std::string dashes(c.heading.size(), '-');
    EXPECT_EQ(con.row(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
    EXPECT_EQ(con.rowTrimmed(2), "\xBA       " + c.title + std::string(79 - 8 - c.title.size(), ' ') + "\xBA");
    EXPECT_EQ(con.row(3), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_EQ(con.text(5, 9, 10), "Entry/Edit");
    EXPECT_EQ(con.text(5, 52, c.heading.size()), c.heading);
    EXPECT_EQ(con.text(6, 9, 10), "----------");
    EXPECT_EQ(con.text(6, 52, dashes.size() + 1), dashes + " ");
    EXPECT_EQ(con.text(7, 9, 16), "<F1> Gage Detail");
    EXPECT_EQ(con.text(7, 52, 18), "<F4> File Retrieve");
    EXPECT_EQ(con.text(8, 9, 25), c.row8 + std::string(25 - c.row8.size(), ' '));
    EXPECT_EQ(con.text(8, 52, 14), "<F5> File Save");
    EXPECT_EQ(con.text(9, 9, 15), "<F3> Data Entry");
    EXPECT_EQ(con.text(9, 52, 16), "<F6> File Delete");
    EXPECT_EQ(con.text(10, 52, 12), "<F7> Studies");
    EXPECT_EQ(con.text(11, 52, 11), "<F8> Report");
    EXPECT_EQ(con.text(12, 52, 17), "<F9> Clear Memory");
    EXPECT_EQ(con.text(23, 2, 19), "Data Path: C:\\DATA\\");
    EXPECT_EQ(con.row(24), "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(con.rowTrimmed(16), "\xBA" + std::string(78, ' ') + "\xBA");  // no divider
    // Colours: frame 10 on 0, title 15 on 0, texts 15 on 9, row 25 frame.
    EXPECT_EQ(con.cell(1, 1), (console::Cell{201, 10, 0}));
    EXPECT_EQ(con.cell(2, 9).fg, 15);
    EXPECT_EQ(con.cell(2, 9).bg, 0);
    EXPECT_EQ(con.cell(2, 2).bg, 0);
    EXPECT_EQ(con.cell(7, 9), (console::Cell{'<', 15, 9}));
    EXPECT_EQ(con.cell(4, 40), (console::Cell{' ', 15, 9}));
    EXPECT_EQ(con.cell(25, 40), (console::Cell{' ', 10, 0}));
    EXPECT_EQ(con.screen().cursorRow(), 20);
    EXPECT_EQ(con.screen().cursorCol(), 2);
  }
}

TEST(OptionMenu, MonochromeDrawsEverythingSevenOnZero) {
  ProgramRun run;
  run.p.writeFile("CAL.CNF", "HEAD\r\n\r\nM\r\n");
  run.go(longmethod::longMethodProgram(), "");
  for (auto [r, c] : {std::pair{1, 1}, {2, 9}, {7, 9}, {4, 40}, {25, 1}})
    EXPECT_EQ(run.p.con.cell(r, c).fg * 16 + run.p.con.cell(r, c).bg, 7 * 16) << r << "," << c;
}

TEST(OptionMenu, EscAtStartLeavesForTheMainMenuWithoutAsking) {
  ProgramRun run;
  run.go(longmethod::longMethodProgram(), "{Esc}");
  EXPECT_EQ(run.started, "MSR-HUB");
}

TEST(OptionMenu, UnsavedGageAsksBeforeLeaving) {
  ProgramRun run;
  run.method.onReport = [](StudySession& s) { s.workspace.unsavedGage = true; };
  run.go(longmethod::longMethodProgram(), "{F8}{Wait}{Esc}{Wait}");
  ASSERT_TRUE(run.scriptEnded);
  auto& con = run.p.con;
  EXPECT_EQ(con.text(15, 15, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(con.text(16, 15, 21), "Confirm  Y(Yes)/N(No)");

  ProgramRun no;
  no.method.onReport = run.method.onReport;
  no.go(longmethod::longMethodProgram(), "{F8}{Esc}x{Enter}N{Wait}");
  ASSERT_TRUE(no.scriptEnded);
  EXPECT_EQ(no.p.con.text(15, 15, 10), std::string(10, ' '));  // menu drawn again
  EXPECT_EQ(no.p.con.text(7, 9, 16), "<F1> Gage Detail");

  ProgramRun yes;
  yes.method.onReport = run.method.onReport;
  yes.go(longmethod::longMethodProgram(), "{F8}{Esc}Y");
  EXPECT_EQ(yes.started, "MSR-HUB");
}

TEST(OptionMenu, MissingMainMenuOffersOnlyTheQuit) {
  ProgramRun run;
  run.p.starter.markMissing("MSR-HUB");
  run.go(longmethod::longMethodProgram(), "{Esc}{Wait}");
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(run.p.con.rowTrimmed(25), "Main Selection Program Not Available.  <esc> Quit to DOS");

  ProgramRun quit;
  quit.p.starter.markMissing("MSR-HUB");
  quit.go(longmethod::longMethodProgram(), "{Esc}x");
  EXPECT_EQ(quit.exitStatus, 0);
  EXPECT_EQ(quit.p.con.dump(), std::string(25, '\n'));
}

TEST(OptionMenu, TypedAheadKeyIsTakenWithoutDrawingTheMenu) {
  std::vector<std::string> row7AtReport;
  auto watch = [&](StudySession& s) { row7AtReport.push_back(s.screen().rowText(7).substr(8, 16)); };
  ProgramRun ahead;
  ahead.method.onReport = watch;
  ahead.go(longmethod::longMethodProgram(), "{F2}{F8}{Wait}{F8}");
  ASSERT_EQ(row7AtReport.size(), 2u);
  EXPECT_EQ(row7AtReport[0], std::string(16, ' '));  // F2, F8 typed ahead: never drawn
  EXPECT_EQ(row7AtReport[1], "<F1> Gage Detail");    // after a pause the menu stood there
}

TEST(OptionMenu, DataEntryNeedsAGageAndAStudy) {
  ProgramRun run;
  run.go(longmethod::longMethodProgram(), "{F3}{Wait}");
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(run.p.con.text(17, 11, 19), "No Gage in Memory. ");

  ProgramRun study;
  study.method.onReport = [](StudySession& s) { s.workspace.gageStatus = kGageEdit; };
  study.go(longmethod::longMethodProgram(), "{F8}{F3}{Wait}");
  EXPECT_EQ(study.p.con.text(17, 11, 41), "No Study Data in Memory for Current Gage.");
}

TEST(OptionMenu, ClearMemoryAsksAndClears) {
  ProgramRun run;
  run.method.onReport = [](StudySession& s) {
    s.workspace.gageNumber = "G-1";
    s.workspace.gageStatus = kGageEdit;
    s.workspace.unsavedGage = true;
  };
  run.go(longmethod::longMethodProgram(), "{F8}{F9}{Wait}");
  EXPECT_EQ(run.p.con.text(15, 15, 33), "Data Will be Cleared From Memory.");
  const int clearsBefore = run.method.clears;
  ProgramRun yes;
  yes.method.onReport = run.method.onReport;
  yes.go(longmethod::longMethodProgram(), "{F8}{F9}Y{Esc}");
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
    console::FaultInjector::instance().failNth(console::FaultOp::Write, 1, console::fault::kDiskFull);
    s.trap.run(230, [&] { s.files().writeText("X.TMP", "x"); });
  };
  run.go(longmethod::longMethodProgram(), "{F8}{Esc}{Wait}");
  console::FaultInjector::instance().clear();
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(run.method.clears, 2);  // once per start
  EXPECT_EQ(run.p.con.text(7, 9, 16), "<F1> Gage Detail");
  EXPECT_EQ(run.p.con.rowTrimmed(25), "");
}

TEST(StudyProgram, ARestartWhileF2ReadsTheLongMethodFilesLeavesTheAccuracyFilesInUse) {
  ProgramRun run;
  std::string libraryInF2, libraryAfterRestart;
  run.method.onLongMethodData = [&](StudySession& s) {
    libraryInF2 = activeLibrary(s).library;
    console::FaultInjector::instance().failNth(console::FaultOp::Open, 1, console::fault::kTooManyFiles);
    s.trap.run(230, [&] { s.files().readText("GLN-LIB"); });
  };
  run.method.onReport = [&](StudySession& s) { libraryAfterRestart = activeLibrary(s).library; };
  run.go(accuracy::accuracyProgram(), "{F2}{Esc}{F8}{Wait}");
  console::FaultInjector::instance().clear();
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(libraryInF2, "GLN-LIB");
  EXPECT_EQ(libraryAfterRestart, "GAC-LIB");
}

TEST(StudyProgram, AccuracyStudiesAfterF2UseTheAccuracyFiles) {
  // Gage 1 of GAC-LIB and gage 1 of GLN-LIB, each with one study; the
  // accuracy study's header ends in bytes the next save blanks.
  auto record = [](const std::string& number) { return "A" + number + std::string(74 - number.size(), ' '); };
  auto study = [](const std::string& part) {
    return std::string("1  1  ") + std::string(64, ' ') + "1  0  0  01-02-2025" + part +
           std::string(51 - part.size(), ' ');
  };
  ProgramRun run;
  std::filesystem::create_directory(run.p.dir.path() / "DATA");
  run.p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  run.p.writeFile("DATA/GAC-LIB", record("ACC"));
  run.p.writeFile("DATA/GAC-1.IDX", study("ACCPART"));
  run.p.writeFile("DATA/GAC-1.1", std::string(26, ' ') + "10" + std::string(98, ' ') + std::string(14, 'Z'));
  run.p.writeFile("DATA/GLN-LIB", record("LONG"));
  run.p.writeFile("DATA/GLN-1.IDX", study("LONGPART"));
  run.p.writeFile("DATA/GLN-1.1", std::string(26, ' ') + "3 103 " + std::string(108, ' '));
  const std::string longFiles =
      run.p.readFile("DATA/GLN-LIB") + run.p.readFile("DATA/GLN-1.IDX") + run.p.readFile("DATA/GLN-1.1");
  // Retrieve the accuracy gage, F2 (with no effect of its own in this
  // method), then a save on the study detail; in a second run the study list.
  run.go(accuracy::accuracyProgram(), "{F4}1{Enter}{F2}{F7}{F5}{Esc}{Esc}Y");
  EXPECT_EQ(run.started, "MSR-HUB");
  EXPECT_EQ(run.p.readFile("DATA/GLN-LIB") + run.p.readFile("DATA/GLN-1.IDX") + run.p.readFile("DATA/GLN-1.1"),
            longFiles);
  EXPECT_EQ(run.p.readFile("DATA/GAC-1.1").substr(126), std::string(14, ' '));

  ProgramRun list;
  std::filesystem::copy(run.p.dir.path() / "DATA", list.p.dir.path() / "DATA");
  list.p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  list.go(accuracy::accuracyProgram(), "{F4}1{Enter}{F2}{F7}{F4}");
  EXPECT_EQ(list.p.con.text(5, 23, 8), "ACCPART ");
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
  run.go(longmethod::longMethodProgram(), "{F8}", v);
  EXPECT_EQ(clearsAtReport, 0);  // not cleared on a resume
  EXPECT_EQ(gageAtReport, 7);
  EXPECT_EQ(positionAtReport, 3);
  EXPECT_EQ(flagAtReport, 0);  // cleared as the menu starts
}

}  // namespace
}  // namespace workbench
