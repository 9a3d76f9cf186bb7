#include "workbench/result_line.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "workbench/numbers.h"

namespace workbench {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(ResultLine, StartsBlankPaddedOrCutTo45) {
  EXPECT_EQ(resultLine("REPEAT"), "REPEAT" + blanks(39));
  EXPECT_EQ(resultLine(""), blanks(45));
  const std::string heading = "         5.15STD    %VAR    %TOL    %PROCESS ";
  EXPECT_EQ(resultLine(heading), heading);
  EXPECT_EQ(resultLine(std::string(50, 'X')), std::string(45, 'X'));
}

TEST(ResultLine, WritingReplacesFromThePositionAndKeepsTheLength) {
  struct Case {
    std::size_t position;
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {1, "ABC", "ABC" + blanks(42)},
      {11, ".013", blanks(10) + ".013" + blanks(31)},
      {41, "100", blanks(40) + "100" + blanks(2)},
      {41, "123.4567", blanks(40) + "123.4"},  // the rest falls beyond 45
      {45, "N/A", blanks(44) + "N"},
      {46, "N/A", blanks(45)},
      {30, "", blanks(45)},
  };
  for (const Case& c : cases) {
    std::string line = blanks(45);
    writeIntoResultLine(line, c.position, c.text);
    EXPECT_EQ(line, c.expected) << "\"" << c.text << "\" at " << c.position;
  }
}

TEST(ResultLine, PositionZeroIsRejected) {
  std::string line = blanks(45);
  EXPECT_THROW(writeIntoResultLine(line, 0, "X"), std::out_of_range);
}

TEST(ResultLine, ValueTextIsTheRoundedNumberWithoutLeadingBlank) {
  struct Case {
    float value;
    int decimals;
    bool available;
    const char* expected;
  };
  const Case cases[] = {
      {0.01349f, 3, true, ".013"},
      {12.5f - 12.2f, 1, true, ".3"},
      {-2.54f, 1, true, "-2.5"},
      {0.0f, 2, true, "0"},
      {99.96f, 1, true, "100"},
      {0.125f, 2, true, ".12"},  // half to even
      {12.5f, 2, true, "12.5"},  // no trailing zeros
      {1234.5678f, 3, true, "1234.568"},
      {0.0049f, 3, true, ".005"},  // plain form below 0.01
      {0.00000049f, 7, true, ".0000005"},
      {notAvailableValue(), 1, true, "0"},  // adjusted share below the R&R
      {55.55f, 1, false, "N/A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resultValueText(c.value, c.decimals, c.available), c.expected)
        << "value " << c.value << " to " << c.decimals << " decimals";
  }
}

TEST(ResultLine, LaterColumnOverwritesWhatAnEarlierOneSpilledInto) {
  // The %VAR text at 22 is nine characters long and runs into position 30,
  // where the %TOL column writes "N/A" over its last character.
  std::string line = resultLine("REPEAT");
  writeResultValue(line, 11, 0.01349f, 4);
  writeResultValue(line, 22, -123456.8f, 1);
  writeResultValue(line, 30, 8.0f, 1, false);
  writeResultValue(line, 41, 100.0f, 1);
  EXPECT_EQ(line, "REPEAT" + blanks(4) + ".0135" + blanks(6) + "-123456." + "N/A" + blanks(8) +
                      "100" + blanks(2));
  EXPECT_EQ(line.size(), kResultLineLength);

  std::string overwritten = resultLine("PART");
  writeResultValue(overwritten, 22, 1234567.0f, 0);
  writeResultValue(overwritten, 24, 9.0f, 0);
  EXPECT_EQ(overwritten, "PART" + blanks(17) + "129" + "4567" + blanks(17));
}

}  // namespace
}  // namespace workbench
