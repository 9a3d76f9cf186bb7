#pragma once
// The data records of an attribute agreement StudyDataFile (record 1 is the
// StudyHeaderRecord), 140 bytes each. Data record k (file record k + 1,
// k = 1 to the number of parts) holds part k:
//
//   offset  0   1  blank
//   offset  1   3  the part's standard rating (blank without a standard)
//   offset  4  75  25 slots of 3 characters: appraiser a (1-5), trial t
//                  (1-5) at 4 + 15 (a - 1) + 3 (t - 1), rating blank-padded
//   offset 79  61  blanks
//
// Pure layout: no files here.

#include <string>
#include <string_view>

#include "attribute/attribute_study.h"

namespace attribute {

inline constexpr std::size_t kAttributeRecordLength = 140;

// Data record k (1 to 50): part k's standard and ratings.
std::string composeRatingsRecord(const AttributeRatings& ratings, int k);
// Takes data record k into part k, trailing blanks removed; a short record
// reads as blanks where it ends. A record number outside 1 to 50 is ignored.
void splitRatingsRecord(std::string_view record, int k, AttributeRatings& ratings);

}  // namespace attribute
