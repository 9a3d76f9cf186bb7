#pragma once
// The gage and study operations the OptionMenu calls: gage detail, retrieve
// and save; the studies screen; delete gage; clear memory and the Workspace
// clear.

#include <functional>
#include <string>
#include <string_view>

#include "workbench/study_session.h"

namespace workbench {

void gageDetail(StudySession& session);    // F1
void gageRetrieve(StudySession& session);  // F4
void gageSave(StudySession& session);      // F5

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
// Workspace; without asking. A gage already marked deleted is left alone.
void removeGageWithFiles(StudySession& session);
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
