#include "workbench/study_files.h"

#include <algorithm>

#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/record_file.h"
#include "workbench/save_lock.h"
#include "workbench/study_header_record.h"

namespace workbench {

namespace {

std::string indexName(const StudySession& session) {
  return studyIndexName(activeLibrary(session).prefix, session.workspace.gageRecordNumber);
}

std::string dataName(const StudySession& session, int study) {
  return studyDataName(activeLibrary(session).prefix, session.workspace.gageRecordNumber, study);
}

bool dataFileExists(StudySession& session, const std::string& name) {
  return session.files().exists(session.dataFile(name));
}

// The counts from their texts, held to the accepted ranges.
void setCountsFromTexts(StudySession& session) {
  Workspace& w = session.workspace;
  for (const CountRule& c : *activeLibrary(session).counts)
    w.setCount(c.text, clampInt(countOfText(w.text(c.text)), c.minimum, c.maximum));
}

// Entry s of an open index, or a blank entry past its end.
StudyIndexEntry readEntry(RecordFile& index, long records, int s) {
  if (s < 1 || s + 1 > records) return {};
  return splitIndexEntry(index.read(s + 1, location::kIndexReadEntry));
}

bool live(const StudyIndexEntry& e, int s) { return s >= 1 && e.studyNumber == s; }

// An entry as the study in memory holds it: without the links, which are
// the chain's and change as other studies are added or deleted.
std::string entryWithoutLinks(StudyIndexEntry e) {
  e.previous = 0;
  e.next = 0;
  return composeIndexEntry(e);
}

// Whether the gage's record and the study's entry (when the study in memory
// was read or written) still hold what this program last saw there: the
// check of every save by record or study number, under the save lock.
bool studyUnchanged(StudySession& session, RecordFile& index, long records) {
  const Workspace& w = session.workspace;
  if (!gageRecordUnchanged(session)) return false;
  if (w.heldStudyEntry.empty() || !w.studyLoaded || w.studyNumber < 1) return true;
  return entryWithoutLinks(readEntry(index, records, w.studyNumber)) == w.heldStudyEntry;
}

// The data records 1 to the method's dataRecordCount of the study in memory,
// each composed by the method over what the file holds there (`records`
// records, none for a file made anew).
std::string composeDataRecords(StudySession& session, RecordFile& file, long records) {
  const int count = session.method.dataRecordCount(session);
  std::string data;
  for (int k = 1; k <= count; ++k) {
    const long n = k + 1;
    std::string record = n <= records ? file.read(n, location::kDataReadRecordForSave)
                                      : std::string(kStudyRecordLength, '\0');
    session.method.composeDataRecord(session, k, record);
    record.resize(kStudyRecordLength, '\0');
    data += record;
  }
  return data;
}

// Every entry of an open index (study s at index s - 1), at most 999.
IndexEntries readEntries(RecordFile& index, long records) {
  IndexEntries entries;
  const long last = std::min<long>(records - 1, kMaxStudyNumber);
  for (long s = 1; s <= last; ++s) entries.push_back(splitIndexEntry(index.read(s + 1, location::kIndexReadEntries)));
  return entries;
}

// The last record of the index holds what a new study's save cut short
// after its entry leaves: a study in the directory that nothing leads to
// yet, behind the chain's last study `chainEnd`, whose next link is still
// 0, with no measurements in its file. The next new study
// takes its number again, so the save done again writes what an
// undisturbed save writes.
bool unfinishedNewStudy(StudySession& session, const IndexEntries& entries, int chainEnd) {
  const int s = static_cast<int>(entries.size());
  if (chainEnd == 0 || s == chainEnd || !liveStudy(entries, s)) return false;
  const StudyIndexEntry& e = entries.back();
  if (e.previous != chainEnd || e.next != 0 || entries[static_cast<std::size_t>(chainEnd - 1)].next != 0)
    return false;
  const std::string name = dataName(session, s);
  if (!dataFileExists(session, name)) return true;
  RecordFile file(session, name, kStudyRecordLength, location::kDataOpen);
  return file.records(location::kDataLength) <= 1;
}

}  // namespace

StudyIndexHeader readDirectoryHeader(StudySession& session) {
  const std::string name = indexName(session);
  if (!dataFileExists(session, name)) return {};
  RecordFile index(session, name, kIndexRecordLength, location::kIndexOpen);
  const long records = index.records(location::kIndexLength);
  if (records < 1) return {};
  const StudyIndexHeader header = splitIndexHeader(index.read(1, location::kIndexReadHeader));
  // The study list walks the chain from its first study; a header that
  // disagrees with it (damaged, or left behind by a deletion cut short after
  // the study was unchained) is read as the chain says, so that the study
  // retrieved with the gage is the last one listed. The next save of the
  // directory writes the header anew.
  const std::vector<int> chain = studyChain(readEntries(index, records), kMaxStudyNumber);
  if (chain.empty()) return header;
  return {static_cast<int>(chain.size()), chain.back()};
}

StudyIndexHeader loadDirectoryHeader(StudySession& session) {
  const StudyIndexHeader header = readDirectoryHeader(session);
  session.workspace.studyPosition = header.lastStudy;
  session.workspace.indexStudies = header.studies;
  return header;
}

IndexEntries readDirectoryEntries(StudySession& session) {
  const std::string name = indexName(session);
  if (!dataFileExists(session, name)) return {};
  RecordFile index(session, name, kIndexRecordLength, location::kIndexOpen);
  return readEntries(index, index.records(location::kIndexLength));
}

void emptyMeasurements(StudySession& session) {
  Workspace& w = session.workspace;
  const auto counts = w.counts;
  for (const CountRule& c : *activeLibrary(session).counts) w.setCount(c.text, c.maximum);
  session.method.clearMeasurements(session);
  w.counts = counts;
}

void clearStudyPart(StudySession& session) {
  Workspace& w = session.workspace;
  for (auto& t : w.studyTexts) t.clear();
  w.studyNumberText.clear();
  w.studyDate = session.con().today();
  w.studyNumber = 0;
  w.studyPosition = 0;
  w.studyLoaded = false;
  w.heldStudyEntry.clear();
}

void forgetStudy(StudySession& session) {
  clearStudyPart(session);
  emptyMeasurements(session);
  session.workspace.dataLoaded = false;
}

bool retrieveStudy(StudySession& session, int study) {
  Workspace& w = session.workspace;
  StudyIndexEntry entry;
  {
    const std::string name = indexName(session);
    if (dataFileExists(session, name)) {
      RecordFile index(session, name, kIndexRecordLength, location::kIndexOpen);
      entry = readEntry(index, index.records(location::kIndexLength), study);
    }
  }
  if (!live(entry, study)) {
    forgetStudy(session);
    return false;
  }
  // Every retrieve starts from empty measurements; the study's records are
  // then split into them.
  emptyMeasurements(session);
  for (auto& t : w.studyTexts) t.clear();
  w.studyDate = entry.date;
  w.text(StudyText::PartNumber) = entry.partNumber;
  w.text(StudyText::Characteristic) = entry.characteristic;
  w.studyNumber = entry.studyNumber;
  w.studyNumberText = std::to_string(entry.studyNumber);
  w.studyPosition = entry.studyNumber;
  w.studyLoaded = true;
  w.heldStudyEntry = entryWithoutLinks(entry);

  const std::string name = dataName(session, study);
  long dataRecords = 0;
  std::vector<std::string> data;
  if (dataFileExists(session, name)) {
    RecordFile file(session, name, kStudyRecordLength, location::kDataOpen);
    const long records = file.records(location::kDataLength);
    if (records >= 1) {
      splitStudyHeader(*activeLibrary(session).header, file.read(1, location::kDataReadHeader),
                       [&](StudyText t, std::string text) { w.text(t) = std::move(text); });
    }
    setCountsFromTexts(session);
    dataRecords = records - 1;
    const int wanted = dataRecords > 0 ? session.method.dataRecordCount(session) : 0;
    for (int k = 1; k <= wanted; ++k)
      data.push_back(k <= dataRecords ? file.read(k + 1, location::kDataReadRecord)
                                      : std::string(kStudyRecordLength, ' '));
  } else {
    setCountsFromTexts(session);
  }
  for (std::size_t k = 0; k < data.size(); ++k)
    session.method.splitDataRecord(session, static_cast<int>(k) + 1, data[k]);
  w.dataLoaded = !data.empty();
  return true;
}

StudySaveOutcome writeStudyData(StudySession& session) {
  Workspace& w = session.workspace;
  const SaveLock lock(session);
  {
    RecordFile index(session, indexName(session), kIndexRecordLength, location::kIndexOpen);
    const bool unchanged = studyUnchanged(session, index, index.records(location::kIndexLength));
    index.close(location::kIndexClose);
    if (!unchanged) return StudySaveOutcome::GageChanged;
  }
  RecordFile file(session, dataName(session, w.studyNumber), kStudyRecordLength, location::kDataOpen);
  // Every data record in one write: a save cut short leaves the study's
  // measurements as they were or all of them saved, never a part of them.
  const std::string data = composeDataRecords(session, file, file.records(location::kDataLength));
  if (!data.empty()) file.writeRecords(2, data, location::kDataWriteRecord);
  file.close(location::kDataClose);
  w.dataLoaded = true;
  return StudySaveOutcome::Saved;
}

void saveStudyData(StudySession& session) {
  statusWord(session.con(), session.colours, Status::SaveStudy);
  if (writeStudyData(session) == StudySaveOutcome::GageChanged) {
    gageChangedNotice(session.con(), session.colours);
    return;
  }
  statusWord(session.con(), session.colours, Status::EditData);
}

namespace {

bool countInRange(const StudySession& session, const CountRule& c) {
  const double v = valueOf(session.workspace.text(c.text));
  return v >= c.minimum && v <= c.maximum;
}

}  // namespace

bool countsInRange(const StudySession& session) {
  for (const CountRule& c : session.program.studyTemplate.counts)
    if (!countInRange(session, c)) return false;
  return true;
}

std::string refusedStudyRule(const StudySession& session) {
  for (const CountRule& c : session.program.studyTemplate.counts)
    if (!countInRange(session, c)) return countRuleText(c);
  if (!session.method.studyTextsValid(session)) return session.method.studyTextsRule(session);
  return {};
}

void firstStudyDefaults(StudySession& session) {
  for (const CountRule& c : session.program.studyTemplate.counts) session.workspace.text(c.text) = c.firstStudyDefault;
  session.method.firstStudyTexts(session);
}

StudySaveOutcome writeStudy(StudySession& session, StudyWrite what) {
  const SaveLock lock(session);
  Workspace& w = session.workspace;
  RecordFile index(session, indexName(session), kIndexRecordLength, location::kIndexOpen);
  const long records = index.records(location::kIndexLength);
  if (!studyUnchanged(session, index, records)) {
    index.close(location::kIndexClose);
    return StudySaveOutcome::GageChanged;
  }
  StudyIndexEntry entry;
  int study = 0;
  if (w.studyLoaded && w.studyNumber > 0) {
    entry = readEntry(index, records, w.studyNumber);
    // A study no longer in the directory is saved as a new one.
    if (live(entry, w.studyNumber)) study = w.studyNumber;
  }
  const bool created = study == 0;
  int previous = 0;
  StudyIndexEntry last;
  StudyIndexHeader updated;
  if (created) {
    // The new study goes behind the end of the chain as the study list walks
    // it from the first study. A damaged header may name another study as
    // the last, or count more or fewer studies than the chain holds: it is
    // written anew from the chain, so that header and list agree again.
    const IndexEntries entries = readEntries(index, records);
    const std::vector<int> chain = studyChain(entries, kMaxStudyNumber);
    previous = chain.empty() ? 0 : chain.back();
    long number = std::max<long>(records, 1);
    if (records - 1 == static_cast<long>(entries.size()) && unfinishedNewStudy(session, entries, previous))
      number = records - 1;
    if (number > kMaxStudyNumber) {
      index.close(location::kIndexClose);
      return StudySaveOutcome::DirectoryFull;
    }
    study = static_cast<int>(number);
    last = readEntry(index, records, previous);
    entry = StudyIndexEntry{study, previous, 0, "", "", ""};
    updated = StudyIndexHeader{std::min(static_cast<int>(chain.size()) + 1, kMaxStudyNumber), study};
  }
  entry.date = w.studyDate;
  entry.partNumber = w.text(StudyText::PartNumber);
  entry.characteristic = w.text(StudyText::Characteristic);

  // The study file is whole before the directory names it: a new study's
  // file is made anew (a file left at its number by a save cut short is
  // never taken over with what it holds) with its header record and, when
  // asked, its measurements in one write. Then the link from the chain's
  // last study, then the new study's entry, then the header. Cut short
  // before the entry, the chain ends at a link to no study and the list is
  // as it was; between entry and header, the header counts one study fewer
  // than the list shows and names the one before it last (the programs read
  // the header from the chain); no study of the directory is ever off the
  // chain, and the header never counts a study the chain does not reach.
  const std::string name = dataName(session, study);
  bool entryWritten = false;
  try {
    if (created && dataFileExists(session, name))
      session.runStep(location::kDataRemove, name, [&] { session.files().remove(session.dataFile(name)); });
    RecordFile file(session, name, kStudyRecordLength, location::kDataOpen);
    const long dataRecords = created ? 0 : file.records(location::kDataLength);
    const std::string before = dataRecords >= 1 ? file.read(1, location::kDataReadHeaderForSave) : "";
    std::string header = composeStudyHeader(
        *activeLibrary(session).header, [&](StudyText t) { return w.text(t); }, before);
    if (created && what == StudyWrite::WithMeasurements) {
      setCountsFromTexts(session);  // the counts the method's data records follow
      header.resize(kStudyRecordLength, ' ');
      file.writeRecords(1, header + composeDataRecords(session, file, 0), location::kDataWriteRecord);
    } else {
      file.write(1, header, location::kDataWriteHeader);
    }
    file.close(location::kDataClose);
    if (created && previous != 0) {
      last.next = study;
      index.write(previous + 1, composeIndexEntry(last), location::kIndexWriteLastEntry);
    }
    entryWritten = true;
    index.write(study + 1, composeIndexEntry(entry), location::kIndexWriteEntry);
  } catch (...) {
    // What a new study's save cut short before its entry made is nobody's:
    // its file goes (a full disk would leave it empty). An entry whose
    // write failed is read back first: what reached the disk keeps its file.
    if (created) {
      try {
        auto& files = session.files();
        bool entryThere = false;
        if (entryWritten) {
          const int h = files.open(session.dataFile(indexName(session)), kIndexRecordLength);
          entryThere = live(splitIndexEntry(files.readRecord(h, study + 1)), study);
          files.close(h);
        }
        if (!entryThere) files.remove(session.dataFile(name));
      } catch (...) {
        // Left for the next new study at this number, which makes it anew.
      }
    }
    throw;
  }
  if (created) {
    index.write(1, composeIndexHeader(updated), location::kIndexWriteHeaderNew);
    w.indexStudies = updated.studies;
  }
  index.close(location::kIndexClose);

  w.studyNumber = study;
  w.studyNumberText = std::to_string(study);
  setCountsFromTexts(session);
  w.studyLoaded = true;
  w.studyPosition = study;
  w.heldStudyEntry = entryWithoutLinks(entry);
  if (created && what == StudyWrite::WithMeasurements) w.dataLoaded = true;
  return StudySaveOutcome::Saved;
}

StudyDeleteOutcome deleteStudyFiles(StudySession& session) {
  const SaveLock lock(session);
  Workspace& w = session.workspace;
  const int s = w.studyNumber;
  w.gageRemoved = false;
  {
    RecordFile index(session, indexName(session), kIndexRecordLength, location::kIndexOpen);
    const long records = index.records(location::kIndexLength);
    if (!studyUnchanged(session, index, records)) {
      index.close(location::kIndexClose);
      return StudyDeleteOutcome::GageChanged;
    }
    StudyIndexHeader header =
        records >= 1 ? splitIndexHeader(index.read(1, location::kIndexReadHeader)) : StudyIndexHeader{};
    const StudyIndexEntry entry = readEntry(index, records, s);
    if (!live(entry, s)) {
      // The study in memory is not in the directory (any more): nothing to
      // unchain; the gage is read again as after a deletion.
      index.close(location::kIndexClose);
      retrieveGage(session, w.gageRecordNumber, true);
      return StudyDeleteOutcome::Deleted;
    }
    // Only links to studies of the directory are followed; a damaged link
    // is left alone rather than written through.
    const int p = entry.previous;
    const int x = entry.next;
    StudyIndexEntry before = readEntry(index, records, p);
    StudyIndexEntry after = readEntry(index, records, x);
    const bool hasBefore = live(before, p), hasAfter = live(after, x);
    std::vector<int> rest = studyChain(readEntries(index, records), kMaxStudyNumber);
    std::erase(rest, s);
    // The study alone in its chain: the gage goes with it, whatever the
    // header counts.
    if (rest.empty() && !hasBefore && !hasAfter) {
      index.close(location::kIndexClose);
      if (removeGageWithFiles(session) == GageSaveOutcome::GageChanged) return StudyDeleteOutcome::GageChanged;
      w.gageRemoved = true;
      return StudyDeleteOutcome::GageRemoved;
    }
    if (!hasAfter) header.lastStudy = hasBefore ? p : 0;
    header.studies = std::max(header.studies - 1, 1);  // a short count: other studies are still chained
    if (!rest.empty()) header = {static_cast<int>(rest.size()), rest.back()};
    // The header first, as the chain will stand without the study: a
    // deletion cut short before the study leaves the list leaves the header
    // one study short of it, never counting a study the list no longer
    // reaches. The last study of the chain is then marked deleted before
    // the link to it goes, so that no entry is left in the directory with
    // nothing leading to it (which a new study's save would take for its
    // own unfinished entry); a study inside the chain is marked once the
    // links pass it by.
    index.write(1, composeIndexHeader(header), location::kIndexWriteHeaderDelete);
    const std::string deleted = composeIndexEntry(deletedEntry(entry));
    if (!hasAfter) index.write(s + 1, deleted, location::kIndexWriteDeletedEntry);
    if (hasBefore) {
      before.next = hasAfter ? x : 0;
      index.write(p + 1, composeIndexEntry(before), location::kIndexWritePrevious);
    }
    if (hasAfter) {
      after.previous = hasBefore ? p : 0;
      index.write(x + 1, composeIndexEntry(after), location::kIndexWriteNext);
    }
    const std::string name = dataName(session, s);
    if (dataFileExists(session, name))
      session.runStep(location::kDataRemove, name, [&] { session.files().remove(session.dataFile(name)); });
    if (hasAfter) index.write(s + 1, deleted, location::kIndexWriteDeletedEntry);
    index.close(location::kIndexClose);
  }
  retrieveGage(session, w.gageRecordNumber, true);
  return StudyDeleteOutcome::Deleted;
}

}  // namespace workbench
