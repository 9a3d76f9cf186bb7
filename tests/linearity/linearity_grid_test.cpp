// The LinearityDataRecord: six 8-character slots from offset 1, the bytes
// around them kept as the file holds them.

#include <gtest/gtest.h>

#include <string>

#include "linearity/linearity_grid.h"

namespace linearity {
namespace {

TEST(LinearityDataRecord, SixSlotsBetweenBytesKeptAsLastRead) {
  LinearityGrid g;
  const char* texts[] = {"12.5", "-1", "123456789", "", ".001", "7"};
  for (int p = 1; p <= 6; ++p) g.cell(3, p) = texts[p - 1];

  // A new record: zero bytes around the part block.
  std::string fresh(kDataRecordLength, '\0');
  composeLinearityRecord(g, 3, 6, fresh);
  ASSERT_EQ(fresh.size(), kDataRecordLength);
  EXPECT_EQ(fresh, std::string(1, '\0') + "12.5    -1      12345678        .001    7       " +
                       std::string(91, '\0'));

  // The bytes the file holds around the block stay; parts beyond the count
  // are blank.
  std::string kept(kDataRecordLength, 'x');
  kept[0] = 'A';
  kept[139] = 'Z';
  composeLinearityRecord(g, 3, 2, kept);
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
  std::string composed;
  composeLinearityRecord(g, 1, 6, composed);
  splitLinearityRecord(h, 1, 6, composed);
  EXPECT_EQ(h.cell(1, 1), "12.5    ");
  EXPECT_EQ(h.cell(1, 5), "KEPT    ");
}

}  // namespace
}  // namespace linearity
