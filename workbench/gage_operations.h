#pragma once
// The gage and study operations the OptionMenu calls: gage detail, retrieve
// and save; the studies screen; delete gage; clear memory and the Workspace
// clear.

#include <functional>
#include <string>
#include <string_view>

#include "workbench/gage_record.h"
#include "workbench/study_session.h"

namespace workbench {

void gageDetail(StudySession& session);    // F1
void gageRetrieve(StudySession& session);  // F4
void gageSave(StudySession& session);      // F5

// The file steps of the gage saves, without screen prompts; each holds the
// save lock. GageChanged: the library record no longer holds what this
// program last read or wrote there, and nothing was written.
enum class GageSaveOutcome { Saved, LibraryFull, GageChanged };
// The gage in memory at its record (an existing gage: gageStatus EDIT).
GageSaveOutcome writeGage(StudySession& session);
// The record a new gage of the program's own library takes, held with the
// save lock the caller holds until its library record is written: the
// first free record, the files a save cut short left there removed, the
// Workspace's gage record set to it. 0 when the library is full.
int takeNewGageRecord(StudySession& session);
// The library record of the gage in memory (its mark the method's).
GageRecord gageRecordInMemory(StudySession& session);
// That record written at the gage's record: the last step of a new gage's
// save, after its first study.
void writeNewGageRecord(StudySession& session, const GageRecord& gage, int libraryWriteLocation);
// Removes, without asking and without the ErrorTrap, what a new gage's save
// cut short before its library record made at that record.
void discardNewGageFiles(StudySession& session, int record);

// Saves the gage in memory as a new gage with its first study, in the
// program's own library. The save holds the save lock from the choice of
// the record on: the first free record of the library (when there is none,
// the DirectoryFullNotice and false, nothing saved); the files a save cut
// short left at that record removed; firstStudy, which puts the study's
// texts and measurements into memory; the study's directory and file; and
// last the library record that names them (at libraryWriteLocation), so a
// save cut short leaves only files at a record that is still free. False
// when the study could not be saved: the library record is then not
// written. On success the gage is in EDIT.
bool saveNewGageWithStudy(StudySession& session, const std::function<void()>& firstStudy, int libraryWriteLocation);
void deleteGage(StudySession& session);    // F6
void studies(StudySession& session);       // F7
void clearMemory(StudySession& session);   // F9: asks first
// Empties the Workspace without asking; UnsavedGageFlag and the counts stay.
void clearWorkspace(StudySession& session);
// Start-up after a results transfer: the gage and study named by the
// HandOffValues come back into the Workspace.
void resumeAfterTransfer(StudySession& session);

// Marks the gage in memory deleted in the library and removes its files
// (prefix + n + "." + extension in the data directory), then clears the
// Workspace; without asking. A gage already marked deleted is left alone;
// one whose record another program changed is left alone with the
// GageChangedNotice.
GageSaveOutcome removeGageWithFiles(StudySession& session);
// Removes every file of gage n (prefix + n + "." + any extension) from the
// data directory: how many there were, and the names of those that could
// not be removed. With a trap location, a file that cannot be removed goes
// to the ErrorTrap there instead (and is retried after F10).
struct GageFilesRemoved {
  int matched = 0;
  std::string failed;  // " NAME" for each file left behind
};
GageFilesRemoved removeGageFiles(StudySession& session, const std::string& prefix, int gage,
                                 int trapLocation);
// Whether a directory entry is a file of gage n: prefix, n, "." and an
// extension of one to three characters, letters in either case.
bool isGageFileName(std::string_view name, std::string_view prefix, int gage);

}  // namespace workbench
