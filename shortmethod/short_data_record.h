#pragma once
// The ShortDataRecord: record n + 1 of a short method StudyDataFile holds
// the measurements of part n in 140 bytes.
//
//   offset   0, 1 byte    reserved: never set here, kept as the file had it
//   offset   1, 40 bytes  five 8-character slots, operator k at 1 + 8(k - 1),
//                         texts left-aligned and blank-padded; slots beyond
//                         the study's operators blank
//   offset  41, 99 bytes  blanks

#include <string>
#include <string_view>

#include "shortmethod/short_measurement_grid.h"

namespace shortmethod {

inline constexpr std::size_t kDataRecordLength = 140;

// Rewrites the record of `part` from the grid: everything but offset 0,
// which stays as it was read (a new record brings a zero byte there). The
// record is made 140 bytes long.
void composeShortDataRecord(const ShortMeasurementGrid& grid, int part, int operators,
                            std::string& record);

// Takes the 8-character slots of operators 1 to `operators` into the grid
// unchanged, trailing blanks included; a record cut short reads as blanks.
void splitShortDataRecord(ShortMeasurementGrid& grid, int part, int operators,
                          std::string_view record);

}  // namespace shortmethod
