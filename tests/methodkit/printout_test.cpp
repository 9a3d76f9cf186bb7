#include "methodkit/printout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console/device_fault.h"
#include "virtual_platform.h"
#include "workbench/suite_programs.h"

namespace methodkit {
namespace {

constexpr int kLocation = 300;

TEST(Printout, HeadingIsCentredOnColumnForty) {
  const std::pair<std::size_t, int> cases[] = {{0, 40}, {1, 40}, {2, 39}, {3, 38}, {5, 38},
                                               {15, 32}, {16, 32}, {78, 1}, {79, 1}, {90, 1}};
  for (const auto& [length, column] : cases) EXPECT_EQ(headingColumn(length), column) << length;
}

TEST(Printout, LineColumnsAndAValueTooWideForItsPlace) {
  EXPECT_EQ(PrintLine("AB").at(5, "C").str(), "AB  C");
  EXPECT_EQ(PrintLine("ABCDE").at(5, "F").str(), "ABCDE F");  // never over what stands there
  EXPECT_EQ(PrintLine().at(3, "").str(), "  ");
  EXPECT_EQ(maskedFigure(2.675, true, "#.##"), "2.68");
  EXPECT_EQ(maskedFigure(2.675, false, "#.##"), "N/A");
}

// The printer routine: lines with CR LF, the form feed at the end, and F10
// after a printer failure sends the failed line again, once.
class PrinterRoutine : public ::testing::Test {
 protected:
  testsupport::VirtualPlatform p;
  workbench::StudyMethod method;
  const workbench::StudyProgramDescription program =
      workbench::describeStudyProgram("MSR-AVR");
  workbench::StudySession session{p.platform, program, method};
  const std::vector<std::string> lines{"FIRST", "", "  THIRD \xC9\xCD", "FOURTH"};
  const std::string printed = "FIRST\r\n\r\n  THIRD \xC9\xCD\r\nFOURTH\r\n\f";
};

TEST_F(PrinterRoutine, LinesThenFormFeed) {
  printLines(session, lines, kLocation);
  printLines(session, lines, kLocation);
  EXPECT_EQ(p.readFile("LPT1"), printed + printed);
}

TEST_F(PrinterRoutine, FormFeedOnTheLastLine) {
  printLines(session, lines, kLocation, FormFeed::OnLastLine);
  EXPECT_EQ(p.readFile("LPT1"), "FIRST\r\n\r\n  THIRD \xC9\xCD\r\nFOURTH\f");
  // A printout without lines is the form feed alone.
  std::filesystem::remove(p.dir.path() / "LPT1");
  printLines(session, {}, kLocation, FormFeed::OnLastLine);
  EXPECT_EQ(p.readFile("LPT1"), "\f");
}

TEST_F(PrinterRoutine, F10RetriesExactlyTheLineThatFailed) {
  for (int failing : {3, 5}) {  // the third line, then the form feed
    SCOPED_TRACE(failing);
    std::filesystem::remove(p.dir.path() / "LPT1");
    p.faults.failNth(console::FaultOp::Print, failing, console::fault::kDeviceFault);
    p.con.type("{F10}");
    printLines(session, lines, kLocation);
    EXPECT_TRUE(p.con.scriptUsedUp());
    EXPECT_EQ(p.readFile("LPT1"), printed);
    EXPECT_EQ(p.con.rowTrimmed(25), "");
  }
  // The last line, sent without its line end, fails and is sent once more.
  std::filesystem::remove(p.dir.path() / "LPT1");
  p.faults.failNth(console::FaultOp::Print, 4, console::fault::kDeviceFault);
  p.con.type("{F10}");
  printLines(session, lines, kLocation, FormFeed::OnLastLine);
  EXPECT_TRUE(p.con.scriptUsedUp());
  EXPECT_EQ(p.readFile("LPT1"), "FIRST\r\n\r\n  THIRD \xC9\xCD\r\nFOURTH\f");
}

// The form feed on a line of its own: its line end follows it, and F10
// after a failure there sends both once.
TEST_F(PrinterRoutine, FormFeedOnItsOwnLine) {
  p.faults.failNth(console::FaultOp::Print, 5, console::fault::kDeviceFault);
  p.con.type("{F10}");
  printLines(session, lines, kLocation, FormFeed::OnItsOwnLine);
  EXPECT_TRUE(p.con.scriptUsedUp());
  EXPECT_EQ(p.readFile("LPT1"), printed + "\r\n");
}

}  // namespace
}  // namespace methodkit
