// The stand-ins for CERTLOG, OUTERSEL and LEDGPOST on the virtual console.

#include "outside/stand_ins.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "outside/ledgpost_log.h"
#include "virtual_platform.h"
#include "workbench/hand_off.h"

namespace outside {
namespace {

using Outcome = testsupport::RunOutcome;

bool screenShows(const testsupport::VirtualPlatform& p, const std::string& text) {
  return p.con.dump().find(text) != std::string::npos;
}

workbench::HandOffValues transfer(std::int16_t resumeFlag) {
  workbench::HandOffValues v;
  v.dataPath = "DATA";
  v.reportHeading = "QA LAB";
  v.displayMode = "C";
  v.handOffLine = "LINE";
  v.resumeFlag = resumeFlag;
  v.gageRecordNumber = 7;
  v.studyPosition = 2;
  for (auto& r : v.resultLines) r = std::string(45, ' ');
  v.resultLines[0].replace(0, 12, "GAGE R&R 9.5");
  v.studyDate = "01-02-2026";
  return v;
}

TEST(Certlog, SaysItIsAStandInAndStartsRelocatorOrTheMainMenu) {
  {
    testsupport::VirtualPlatform p;
    const Outcome o = p.run("", runCertlog);
    EXPECT_TRUE(o.waiting);
    EXPECT_TRUE(screenShows(p, "Stand-in for the calibration program; not part of this suite."));
  }
  struct Case {
    const char* script;
    const char* program;
  };
  for (const Case& c : {Case{"xr", "RELOCATR"}, Case{"R", "RELOCATR"}, Case{"{F1}{Esc}", "MSR-HUB"}}) {
    testsupport::VirtualPlatform p;
    EXPECT_EQ(p.run(c.script, runCertlog).started, c.program) << c.script;
  }
}

TEST(Certlog, FailedStartIsReportedOnRow25AndCertlogStays) {
  testsupport::VirtualPlatform p;
  p.starter.markMissing("RELOCATR");
  const Outcome o = p.run("r", runCertlog);
  EXPECT_TRUE(o.waiting);
  EXPECT_EQ(p.con.rowTrimmed(25), "RELOCATR could not be started (error 53).");

  testsupport::VirtualPlatform q;
  q.starter.markMissing("RELOCATR");
  EXPECT_EQ(q.run("r{Esc}", runCertlog).started, "MSR-HUB");
}

TEST(Outersel, ClearsTheScreenAndGivesTheTerminalBack) {
  testsupport::VirtualPlatform p;
  p.con.screen().printAt(5, 5, "left over");
  const Outcome o = p.run("", runOutersel);
  EXPECT_EQ(o.exitStatus, 0);
  EXPECT_EQ(p.con.dump(), std::string(25, '\n'));
  EXPECT_TRUE(p.con.isShutDown());
}

TEST(Ledgpost, ShowsLogsAndResumesTheStudyProgramThatHandedOver) {
  testsupport::VirtualPlatform p;
  p.con.setToday("05-06-2026");
  const workbench::HandOffValues v = transfer(3);
  p.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(v));

  const Outcome shown = p.run("", runLedgpost);
  EXPECT_TRUE(shown.waiting);
  EXPECT_TRUE(screenShows(p, "Stand-in for the results program; not part of this suite."));
  EXPECT_TRUE(screenShows(p, "QA LAB"));
  EXPECT_TRUE(screenShows(p, "GAGE R&R 9.5"));
  EXPECT_TRUE(screenShows(p, "01-02-2026"));
  EXPECT_EQ(p.readFile(kLedgpostLog), formatLogBlock("05-06-2026", v));

  // A second transfer is appended; any key resumes the program with RESUME.
  // HANDOFF.DAT stays for the study program to read.
  const Outcome resumed = p.run("x", runLedgpost);
  EXPECT_EQ(resumed.started, "MSR-BIA");
  EXPECT_EQ(resumed.args, std::vector<std::string>{workbench::kResumeArgument});
  EXPECT_EQ(p.readFile(kLedgpostLog), formatLogBlock("05-06-2026", v) + formatLogBlock("05-06-2026", v));
  EXPECT_EQ(p.readFile(workbench::kHandOffFile), workbench::encodeHandOff(v));
}

TEST(Ledgpost, EachResumeFlagStartsItsProgram) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {1, "MSR-RNG"}, {2, "MSR-AVR"}, {3, "MSR-BIA"}, {4, "MSR-SLP"}};
  for (const auto& [flag, program] : cases) {
    testsupport::VirtualPlatform p;
    p.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(flag)));
    EXPECT_EQ(p.run("{Enter}", runLedgpost).started, program);
  }
}

TEST(Ledgpost, MissingOrGarbledHandOffGoesBackToTheMainMenuOnEsc) {
  struct Case {
    const char* what;
    std::optional<std::string> handOff;
    std::string message;
  };
  const std::string complete = workbench::encodeHandOff(transfer(2));
  const Case cases[] = {
      {"missing", std::nullopt, "No results were handed over: HANDOFF.DAT is missing."},
      {"cut short", complete.substr(0, complete.size() / 2), "HANDOFF.DAT is incomplete or garbled."},
      {"not a number", "A\r\nB\r\nC\r\nD\r\nTWO\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\nE\r\n",
       "HANDOFF.DAT is incomplete or garbled."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::VirtualPlatform p;
    if (c.handOff) p.writeFile(workbench::kHandOffFile, *c.handOff);
    const Outcome o = p.run("x{Enter}", runLedgpost);
    EXPECT_TRUE(o.waiting);
    EXPECT_TRUE(screenShows(p, c.message));
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() / kLedgpostLog));

    testsupport::VirtualPlatform q;
    if (c.handOff) q.writeFile(workbench::kHandOffFile, *c.handOff);
    EXPECT_EQ(q.run("x{Esc}", runLedgpost).started, "MSR-HUB");
  }
}

TEST(Ledgpost, ResumeFlagNamingNoProgramIsLoggedAndEscGoesToTheMainMenu) {
  testsupport::VirtualPlatform p;
  p.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(0)));
  const Outcome o = p.run("x", runLedgpost);
  EXPECT_TRUE(o.waiting);
  EXPECT_TRUE(screenShows(p, "The resume flag 0 names no study program."));
  EXPECT_EQ(p.readFile(kLedgpostLog), formatLogBlock(p.con.today(), transfer(0)));

  testsupport::VirtualPlatform q;
  q.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(9)));
  EXPECT_EQ(q.run("{Esc}", runLedgpost).started, "MSR-HUB");
}

TEST(Ledgpost, FailedResumeCanBeTriedAgainOrLeftForTheMainMenu) {
  testsupport::VirtualPlatform p;
  p.starter.markMissing("MSR-AVR");
  p.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(2)));
  const Outcome o = p.run("xy", runLedgpost);
  EXPECT_TRUE(o.waiting);
  EXPECT_EQ(p.con.rowTrimmed(25), "MSR-AVR could not be started (error 53).");

  testsupport::VirtualPlatform q;
  q.starter.markMissing("MSR-AVR");
  q.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(2)));
  EXPECT_EQ(q.run("x{Esc}", runLedgpost).started, "MSR-HUB");
}

}  // namespace
}  // namespace outside
