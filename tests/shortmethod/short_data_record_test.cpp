#include "shortmethod/short_data_record.h"

#include <gtest/gtest.h>

#include <string>

namespace shortmethod {
namespace {

TEST(ShortDataRecord, ComposeLaysOutTheOperatorSlots) {
  ShortMeasurementGrid grid;
  grid.cell(2, 1) = "12.5";
  grid.cell(2, 2) = "-0.125";
  grid.cell(2, 3) = "12345678";
  grid.cell(2, 4) = "9";  // beyond the study's operators
  std::string record(kDataRecordLength, 'x');
  record[0] = '\x07';
  composeShortDataRecord(grid, 2, 3, record);
  const std::string expected = std::string("\x07") + "12.5    " + "-0.125  " + "12345678" +
                               std::string(16, ' ') + std::string(99, ' ');
  EXPECT_EQ(record, expected);
}

TEST(ShortDataRecord, ANewRecordHasAZeroReservedByte) {
  ShortMeasurementGrid grid;
  grid.cell(1, 5) = "4";
  std::string record;
  composeShortDataRecord(grid, 1, 5, record);
  ASSERT_EQ(record.size(), kDataRecordLength);
  EXPECT_EQ(record[0], '\0');
  EXPECT_EQ(record.substr(33, 8), "4       ");
  EXPECT_EQ(record.substr(1, 32), std::string(32, ' '));
}

TEST(ShortDataRecord, SplitTakesTheSlotsAsTheyAre) {
  ShortMeasurementGrid grid;
  grid.cell(3, 3) = "kept";
  const std::string record = std::string(1, '\0') + "1.5     " + "  2     " + "3" + std::string(130, ' ');
  splitShortDataRecord(grid, 3, 2, record);
  EXPECT_EQ(grid.cell(3, 1), "1.5     ");
  EXPECT_EQ(grid.cell(3, 2), "  2     ");
  EXPECT_EQ(grid.cell(3, 3), "kept");  // beyond the study's operators

  splitShortDataRecord(grid, 4, 5, std::string_view("\0" "7", 2));  // a record cut short
  EXPECT_EQ(grid.cell(4, 1), "7       ");
  EXPECT_EQ(grid.cell(4, 5), std::string(8, ' '));
}

TEST(ShortDataRecord, RoundTrip) {
  ShortMeasurementGrid grid;
  for (int o = 1; o <= 5; ++o) grid.cell(10, o) = std::to_string(o * 11) + ".5";
  std::string record;
  composeShortDataRecord(grid, 10, 5, record);
  ShortMeasurementGrid back;
  splitShortDataRecord(back, 10, 5, record);
  for (int o = 1; o <= 5; ++o) EXPECT_EQ(back.cell(10, o), grid.cell(10, o) + std::string(8 - grid.cell(10, o).size(), ' '));
}

TEST(ShortMeasurementGrid, ClearEmptiesOnlyTheStudysCells) {
  ShortMeasurementGrid grid;
  for (int p = 1; p <= kMaxParts; ++p)
    for (int o = 1; o <= kMaxOperators; ++o) grid.cell(p, o) = "1";
  grid.clear({3, 4});
  EXPECT_EQ(grid.cell(4, 3), "");
  EXPECT_EQ(grid.cell(1, 1), "");
  EXPECT_EQ(grid.cell(5, 1), "1");
  EXPECT_EQ(grid.cell(1, 4), "1");
  EXPECT_THROW(grid.cell(11, 1), std::out_of_range);
}

}  // namespace
}  // namespace shortmethod
