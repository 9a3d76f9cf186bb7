#pragma once
// The StudyIndexFile of a gage: 70-byte records, record 1 the
// StudyIndexHeader, record s + 1 the StudyIndexEntry of study s. Numbers are
// decimal texts without a leading blank, left-aligned in 3 places, read back
// by their value (blanks read 0).
//
// StudyIndexHeader:  0  3  number of studies
//                    3  3  last study of the chain (the one added last)
//                    6 64  blanks
// StudyIndexEntry:   0  3  study number s; "0" in a deleted entry
//                    3  3  previous study of the chain, 0 for the first; "-99" deleted
//                    6  3  next study of the chain, 0 for the last; "-99" deleted
//                    9 10  study date
//                   19 20  part number
//                   39 15  characteristic measured
//                   54 16  blanks
//
// The studies form one doubly linked chain in creation order. Layouts and
// chain logic only; the file handling is in study_files.h.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

inline constexpr std::size_t kIndexRecordLength = 70;
inline constexpr int kMaxStudyNumber = 999;
inline constexpr int kDeletedLink = -99;

struct StudyIndexHeader {
  int studies = 0;
  int lastStudy = 0;
  bool operator==(const StudyIndexHeader&) const = default;
};

struct StudyIndexEntry {
  int studyNumber = 0;
  int previous = 0;
  int next = 0;
  std::string date;            // trailing blanks removed when read
  std::string partNumber;
  std::string characteristic;
  bool operator==(const StudyIndexEntry&) const = default;
};

std::string composeIndexHeader(const StudyIndexHeader& header);
// Counts read by value; a header naming a number outside 0-999 is held to it.
StudyIndexHeader splitIndexHeader(std::string_view record);
std::string composeIndexEntry(const StudyIndexEntry& entry);
StudyIndexEntry splitIndexEntry(std::string_view record);
// The marks of a deleted entry ("0", "-99", "-99"); the texts stay.
StudyIndexEntry deletedEntry(StudyIndexEntry entry);

// The entries of a file, entries[s - 1] being study s (record s + 1).
using IndexEntries = std::vector<StudyIndexEntry>;

// Study s is in the directory: its record exists and carries its own number
// (a deleted entry reads 0, a blank or foreign record anything else).
bool liveStudy(const IndexEntries& entries, int s);

// The first study of the chain: the first live entry, in record order, whose
// previous link reads 0; 0 when there is none.
int firstStudy(const IndexEntries& entries);

// The chain from its first study, at most `limit` studies. The walk stops at
// the first bad link: a next link that is 0, names no live entry, points at
// a study already walked (a loop), or whose study does not link back.
std::vector<int> studyChain(const IndexEntries& entries, int limit);

}  // namespace workbench
