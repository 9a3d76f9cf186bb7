#include "workbench/study_index.h"

#include <algorithm>

#include "workbench/record_fields.h"

namespace workbench {

namespace {
constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kDateOffset = 9, kDateWidth = 10;
constexpr std::size_t kPartOffset = 19, kPartWidth = 20;
constexpr std::size_t kCharacteristicOffset = 39, kCharacteristicWidth = 15;

void putNumber(std::string& r, std::size_t offset, int v) {
  putField(r, offset, kNumberWidth, std::to_string(v));
}
int number(std::string_view r, std::size_t offset) {
  return roundedValue(rawField(r, offset, kNumberWidth));
}
}  // namespace

std::string composeIndexHeader(const StudyIndexHeader& header) {
  std::string r(kIndexRecordLength, ' ');
  putNumber(r, 0, header.studies);
  putNumber(r, 3, header.lastStudy);
  return r;
}

StudyIndexHeader splitIndexHeader(std::string_view record) {
  return {clampInt(number(record, 0), 0, kMaxStudyNumber),
          clampInt(number(record, 3), 0, kMaxStudyNumber)};
}

std::string composeIndexEntry(const StudyIndexEntry& e) {
  std::string r(kIndexRecordLength, ' ');
  putNumber(r, 0, e.studyNumber);
  putNumber(r, 3, e.previous);
  putNumber(r, 6, e.next);
  putField(r, kDateOffset, kDateWidth, e.date);
  putField(r, kPartOffset, kPartWidth, e.partNumber);
  putField(r, kCharacteristicOffset, kCharacteristicWidth, e.characteristic);
  return r;
}

StudyIndexEntry splitIndexEntry(std::string_view record) {
  StudyIndexEntry e;
  e.studyNumber = number(record, 0);
  e.previous = number(record, 3);
  e.next = number(record, 6);
  e.date = textField(record, kDateOffset, kDateWidth);
  e.partNumber = textField(record, kPartOffset, kPartWidth);
  e.characteristic = textField(record, kCharacteristicOffset, kCharacteristicWidth);
  return e;
}

StudyIndexEntry deletedEntry(StudyIndexEntry entry) {
  entry.studyNumber = 0;
  entry.previous = kDeletedLink;
  entry.next = kDeletedLink;
  return entry;
}

bool liveStudy(const IndexEntries& entries, int s) {
  return s >= 1 && static_cast<std::size_t>(s) <= entries.size() &&
         entries[static_cast<std::size_t>(s - 1)].studyNumber == s;
}

int firstStudy(const IndexEntries& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int s = static_cast<int>(i) + 1;
    if (!liveStudy(entries, s) || entries[i].previous != 0) continue;
    // The first study of a deletion cut short after the next one became
    // the first: the chain starts there.
    const int next = entries[i].next;
    if (next != s && liveStudy(entries, next) && entries[static_cast<std::size_t>(next - 1)].previous == 0) continue;
    return s;
  }
  return 0;
}

std::vector<int> studyChain(const IndexEntries& entries, int limit) {
  std::vector<int> chain;
  std::vector<bool> walked(entries.size() + 1, false);
  int s = firstStudy(entries);
  while (s != 0 && static_cast<int>(chain.size()) < limit) {
    chain.push_back(s);
    walked[static_cast<std::size_t>(s)] = true;
    const int next = entries[static_cast<std::size_t>(s - 1)].next;
    if (!liveStudy(entries, next) || walked[static_cast<std::size_t>(next)] ||
        entries[static_cast<std::size_t>(next - 1)].previous != s)
      break;
    s = next;
  }
  return chain;
}

}  // namespace workbench
