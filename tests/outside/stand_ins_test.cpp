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

TEST(Certlog, ListsTheCalibrationLibraryAndAddsSampleGages) {
  testsupport::VirtualPlatform p;
  std::filesystem::create_directory(p.dir.path() / "DATA");
  p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  p.con.setToday("03-04-2026");
  // A with all three files, G with the G- file only.
  EXPECT_TRUE(p.run("aG", runCertlog).waiting);
  const std::string lib = p.readFile("DATA/GAGE-LIB");
  ASSERT_EQ(lib.size(), 200u);
  EXPECT_EQ(lib.substr(0, 41), " SAMPLE GAGE 1       ADDED 03-04-2026    ");
  EXPECT_EQ(lib.substr(41, 59), std::string(59, ' '));
  EXPECT_EQ(lib.substr(100, 14), " SAMPLE GAGE 2");
  EXPECT_EQ(p.readFile("DATA/G-1"), "Calibration history of SAMPLE GAGE 1, added 03-04-2026\r\n");
  EXPECT_EQ(p.readFile("DATA/LDGP-1"), "Ledger postings of SAMPLE GAGE 1, added 03-04-2026\r\n");
  EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "DATA/GSP-2"));
  EXPECT_EQ(p.con.rowTrimmed(9), "Data path: DATA   Gages: 2");
  EXPECT_EQ(p.con.rowTrimmed(10), "Gage   Record" + std::string(36, ' ') + "Files");
  EXPECT_EQ(p.con.rowTrimmed(11), "   1   SAMPLE GAGE 1       ADDED 03-04-2026      G- GSP- LDGP-");
  EXPECT_EQ(p.con.rowTrimmed(12), "   2   SAMPLE GAGE 2       ADDED 03-04-2026      G- ---- -----");
  EXPECT_EQ(p.con.rowTrimmed(25), "Gage 2 added.");

  // A deleted record and a missing G- file show as such; a long library pages.
  std::string more = lib;
  more[100] = 'D';
  for (int g = 3; g <= 15; ++g) more += " SAMPLE GAGE " + std::to_string(g) + std::string(100 - 14 - (g > 9), ' ');
  p.writeFile("DATA/GAGE-LIB", more);
  std::filesystem::remove(p.dir.path() / "DATA/G-2");
  EXPECT_TRUE(p.run("", runCertlog).waiting);
  EXPECT_EQ(p.con.rowTrimmed(12), "   2 D SAMPLE GAGE 2       ADDED 03-04-2026      -- ---- -----");
  EXPECT_EQ(p.con.rowTrimmed(23), "  13   SAMPLE GAGE 13                            -- ---- -----");
  EXPECT_EQ(p.con.rowTrimmed(24), "<PgDn>/<PgUp> More gages");
  EXPECT_TRUE(p.run("{PgDn}", runCertlog).waiting);
  EXPECT_EQ(p.con.rowTrimmed(11), "   3   SAMPLE GAGE 3                             -- ---- -----");
  EXPECT_EQ(p.con.rowTrimmed(23), "  15   SAMPLE GAGE 15                            -- ---- -----");
}

TEST(Certlog, DeletesTheLastGageThatIsNotDeletedYet) {
  testsupport::VirtualPlatform p;
  std::filesystem::create_directory(p.dir.path() / "DATA");
  p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  // Gage 3 is deleted and then gage 2; gage 3 keeps its number.
  EXPECT_TRUE(p.run("aaadd", runCertlog).waiting);
  const std::string lib = p.readFile("DATA/GAGE-LIB");
  ASSERT_EQ(lib.size(), 300u);
  EXPECT_EQ(lib.substr(0, 14), " SAMPLE GAGE 1");
  EXPECT_EQ(lib.substr(100, 14), "DSAMPLE GAGE 2");
  EXPECT_EQ(lib.substr(200, 14), "DSAMPLE GAGE 3");
  EXPECT_EQ(p.con.rowTrimmed(12), "   2 D SAMPLE GAGE 2       ADDED " + p.con.today() + "      -- ---- -----");
  EXPECT_EQ(p.con.rowTrimmed(25), "Gage 2 deleted.");
  for (const char* file : {"G-2", "GSP-2", "LDGP-2", "G-3", "GSP-3", "LDGP-3"})
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "DATA" / file)) << file;
  EXPECT_TRUE(std::filesystem::exists(p.dir.path() / "DATA/LDGP-1"));

  EXPECT_TRUE(p.run("dd", runCertlog).waiting);
  EXPECT_EQ(p.con.rowTrimmed(25), "No gage to delete.");
  EXPECT_EQ(p.readFile("DATA/GAGE-LIB").substr(0, 1), "D");
}

TEST(Certlog, WithoutCalPthNothingIsAdded) {
  testsupport::VirtualPlatform p;
  EXPECT_TRUE(p.run("A", runCertlog).waiting);
  EXPECT_EQ(p.con.rowTrimmed(9), "No Data Directory Set: <F3> Data Storage Setup in MSR-HUB.");
  EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "GAGE-LIB"));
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
      {1, "MSR-RNG"}, {2, "MSR-AVR"}, {3, "MSR-BIA"}, {4, "MSR-SLP"}, {5, "MSR-CGK"}};
  for (const auto& [flag, program] : cases) {
    testsupport::VirtualPlatform p;
    p.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(flag)));
    EXPECT_EQ(p.run("{Enter}", runLedgpost).started, program);
  }
  for (const workbench::SuiteProgram* row : workbench::studyPrograms()) {
    testsupport::VirtualPlatform p;
    p.writeFile(workbench::kHandOffFile, workbench::encodeHandOff(transfer(static_cast<std::int16_t>(row->resumeFlag))));
    EXPECT_EQ(p.run("{Enter}", runLedgpost).started, row->name);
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
