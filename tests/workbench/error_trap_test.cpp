#include "workbench/error_trap.h"

#include <gtest/gtest.h>

#include "virtual_platform.h"

namespace workbench {
namespace {

using console::FaultOp;

class ErrorTrapTest : public ::testing::Test {
 protected:
  testsupport::VirtualPlatform p;
  ScreenColours colours = screenColoursFor("");
};

TEST_F(ErrorTrapTest, SystemErrorTextSpacing) {
  EXPECT_EQ(ErrorTrap::systemErrorText(53, 200), "SYSTEM ERROR  53  OCCURED ON LINE  200 ");
}

TEST_F(ErrorTrapTest, WriteProtectRetriedAfterF10CompletesTheWrite) {
  ErrorTrap trap(p.platform, colours, TrapVariant::StudyProgram);
  const int h = p.files.open("GLN-LIB", 75);
  p.faults.failNth(FaultOp::Write, 1, console::fault::kPermissionDenied);
  // Other keys leave the prompt standing; F10 retries.
  p.con.type("x{Enter}{F10}");
  trap.run(201, [&] { p.files.writeRecord(h, 1, "A1234"); });
  p.files.closeAll();
  EXPECT_EQ(p.readFile("GLN-LIB"), "A1234" + std::string(70, ' '));
  EXPECT_TRUE(p.con.scriptUsedUp());
  EXPECT_EQ(p.con.row(25), std::string(79, ' ') + "\x20");
  EXPECT_EQ(p.con.cell(25, 1).bg, 0);  // blanked in the frame colours
  EXPECT_EQ(p.con.cell(25, 1).fg, 10);
  EXPECT_EQ(p.con.screen().background(), 9);  // back to the normal pair
}

TEST_F(ErrorTrapTest, DevicePromptTextsByVariant) {
  struct Case {
    TrapVariant variant;
    int code;
    std::string row25;
  };
  const std::string suffix = " <F10> CONTINUE, <esc> QUIT TO DOS";
  const Case cases[] = {
      {TrapVariant::StudyProgram, 70, "DISK WRITE PROTECT," + suffix},
      {TrapVariant::StudyProgram, 71, "DISK NOT READY," + suffix},
      {TrapVariant::StudyProgram, 76, "PATH NOT FOUND," + suffix},
      {TrapVariant::StudyProgram, 27, "OUT OF PAPER," + suffix},
      {TrapVariant::StudyProgram, 25, "DEVICE ERROR," + suffix},
      {TrapVariant::StudyProgram, 69, "COMMUNICATION ERROR," + suffix},
      {TrapVariant::StudyProgram, 64, "BAD FILE/DIRECTORY NAME," + suffix},
      {TrapVariant::StudyProgram, 72, "SYSTEM ERROR  72  OCCURED ON LINE  207 " + suffix},
      {TrapVariant::MainMenu, 70, "DISK ERROR," + suffix},
      {TrapVariant::MainMenu, 72, "DISK ERROR," + suffix},
      {TrapVariant::Relocator, 72, suffix},
      {TrapVariant::Relocator, 70, "DISK WRITE PROTECT," + suffix},
  };
  for (const auto& c : cases) {
    testsupport::VirtualPlatform q;
    ErrorTrap trap(q.platform, colours, c.variant);
    q.con.type("{F10}");
    trap.handle(c.code, 207);  // returns: F10 means retry
    // Row 25 is blanked after F10; the message stood there before it.
    EXPECT_EQ(q.con.rowTrimmed(25), "") << c.code;
    testsupport::VirtualPlatform r;
    ErrorTrap shown(r.platform, colours, c.variant);
    EXPECT_THROW(shown.handle(c.code, 207), console::ScriptEnded);
    EXPECT_EQ(r.con.rowTrimmed(25), c.row25) << c.code;
  }
}

TEST_F(ErrorTrapTest, EscAtTheDevicePromptQuits) {
  ErrorTrap trap(p.platform, colours, TrapVariant::StudyProgram);
  p.con.type("{Esc}");
  EXPECT_THROW(trap.handle(76, 210), QuitToDos);
}

TEST_F(ErrorTrapTest, DiskFullWaitsForEscThenRestarts) {
  for (int code : {61, 67}) {
    testsupport::VirtualPlatform q;
    ErrorTrap trap(q.platform, colours, TrapVariant::StudyProgram);
    q.con.type("{F10}x{Esc}");
    EXPECT_THROW(trap.handle(code, 210), RestartProgram);
    EXPECT_EQ(q.con.rowTrimmed(25), "Data Disk is Full.  Esc to Continue.");
    EXPECT_TRUE(q.con.scriptUsedUp());
  }
}

TEST_F(ErrorTrapTest, SystemErrorStopQuitsOnAnyKey) {
  struct Case {
    TrapVariant variant;
    int code;
    std::string row25;
  };
  const Case cases[] = {
      {TrapVariant::StudyProgram, 53, "SYSTEM ERROR  53  OCCURED ON LINE  200 .  <esc> Quit to DOS"},
      {TrapVariant::StudyProgram, 75, "SYSTEM ERROR  75  OCCURED ON LINE  200 .  <esc> Quit to DOS"},
      {TrapVariant::StudyProgram, 57, "DEVICE ERROR, <F10> CONTINUE, <esc> QUIT TO DOS"},
      {TrapVariant::MainMenu, 57, "SYSTEM ERROR  57  OCCURED ON LINE  200 .  Any key to Quit to DOS"},
      {TrapVariant::Relocator, 53, "SYSTEM ERROR  53  OCCURED ON LINE  200 .  Any key to Quit to DOS"},
  };
  for (const auto& c : cases) {
    testsupport::VirtualPlatform q;
    ErrorTrap trap(q.platform, colours, c.variant);
    q.con.type("{F10}");
    EXPECT_THROW(trap.handle(c.code, 200), QuitToDos) << c.code;
    EXPECT_EQ(q.con.rowTrimmed(25), c.row25);
  }
}

TEST_F(ErrorTrapTest, RetryAsOftenAsItFails) {
  ErrorTrap trap(p.platform, colours, TrapVariant::StudyProgram);
  p.faults.failNth(FaultOp::Write, 1, 71);
  int attempts = 0;
  p.con.type("{F10}{F10}");
  trap.run(220, [&] {
    ++attempts;
    if (attempts == 2) throw console::DeviceFault(25, "printer off");
    p.files.writeText("OUT.TXT", "done");
  });
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(p.readFile("OUT.TXT"), "done");
}

}  // namespace
}  // namespace workbench
