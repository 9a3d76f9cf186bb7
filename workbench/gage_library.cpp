#include "workbench/gage_library.h"

#include <algorithm>

#include "workbench/file_locations.h"
#include "workbench/record_fields.h"
#include "workbench/record_file.h"
#include "workbench/study_files.h"

namespace workbench {

LibraryFiles activeLibrary(const StudySession& session) {
  const auto& p = session.program;
  if (session.libraryInUse > kOwnLibrary) {
    const ReadLibrary& other = p.readLibraries.at(static_cast<std::size_t>(session.libraryInUse - 1));
    return {other.library, other.prefix, false, &other.header, &other.counts};
  }
  return {p.libraryName, p.filePrefix, p.libraryKeepsGageMark, &p.studyHeader, &p.studyTemplate.counts};
}

int heldCount(const StudySession& session, StudyText text) {
  for (const CountRule& c : *activeLibrary(session).counts)
    if (c.text == text) return clampInt(session.workspace.count(text), 0, c.maximum);
  return 0;
}

std::string studyIndexName(const std::string& prefix, int gage) {
  return prefix + std::to_string(gage) + ".IDX";
}

std::string studyDataName(const std::string& prefix, int gage, int study) {
  return prefix + std::to_string(gage) + "." + std::to_string(study);
}

std::vector<std::string> readLibrary(StudySession& session, int readLocation) {
  RecordFile library(session, activeLibrary(session).library, kGageRecordLength, location::kLibraryOpen);
  // Records past the last gage a library can hold are never used: a
  // library of any length is read in bounded memory.
  const long n = std::min<long>(library.records(location::kLibraryLength), kMaxGages);
  std::vector<std::string> records;
  records.reserve(static_cast<std::size_t>(n));
  for (long r = 1; r <= n; ++r) records.push_back(library.read(r, readLocation));
  return records;
}

std::vector<GageListEntry> gageSelectionList(const std::vector<std::string>& records) {
  std::vector<GageListEntry> list;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string r = rawField(records[i], 0, kGageRecordLength);
    if (r[0] != kGageInUse) continue;
    list.push_back({r.substr(1, kGageNumberWidth), r.substr(16, kGageNameWidth), static_cast<int>(i) + 1});
  }
  std::stable_sort(list.begin(), list.end(), [](const GageListEntry& a, const GageListEntry& b) {
    return a.numberField < b.numberField;  // char_traits<char> compares as unsigned bytes
  });
  return list;
}

int firstFreeRecord(const std::vector<std::string>& records) {
  for (std::size_t i = 0; i < records.size(); ++i)
    if (!records[i].empty() && records[i][0] == kGageDeleted) return static_cast<int>(i) + 1;
  return static_cast<int>(records.size()) + 1;
}

void holdGageRecord(StudySession& session, std::string_view bytes) {
  Workspace& w = session.workspace;
  w.heldLibrary = activeLibrary(session).library;
  w.heldGageRecord = rawField(bytes, 0, kGageRecordLength);
}

bool gageRecordUnchanged(StudySession& session) {
  const Workspace& w = session.workspace;
  if (w.heldGageRecord.empty()) return true;
  const LibraryFiles files = activeLibrary(session);
  if (w.heldLibrary != files.library || w.gageRecordNumber < 1) return false;
  RecordFile library(session, files.library, kGageRecordLength, location::kLibraryOpen);
  if (w.gageRecordNumber > library.records(location::kLibraryLength)) return false;
  return library.read(w.gageRecordNumber, location::kLibraryReadGage) == w.heldGageRecord;
}

bool gageInUse(StudySession& session, int record) {
  if (record < 1) return false;
  if (!session.files().exists(session.dataFile(activeLibrary(session).library))) return false;
  RecordFile library(session, activeLibrary(session).library, kGageRecordLength, location::kLibraryOpen);
  if (record > library.records(location::kLibraryLength)) return false;
  return library.read(record, location::kLibraryReadGage)[0] == kGageInUse;
}

void retrieveGage(StudySession& session, int record, bool withLastStudy) {
  const LibraryFiles files = activeLibrary(session);
  std::string bytes;
  {
    RecordFile library(session, files.library, kGageRecordLength, location::kLibraryOpen);
    bytes = library.read(record, location::kLibraryReadGage);
  }
  holdGageRecord(session, bytes);
  const GageRecord gage = splitGageRecord(bytes, files.keepsGageMark);
  Workspace& w = session.workspace;
  w.gageRecordNumber = record;
  w.gageStatus = kGageEdit;
  w.unsavedGage = true;
  w.gageNumber = gage.number;
  w.gageName = gage.name;
  w.gageType = gage.type;
  session.method.takeGageMark(session, gage.mark);
  if (!withLastStudy) return;
  forgetStudy(session);
  const StudyIndexHeader header = loadDirectoryHeader(session);
  if (header.lastStudy > 0) retrieveStudy(session, header.lastStudy);
}

}  // namespace workbench
