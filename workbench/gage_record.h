#pragma once
// GageRecord: one gage of a GageLibraryFile, 75 bytes.
//
//   offset  0   1  status: "A" gage in use, "D" deleted
//   offset  1  15  gage number
//   offset 16  15  gage name
//   offset 31  20  gage type
//   offset 51  24  blanks; a library that keeps a gage mark holds the
//                  method's byte at offset 51 and 52-74 are 23 blanks
//
// A deleted record is "D" and 74 blanks. Pure layout: no files here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace workbench {

inline constexpr std::size_t kGageRecordLength = 75;
inline constexpr int kMaxGages = 500;
inline constexpr char kGageInUse = 'A';
inline constexpr char kGageDeleted = 'D';
inline constexpr std::size_t kGageNumberWidth = 15;
inline constexpr std::size_t kGageNameWidth = 15;
inline constexpr std::size_t kGageTypeWidth = 20;
inline constexpr std::size_t kGageMarkOffset = 51;

struct GageRecord {
  char status = kGageInUse;
  std::string number;  // trailing blanks removed when read
  std::string name;
  std::string type;
  // The byte at offset 51 of a library that keeps a gage mark; none for the
  // other libraries, whose offset 51 is a blank.
  std::optional<char> mark;
  bool operator==(const GageRecord&) const = default;
};

// The 75 bytes of a gage in use ("A"); the texts are cut to their widths.
std::string composeGageRecord(const GageRecord& gage);
// "D" and 74 blanks.
std::string deletedGageRecord();
// Reads a record of any length (a short one reads as blanks where it ends).
// withMark: take offset 51 as the gage mark.
GageRecord splitGageRecord(std::string_view record, bool withMark);

}  // namespace workbench
