/*
 * Maps the readings to fixed-width data records and back, and lays out the study header. A record
 * number k gives the operator and the first part, and slotOffset gives the place of each reading;
 * composing and splitting share this arithmetic, so a change to it moves both together but no
 * longer fits files already written.
 */
#include "nested/nested_records.h"

#include "workbench/record_fields.h"

namespace nested {

namespace {

using workbench::StudyText;

constexpr std::size_t kOperatorOffset = 0;
constexpr std::size_t kFirstPartOffset = 2;
constexpr std::size_t kNumberWidth = 2;
constexpr std::size_t kBlocksOffset = 4;
constexpr std::size_t kBlockWidth = kReadingWidth * kMaxReadings;

bool validRecord(int k) { return k >= 1 && k <= kMaxOperators * kRecordsPerOperator; }
// For k = 7 the operator is 6 / 4 + 1 = 2 and the first part 3 x (6 mod 4) + 1 = 7, so the record
// holds parts 7 to 9 of operator 2.
int operatorOf(int k) { return (k - 1) / kRecordsPerOperator + 1; }
int firstPartOf(int k) { return kPartsPerRecord * ((k - 1) % kRecordsPerOperator) + 1; }

// The block counts from 0, the reading from 1. The last slot, block 2 and reading 5, starts at 4 +
// 80 + 32 = 116 and ends just before offset 124.
std::size_t slotOffset(int block, int reading) {
  return kBlocksOffset + kBlockWidth * static_cast<std::size_t>(block) +
         kReadingWidth * static_cast<std::size_t>(reading - 1);
}

std::string twoDigits(int v) {
  const std::string digits = std::to_string(v);
  return digits.size() < kNumberWidth ? "0" + digits : digits;
}

}  // namespace

const workbench::StudyHeaderLayout& nestedStudyHeaderLayout() {
  static const workbench::StudyHeaderLayout layout{
      {{StudyText::MinimumSpec, 0, 8},
       {StudyText::MaximumSpec, 8, 8},
       {StudyText::Unit, 16, 10},
       {kHistoricalDeviation, 26, 8},
       {kStudyVariation, 34, 4},
       {kOperatorsText, 38, 2},
       {kPartsText, 40, 2},
       {kReadingsText, 42, 2},
       {StudyText::PerformedBy, 44, 20},
       {StudyText::Comment, 64, 70}},
      {{134, 6}}};
  return layout;
}

int dataRecordCount(int operators) { return kRecordsPerOperator * operators; }

std::string composeReadingsRecord(const NestedReadings& readings, int k) {
  std::string record(kNestedRecordLength, ' ');
  if (!validRecord(k)) return record;
  const int op = operatorOf(k), first = firstPartOf(k);
  workbench::putField(record, kOperatorOffset, kNumberWidth, twoDigits(op));
  workbench::putField(record, kFirstPartOffset, kNumberWidth, twoDigits(first));
  // In an operator's fourth record first is 10, so the loop ends after one block and the other two
  // stay blank.
  for (int block = 0; block < kPartsPerRecord && first + block <= kMaxParts; ++block)
    for (int r = 1; r <= kMaxReadings; ++r)
      workbench::putField(record, slotOffset(block, r), kReadingWidth, readings.text(op, first + block, r));
  return record;
}

// The operator and part numbers written in the record are not consulted; k decides. Blank slots
// overwrite whatever the readings held there.
void splitReadingsRecord(std::string_view record, int k, NestedReadings& readings) {
  if (!validRecord(k)) return;
  const int op = operatorOf(k), first = firstPartOf(k);
  for (int block = 0; block < kPartsPerRecord && first + block <= kMaxParts; ++block)
    for (int r = 1; r <= kMaxReadings; ++r)
      readings.text(op, first + block, r) = workbench::textField(record, slotOffset(block, r), kReadingWidth);
}

}  // namespace nested
