#pragma once
// What must hold of a study program's files in a data directory after any
// run, however it ended: every file reads with its layout, every gage the
// library names has a directory whose header agrees with its chain, and
// every study the chain leads to has a whole header record. Returns the
// problems found, one line each; none when the files are sound.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "workbench/gage_record.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"
#include "workbench/study_program_description.h"

namespace testsupport {

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The records of a file of fixed-length records.
inline std::vector<std::string> fileRecords(const std::string& bytes, std::size_t length) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) out.push_back(bytes.substr(at, length));
  return out;
}

inline std::vector<std::string> dataDirectoryProblems(const std::filesystem::path& dataDir,
                                                      const workbench::StudyProgramDescription& program) {
  namespace wb = workbench;
  std::vector<std::string> problems;
  const auto complain = [&](const std::string& text) { problems.push_back(program.programName + ": " + text); };

  // Every file of the program has whole records; the programs write no other length.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.rfind(program.filePrefix, 0) != 0) continue;
    const auto size = entry.file_size();
    const bool index = name.size() > 4 && name.substr(name.size() - 4) == ".IDX";
    const std::size_t length = name == program.libraryName ? wb::kGageRecordLength
                               : index                     ? wb::kIndexRecordLength
                                                           : wb::kStudyRecordLength;
    if (size % length != 0) complain(name + " is " + std::to_string(size) + " bytes, not whole records");
  }

  const std::string library = fileBytes(dataDir / program.libraryName);
  const auto gages = fileRecords(library, wb::kGageRecordLength);
  for (std::size_t g = 0; g < gages.size(); ++g) {
    const int n = static_cast<int>(g) + 1;
    const char status = gages[g][0];
    if (status == wb::kGageDeleted) continue;
    if (status != wb::kGageInUse) {
      complain("library record " + std::to_string(n) + " has status '" + std::string(1, status) + "'");
      continue;
    }
    const std::string indexName = program.filePrefix + std::to_string(n) + ".IDX";
    const auto records = fileRecords(fileBytes(dataDir / indexName), wb::kIndexRecordLength);
    if (records.empty()) {
      complain("gage " + std::to_string(n) + " is in the library but " + indexName + " holds no header");
      continue;
    }
    const wb::StudyIndexHeader header = wb::splitIndexHeader(records[0]);
    wb::IndexEntries entries;
    for (std::size_t r = 1; r < records.size(); ++r) entries.push_back(wb::splitIndexEntry(records[r]));
    const std::vector<int> chain = wb::studyChain(entries, wb::kMaxStudyNumber);
    if (chain.empty()) complain("gage " + std::to_string(n) + " has no first study");
    // A save writes the header after the link that adds a new study to the
    // chain, and a deletion writes it before the study leaves the chain: cut
    // short in between, the header counts one study fewer than the chain
    // and names the chain's last study or the one before it (0 for none).
    // It never counts a study the chain does not reach.
    const std::size_t length = chain.size();
    const bool oneShort = length >= 1 && header.studies == static_cast<int>(length) - 1 &&
                          (header.lastStudy == chain.back() || header.lastStudy == (length >= 2 ? chain[length - 2] : 0));
    if (!oneShort && header.studies != static_cast<int>(length))
      complain(indexName + " header counts " + std::to_string(header.studies) + " studies, the chain holds " +
               std::to_string(length));
    if (!oneShort && !chain.empty() && header.lastStudy != chain.back())
      complain(indexName + " header names study " + std::to_string(header.lastStudy) + " last, the chain ends at " +
               std::to_string(chain.back()));
    // Every study of the directory is on the chain, but for one a deletion
    // cut short has passed by: its neighbours on the chain already link to
    // each other, or the one after it already starts the chain. A last study is marked deleted before the link to it goes,
    // and a new study is linked before its entry is written, so neither
    // leaves an entry that nothing leads to.
    for (int s = 1; s <= static_cast<int>(entries.size()); ++s) {
      if (!wb::liveStudy(entries, s) || std::find(chain.begin(), chain.end(), s) != chain.end()) continue;
      const wb::StudyIndexEntry& e = entries[static_cast<std::size_t>(s - 1)];
      const auto on = [&](int t) { return std::find(chain.begin(), chain.end(), t) != chain.end(); };
      const bool passedBy = e.next != 0 && on(e.next) &&
                            (e.previous == 0 ? chain.front() == e.next
                                             : on(e.previous) &&
                                                   entries[static_cast<std::size_t>(e.previous - 1)].next == e.next);
      if (!passedBy) complain(indexName + " holds study " + std::to_string(s) + ", which is not on the chain");
    }
    for (int s : chain) {
      const std::string dataName = program.filePrefix + std::to_string(n) + "." + std::to_string(s);
      const auto size = std::filesystem::exists(dataDir / dataName) ? std::filesystem::file_size(dataDir / dataName) : 0;
      if (size < wb::kStudyRecordLength) complain(dataName + " of a listed study holds no header record");
    }
  }
  return problems;
}

}  // namespace testsupport
