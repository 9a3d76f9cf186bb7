#pragma once
// Read-only access to the files of one study program in a data directory:
// the GageLibraryFile, each gage's StudyIndexFile and its StudyDataFiles.
// The record layouts and the chain walk are the programs' own; unlike the
// programs, nothing here creates a missing file or writes a byte.
//
// File names are found as the programs find them: letters in any case.
// Records are counted as the programs count them (the length divided by the
// record length, rounded), and a last short record reads as blanks where the
// file ends.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "methodkit/report_side.h"
#include "workbench/gage_record.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"
#include "workbench/study_template.h"

namespace reports {

// Where a program keeps its files.
struct ProgramFiles {
  std::string library;  // the gage library's file name, from the program's row
  std::string prefix;   // the prefix of its index and study files
  bool keepsDataSource = false;
  const workbench::StudyHeaderLayout* header = nullptr;
  std::string program{};  // the program's name, as messages name the library's gages
};

class DataDirectory {
 public:
  // Fails with a ReportError when the directory does not exist or is not a
  // directory.
  explicit DataDirectory(const std::filesystem::path& directory);
  const std::filesystem::path& path() const { return directory_; }
  // The first maxRecords records of a file (no more is read); none when
  // the file does not exist. A ReportError naming the file when it is a
  // directory, FIFO, device or link to nothing, or cannot be read.
  std::optional<std::vector<std::string>> records(std::string_view name, std::size_t recordLength,
                                                  std::size_t maxRecords) const;
  // The length of a file in bytes; none when the file does not exist.
  std::optional<std::size_t> size(std::string_view name) const;

 private:
  std::filesystem::path directory_;
  console::FileSystem files_;
};

// The most records of a study file that are read: its header and 999 data
// records, more than any method keeps.
inline constexpr std::size_t kMaxStudyFileRecords = 1000;

// A gage in use: its record number, which names its files, and its record.
using GageEntry = methodkit::GageInfo;
using methodkit::StudyEntry;
using methodkit::StudyFile;

// A study number as given on a command line: 1 to 999; a ReportError
// otherwise.
int studyNumberOf(const std::string& text);

// The gages in use, in record order.
std::vector<GageEntry> gagesOf(const DataDirectory& dir, const ProgramFiles& program);
// Says so when the library file ends inside a record: the gages before it
// are read, what stood after it is lost.
std::optional<std::string> libraryDamage(const DataDirectory& dir, const ProgramFiles& program);
// Whether two gage numbers, as typed or as held in a record, name the same
// gage: compared without the blanks around them and regardless of case.
bool sameGageNumber(std::string_view a, std::string_view b);
// The gage whose number is `number` (by sameGageNumber); a ReportError when
// there is none ("no gage G-9 in" and the program's name, then `whenMissing`) or when
// several gages carry it.
GageEntry findGage(const DataDirectory& dir, const ProgramFiles& program, std::string_view number,
                   std::string_view whenMissing = {});
// The studies of a gage in the order of its directory chain.
std::vector<StudyEntry> studiesOf(const DataDirectory& dir, const ProgramFiles& program, int gageRecord);
// One study with its header texts and data records; a ReportError when the
// study is not in the gage's directory or its file is missing.
StudyFile readStudy(const DataDirectory& dir, const ProgramFiles& program, int gageRecord, int study);
// The same for a study of the gage's directory as studiesOf gave it.
StudyFile readStudy(const DataDirectory& dir, const ProgramFiles& program, int gageRecord, const StudyEntry& study);

}  // namespace reports
