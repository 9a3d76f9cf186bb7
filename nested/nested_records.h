#pragma once
// The records of a nested StudyDataFile, 140 bytes each. Record 1 is the
// StudyHeaderRecord (nestedStudyHeaderLayout):
//
//   offset   0   8  Minimum Spec.
//   offset   8   8  Maximum Spec.
//   offset  16  10  Unit of Meas
//   offset  26   8  Historical Std. Dev. (blank: none)
//   offset  34   4  Study Variation (sd), 6 or 5.15
//   offset  38   2  Number of Operators
//   offset  40   2  Parts per Operator
//   offset  42   2  Readings per Part
//   offset  44  20  Performed By
//   offset  64  70  Comment
//   offset 134   6  blanks
//
// Data record k (file record k + 1) holds three parts of one operator:
// operator (k - 1) / 4 + 1, parts 3g - 2 to 3g with g = (k - 1) mod 4 + 1
// (the fourth record of an operator holds part 10 alone). The places are
// fixed whatever the counts, so raising a count keeps every reading where it
// was; a study has four data records per operator.
//
//   offset   0   2  operator number, two digits ("01")
//   offset   2   2  number of the record's first part, two digits
//   offset   4 120  three part blocks of 40 bytes: five 8-character reading
//                   slots each, the text blank-padded
//   offset 124  16  blanks
//
// Pure layout: no files here.

#include <string>
#include <string_view>

#include "nested/nested_study.h"
#include "workbench/study_header_record.h"

namespace nested {

inline constexpr std::size_t kNestedRecordLength = workbench::kStudyRecordLength;
inline constexpr int kPartsPerRecord = 3;
inline constexpr int kRecordsPerOperator = (kMaxParts + kPartsPerRecord - 1) / kPartsPerRecord;

const workbench::StudyHeaderLayout& nestedStudyHeaderLayout();

// The data records of a study with that many operators.
int dataRecordCount(int operators);

// Data record k (1 to kMaxOperators x kRecordsPerOperator) of the readings;
// blanks for a k outside that range.
std::string composeReadingsRecord(const NestedReadings& readings, int k);
// The slots of data record k into the readings, trailing blanks removed; a
// short record reads as blanks where it ends. A k outside the range is
// ignored.
void splitReadingsRecord(std::string_view record, int k, NestedReadings& readings);

}  // namespace nested
