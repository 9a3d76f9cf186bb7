// The block LEDGPOST.LOG gets for one transfer.

#include "outside/ledgpost_log.h"

#include <gtest/gtest.h>

#include <string>

namespace outside {
namespace {

workbench::HandOffValues sample() {
  workbench::HandOffValues v;
  v.dataPath = "C:\\DATA\\";
  v.reportHeading = "QUALITY ASSURANCE";
  v.displayMode = "C";
  v.handOffLine = "CAL-7";
  v.resumeFlag = 2;
  v.gageRecordNumber = 17;
  v.studyPosition = -3;
  v.resultLines = {"EV  .0123", "AV  .0045", "", std::string(45, 'X'), "R&R  12.5 %"};
  v.studyDate = "03-14-2026";
  return v;
}

std::string padded(const std::string& s) { return s + std::string(45 - s.size(), ' '); }

TEST(LedgpostLog, BlockIsTheDateAndTheThirteenValuesWithCrLf) {
  const std::string expected = "12-22-2026\r\n"
                               "C:\\DATA\\\r\n"
                               "QUALITY ASSURANCE\r\n"
                               "C\r\n"
                               "CAL-7\r\n"
                               "2\r\n"
                               "17\r\n"
                               "-3\r\n" +
                               padded("EV  .0123") + "\r\n" + padded("AV  .0045") + "\r\n" +
                               std::string(45, ' ') + "\r\n" + std::string(45, 'X') + "\r\n" +
                               padded("R&R  12.5 %") + "\r\n" + "03-14-2026\r\n";
  EXPECT_EQ(formatLogBlock("12-22-2026", sample()), expected);
}

TEST(LedgpostLog, ResultLinesAreExactly45AndNoValueSpansLines) {
  workbench::HandOffValues v = sample();
  v.resultLines[0] = std::string(50, 'L');
  v.reportHeading = "TWO\r\nLINES";
  v.studyDate = "03-14-2026\nEXTRA";
  const std::string block = formatLogBlock("12-22-2026", v);

  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = block.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(block.substr(at, end - at));
  EXPECT_EQ(at, block.size()) << "every line ends with CR LF";
  ASSERT_EQ(lines.size(), 14u);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << i;
  EXPECT_EQ(lines[2], "TWO");
  EXPECT_EQ(lines[8], std::string(45, 'L'));
  for (std::size_t i = 8; i <= 12; ++i) EXPECT_EQ(lines[i].size(), 45u) << i;
  EXPECT_EQ(lines[13], "03-14-2026");
}

}  // namespace
}  // namespace outside
