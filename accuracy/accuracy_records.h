#pragma once
// The measurement records of an accuracy StudyDataFile (record 1 is the
// StudyHeaderRecord), 140 bytes each:
//
// AccuracySummaryRecord, record 2
//   offset  0   8  raw data: the master measurement text; long method data:
//                  the number of operators, left-aligned
//   offset  8  80  ten 8-character slots; long method data: slot k holds
//                  the average of operator k as its number-to-text form
//                  without the leading blank, cut or blank-padded to 8;
//                  the other slots, and all of them for raw data, blank
//   offset 88  52  blanks
//
// AccuracyEntryRecord, record 3
//   offset  0   8  the same 8 characters as record 2
//   offset  8  80  slot i holds AccuracyTexts i for i = 1 to n, the others blank
//   offset 88  52  blanks
//
// Pure layout: no files here.

#include <string>
#include <string_view>

#include "accuracy/accuracy_study.h"

namespace accuracy {

inline constexpr std::size_t kAccuracyRecordLength = 140;

// An operator average as its 8-character slot text, blanks removed:
// 12.3456789 gives "12.34568", a longer text keeps its first 8 characters,
// and an average of 1E+07 or more its whole number (12345678).
std::string operatorAverageSlot(float average);

// Records 2 and 3 for a study of n measurements.
std::string composeSummaryRecord(const AccuracyStudy& study, DataSource source);
std::string composeEntryRecord(const AccuracyStudy& study, DataSource source, int n);

// Loading: record 2 gives a long method study its operators (held to 0-3)
// and their averages; record 3 gives AccuracyTexts 1 to n as their whole
// 8-character slots, trailing blanks kept, and AccuracyTexts 11 its first 8
// characters; the texts after n are emptied. A short record reads as
// blanks where it ends.
void splitSummaryRecord(std::string_view record, DataSource source, AccuracyStudy& study);
void splitEntryRecord(std::string_view record, int n, AccuracyStudy& study);

}  // namespace accuracy
