#pragma once
// The layouts of a long method study's files: the study header record and
// the LongDataRecord of each part. The long method's program writes them; a
// program that reads the long method's library (its readLibraries) reads
// them with these.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/study_header_record.h"
#include "workbench/study_template.h"

namespace methodkit {

// The long method's study header: specification, counts of operators,
// parts and trials, performed by, comment and process, offsets 130-139 blank.
const workbench::StudyHeaderLayout& longStudyHeaderLayout();
// Its counts: 2-3 operators, 1-10 parts, 2-3 trials.
const std::vector<workbench::CountRule>& longStudyCounts();

// The counts of a long method study in memory.
struct LongStudyCounts {
  int operators = 3;
  int parts = 10;
  int trials = 3;
};

// A part of a long method study is deleted when its reading of operator 1,
// trial 1 is this mark (trailing blanks aside); deleting a part puts the
// mark into each of its cells.
inline constexpr std::string_view kLongDeletedText = "DELETED";
bool isDeletedMark(std::string_view reading);
// The long method's study template: 12 fields, the counts above on rows 9
// to 11; every field is stored in the index entry or in the header.
const workbench::StudyTemplate& longStudyTemplate();

// LongDataRecord: record p + 1 of a long method study file holds the
// readings of part p. Offset 0 is reserved; three trial blocks of 40 bytes
// from offset 1, each with five 8-byte operator slots (three used);
// offsets 121-139 are reserved.
inline constexpr int kLongMaxParts = 10;
inline constexpr int kLongMaxOperators = 3;
inline constexpr int kLongMaxTrials = 3;
inline constexpr std::size_t kLongCellWidth = 8;

// The readings of one part, [trial - 1][operator - 1].
using LongPartReadings = std::array<std::array<std::string, kLongMaxOperators>, kLongMaxTrials>;

// Writes the readings of operators 1..operators into the trial blocks of
// record (made 140 bytes, zeros where it was shorter); the blocks are
// blanked first, the reserved bytes are left as they are. A text is cut to
// the cell width.
void composeLongDataRecord(const LongPartReadings& readings, int operators, std::string& record);
// The 8-character texts of operators 1..operators, blanks kept; blanks for
// a cell the record is too short to hold.
LongPartReadings splitLongDataRecord(std::string_view record, int operators);

}  // namespace methodkit
