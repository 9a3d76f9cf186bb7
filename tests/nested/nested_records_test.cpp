/*
 * Checks how nested study readings are laid out in fixed-width 140-character records, and how the
 * study header is composed. Readings filled with texts that name their own operator, part and
 * reading go through composeReadingsRecord and back through splitReadingsRecord, so a value in the
 * wrong place shows by its text. Short records and record numbers outside 1 to 40 are covered as
 * well.
 */
#include "nested/nested_records.h"

#include <gtest/gtest.h>

#include <string>

#include "workbench/study_header_record.h"

namespace nested {
namespace {

std::string cellText(int o, int p, int r) { return std::to_string(o) + "." + std::to_string(p) + "." + std::to_string(r); }

NestedReadings everyCell() {
  NestedReadings readings;
  for (int o = 1; o <= kMaxOperators; ++o)
    for (int p = 1; p <= kMaxParts; ++p)
      for (int r = 1; r <= kMaxReadings; ++r) readings.text(o, p, r) = cellText(o, p, r);
  return readings;
}

TEST(NestedRecords, RecordKHoldsThreePartsOfOneOperatorAtFixedOffsets) {
  const NestedReadings readings = everyCell();
  // Record 6: operator 2, parts 4 to 6.
  const std::string record = composeReadingsRecord(readings, 6);
  // 4 characters of operator and first part, 3 parts of 5 readings at 8 characters (120), then 16
  // blanks: 140.
  ASSERT_EQ(record.size(), 140u);
  EXPECT_EQ(record.substr(0, 4), "0204");
  EXPECT_EQ(record.substr(4, 8), "2.4.1   ");
  EXPECT_EQ(record.substr(4 + 32, 8), "2.4.5   ");
  EXPECT_EQ(record.substr(4 + 40, 8), "2.5.1   ");
  EXPECT_EQ(record.substr(4 + 80 + 32, 8), "2.6.5   ");
  EXPECT_EQ(record.substr(124), std::string(16, ' '));
  // The fourth record of an operator: part 10 alone.
  const std::string last = composeReadingsRecord(readings, 40);
  // Each operator takes four records, so record 40 is the fourth of operator 10; its two unused
  // parts and the tail give the 80 + 16 blanks checked below.
  EXPECT_EQ(last.substr(0, 4), "1010");
  EXPECT_EQ(last.substr(4, 8), "10.10.1 ");
  EXPECT_EQ(last.substr(44), std::string(96, ' '));
}

TEST(NestedRecords, EveryReadingRoundTripsThroughTheRecords) {
  const NestedReadings readings = everyCell();
  NestedReadings back;
  for (int k = 1; k <= dataRecordCount(kMaxOperators); ++k)
    splitReadingsRecord(composeReadingsRecord(readings, k), k, back);
  for (int o = 1; o <= kMaxOperators; ++o)
    for (int p = 1; p <= kMaxParts; ++p)
      for (int r = 1; r <= kMaxReadings; ++r) ASSERT_EQ(back.text(o, p, r), cellText(o, p, r)) << o << p << r;
}

TEST(NestedRecords, ShortOrOutOfRangeRecordsReadAsBlanksOrAreIgnored) {
  NestedReadings readings = everyCell();
  // The record ends inside the second field. What is missing must overwrite the old readings with
  // blanks, not leave them standing.
  splitReadingsRecord("0101" "12.5    " "12.6", 1, readings);
  EXPECT_EQ(readings.text(1, 1, 1), "12.5");
  EXPECT_EQ(readings.text(1, 1, 2), "12.6");
  EXPECT_EQ(readings.text(1, 1, 3), "");
  EXPECT_EQ(readings.text(1, 3, 5), "");
  EXPECT_EQ(readings.text(1, 4, 1), "1.4.1");  // record 2's part, untouched
  // Records run from 1 to 40 (10 operators x 4). Outside that range the split changes nothing and
  // the composed record is all blanks.
  for (int k : {0, 41}) {
    splitReadingsRecord(std::string(140, 'x'), k, readings);
    EXPECT_EQ(composeReadingsRecord(readings, k), std::string(140, ' '));
  }
  EXPECT_EQ(readings.text(10, 10, 5), "10.10.5");
  EXPECT_EQ(dataRecordCount(3), 12);
}

TEST(NestedRecords, StudyHeaderKeepsEveryTemplateTextInPlace) {
  using workbench::StudyText;
  const auto texts = [](StudyText t) -> std::string {
    switch (t) {
      case StudyText::MinimumSpec: return "12.0";
      case StudyText::MaximumSpec: return "14.0";
      case StudyText::Unit: return "MPA";
      case StudyText::MethodText1: return "0.45";
      case StudyText::MethodText2: return "5.15";
      case StudyText::Operators: return "3";
      case StudyText::Parts: return "10";
      case StudyText::Trials: return "2";
      case StudyText::PerformedBy: return "R. HOLM";
      case StudyText::Comment: return "BURST TEST LOT 7";
      // A text the layout asks for beyond those listed would put a question mark in the record and
      // fail the comparison.
      default: return "?";
    }
  };
  const std::string record = workbench::composeStudyHeader(nestedStudyHeaderLayout(), texts, "");
  // The counts are two characters wide with no separator, so 3, 10 and 2 follow 5.15 as "3 102 ".
  const std::string expected = std::string("12.0    14.0    MPA       0.45    5.153 102 R. HOLM             ") +
                               "BURST TEST LOT 7" + std::string(54, ' ') + std::string(6, ' ');
  EXPECT_EQ(record, expected);
}

}  // namespace
}  // namespace nested
