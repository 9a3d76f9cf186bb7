// HANDOFF.DAT: every text value comes back from the file as it went in.

#include "workbench/hand_off.h"

#include <gtest/gtest.h>

namespace workbench {
namespace {

TEST(HandOff, TextValuesSurviveTheFileWithCarriageReturnsAnywhere) {
  for (const std::string text : {"PLAIN", "A\rB", "ENDS\r", "\rSTARTS", "TWO\r\r", "\r", ""}) {
    HandOffValues v;
    v.dataPath = text;
    v.reportHeading = "H" + text;
    v.resultLines[4] = text + std::string(40, ' ');
    v.studyDate = text;
    v.resumeFlag = 2;
    const auto back = decodeHandOff(encodeHandOff(v));
    ASSERT_TRUE(back) << testing::PrintToString(text);
    EXPECT_EQ(*back, v) << testing::PrintToString(text);
  }
}

TEST(HandOff, ALineFeedCannotBeCarriedAndEndsTheValue) {
  HandOffValues v;
  v.reportHeading = "TOP\nBOTTOM";
  const auto back = decodeHandOff(encodeHandOff(v));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->reportHeading, "TOP");
  EXPECT_EQ(back->displayMode, "");
}

}  // namespace
}  // namespace workbench
