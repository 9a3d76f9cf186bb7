// The LinearityDataRecord: six 8-character slots from offset 1, the bytes
// around them kept as last read.

#include <gtest/gtest.h>

#include <string>

#include "linearity/linearity_grid.h"

namespace linearity {
namespace {

TEST(LinearityDataRecord, SixSlotsBetweenBytesKeptAsLastRead) {
  LinearityGrid g;
  const char* texts[] = {"12.5", "-1", "123456789", "", ".001", "7"};
  for (int p = 1; p <= 6; ++p) g.cell(3, p) = texts[p - 1];

  // Nothing read yet: zero bytes around the part block.
  const std::string fresh = composeLinearityRecord(g, 3, 6, "");
  ASSERT_EQ(fresh.size(), kDataRecordLength);
  EXPECT_EQ(fresh, std::string(1, '\0') + "12.5    -1      12345678        .001    7       " +
                       std::string(91, '\0'));

  // Bytes of an earlier read stay; parts beyond the count are blank.
  std::string lastRead(kDataRecordLength, 'x');
  lastRead[0] = 'A';
  lastRead[139] = 'Z';
  const std::string kept = composeLinearityRecord(g, 3, 2, lastRead);
  EXPECT_EQ(kept, "A12.5    -1      " + std::string(32, ' ') + std::string(90, 'x') + "Z");
}

TEST(LinearityDataRecord, SplitKeepsTrailingBlanksAndOnlyTheStudysParts) {
  const std::string record = " 12.5    9.98    " + std::string(16, ' ') + "OTHER   " + std::string(99, ' ');
  LinearityGrid g;
  g.cell(1, 5) = "KEPT";
  splitLinearityRecord(g, 1, 4, record);
  EXPECT_EQ(g.cell(1, 1), "12.5    ");
  EXPECT_EQ(g.cell(1, 2), "9.98    ");
  EXPECT_EQ(g.cell(1, 3), "        ");
  EXPECT_EQ(g.cell(1, 4), "        ");
  EXPECT_EQ(g.cell(1, 5), "KEPT");
  // A record cut short reads as blanks.
  splitLinearityRecord(g, 2, 2, " 1");
  EXPECT_EQ(g.cell(2, 1), "1       ");
  EXPECT_EQ(g.cell(2, 2), "        ");

  // A composed record splits back to the texts padded to 8.
  LinearityGrid h;
  splitLinearityRecord(h, 1, 6, composeLinearityRecord(g, 1, 6, ""));
  EXPECT_EQ(h.cell(1, 1), "12.5    ");
  EXPECT_EQ(h.cell(1, 5), "KEPT    ");
}

}  // namespace
}  // namespace linearity
