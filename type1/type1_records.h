#pragma once
// The reading records of a Type 1 StudyDataFile (record 1 is the
// StudyHeaderRecord), 140 bytes each. Data record k (file record k + 1,
// k = 1 to 5) holds readings 10(k - 1) + 1 to 10k:
//
//   offset  0   1  blank
//   offset  1  80  ten 8-character slots, reading text blank-padded
//   offset 81  59  blanks
//
// Pure layout: no files here.

#include <string>
#include <string_view>

#include "type1/type1_study.h"

namespace capability {

inline constexpr std::size_t kType1RecordLength = 140;

// Data record k (1 to 5) of the readings.
std::string composeReadingsRecord(const Type1Readings& readings, int k);
// Takes the ten slots of data record k into readings 10(k - 1) + 1 to 10k,
// trailing blanks removed; a short record reads as blanks where it ends. A
// record number outside 1 to 5 is ignored.
void splitReadingsRecord(std::string_view record, int k, Type1Readings& readings);

}  // namespace capability
