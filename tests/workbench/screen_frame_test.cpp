#include "workbench/screen_frame.h"

#include <gtest/gtest.h>

#include "fake_method.h"
#include "virtual_platform.h"

namespace workbench {
namespace {

TEST(ScreenFrame, VerificationScreenSplitsAtColumn35) {
  testsupport::VirtualPlatform p;
  StudyMethod method;
  StudySession session(p.platform, faketest::fakeProgram(), method);
  screenFrame(session, 6, FrameMode::Fields, kGageEdit);
  EXPECT_EQ(p.con.cell(19, 35).ch, 203);
  for (int r = 20; r <= 23; ++r) EXPECT_EQ(p.con.cell(r, 35).ch, 186) << r;
  EXPECT_EQ(p.con.cell(24, 35).ch, 202);
  EXPECT_EQ(p.con.cell(24, 35).fg, 10);
}

TEST(ScreenFrame, SelectionModeWritesThePromptAndDropsTheLegends) {
  testsupport::VirtualPlatform p;
  StudyMethod method;
  StudySession session(p.platform, faketest::fakeProgram(), method);
  screenFrame(session, 2, FrameMode::Selection, kGageEdit);
  EXPECT_EQ(p.con.rowTrimmed(16), "\xBA Enter Selection:" + std::string(61, ' ') + "\xBA");
  EXPECT_EQ(p.con.cell(16, 3).fg, 10);
  EXPECT_EQ(p.con.text(18, 2, 19), std::string(19, ' '));
  EXPECT_EQ(p.con.text(20, 28, 7), std::string(7, ' '));
  EXPECT_EQ(p.con.text(2, 65, 4), "EDIT");
  EXPECT_EQ(p.con.cell(2, 65).fg, 15);
}

}  // namespace
}  // namespace workbench
