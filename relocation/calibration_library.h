#pragma once
// The calibration files RELOCATR moves: the gage library GAGE-LIB of a data
// directory (100-byte records, the record number is the gage number) and
// the per-gage files G-n, GSP-n and LDGP-n. CERTLOG owns their contents;
// RELOCATR only renames the per-gage files and copies the records.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace relocation {

inline constexpr const char* kGageLibrary = "GAGE-LIB";
inline constexpr std::size_t kGageRecordLength = 100;
// Offsets 0 to 91 are the fields of a record (offset 0 the deleted mark);
// a record appended to another library carries blanks at 92 to 99.
inline constexpr std::size_t kGageRecordFields = 92;
inline constexpr char kDeletedMark = 'D';

// Every gage has a G- file; the GSP- and LDGP- files may be absent.
inline constexpr std::array<const char*, 3> kGageFilePrefixes = {"G-", "GSP-", "LDGP-"};

// "G-" + 12 gives "G-12": the number written without blanks.
inline std::string gageFileName(std::string_view prefix, long gage) {
  return std::string(prefix) + std::to_string(gage);
}

inline bool isDeletedRecord(std::string_view record) { return !record.empty() && record[0] == kDeletedMark; }

// A record as it is appended to the new directory's library: its fields,
// then blanks.
inline std::string appendedRecord(std::string_view record) {
  std::string out(record.substr(0, kGageRecordFields));
  out.resize(kGageRecordLength, ' ');
  return out;
}

}  // namespace relocation
