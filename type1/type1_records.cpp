/*
 * Packs the readings into fixed-length records and unpacks them again; both directions share the
 * slot and numbering functions, so their layouts cannot drift apart.
 */
#include "type1/type1_records.h"

#include "workbench/record_fields.h"

namespace capability {

namespace {

constexpr std::size_t kSlotsOffset = 1;

// Slot 1 starts at offset 1 and slot 10 at 1 + 8 x 9 = 73.
std::size_t slotOffset(int slot) { return kSlotsOffset + kReadingWidth * static_cast<std::size_t>(slot - 1); }

bool validRecord(int k) { return k >= 1 && k <= kReadingRecords; }

int readingOf(int k, int slot) { return kReadingsPerRecord * (k - 1) + slot; }

}  // namespace

std::string composeReadingsRecord(const Type1Readings& readings, int k) {
  std::string record(kType1RecordLength, ' ');
  // Still a full-length blank record, so the file's record length holds.
  if (!validRecord(k)) return record;
  for (int slot = 1; slot <= kReadingsPerRecord; ++slot)
    workbench::putField(record, slotOffset(slot), kReadingWidth, readings.text(readingOf(k, slot)));
  return record;
}

void splitReadingsRecord(std::string_view record, int k, Type1Readings& readings) {
  if (!validRecord(k)) return;
  for (int slot = 1; slot <= kReadingsPerRecord; ++slot)
    readings.text(readingOf(k, slot)) = workbench::textField(record, slotOffset(slot), kReadingWidth);
}

}  // namespace capability
