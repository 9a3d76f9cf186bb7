#pragma once
// The study directory and study files of the gage in memory: reading the
// directory, retrieving, saving and deleting a study, and the parts of the
// Workspace they set. The screens that call them are in study_detail.cpp.
//
// Damaged files are read conservatively: a directory header counts at most
// 999 studies, a study is in the directory only when its entry carries its
// own number, a chain walk stops at its first bad link, counts out of range
// or not numbers are held to the program's accepted range, and a study the
// header names but the directory does not hold is not loaded.

#include "workbench/study_index.h"
#include "workbench/study_session.h"

namespace workbench {

// The header of the gage's StudyIndexFile; 0 and 0 for a file without
// records (a missing file is not created by reading it).
StudyIndexHeader readDirectoryHeader(StudySession& session);
// The same, and the study position becomes the last study; the number of
// studies is kept for the delete gage screen.
StudyIndexHeader loadDirectoryHeader(StudySession& session);
// Every entry of the gage's StudyIndexFile (study s at index s - 1), at most 999.
IndexEntries readDirectoryEntries(StudySession& session);

// Empties the method's measurements at the largest counts the library in use
// takes, whatever counts are in memory, and leaves the counts as they were:
// nothing of a study read before stays in a cell beyond the counts of the
// next, to come back when its counts are raised. Every retrieve starts from
// here, and so does every clear of the study in memory.
void emptyMeasurements(StudySession& session);

// Study texts empty, study date today, study number 0, study not loaded.
void clearStudyPart(StudySession& session);
// The same, and the measurements emptied with the data-loaded flag clear:
// no study of any kind is left in memory.
void forgetStudy(StudySession& session);

// Retrieve study s with its data. Returns false (and leaves no study in
// memory) when s is not a study of the directory.
bool retrieveStudy(StudySession& session, int study);

// The counts of the template texts against the program's ranges, by value.
bool countsInRange(const StudySession& session);
// Why a study save refuses the texts in memory: the rule of the first count
// out of its range, else the method's rule when it refuses its own texts;
// empty when they may be saved or the refused field names no rule.
std::string refusedStudyRule(const StudySession& session);

// A first study's texts: the counts' first-study defaults, then the
// method's own first-study texts.
void firstStudyDefaults(StudySession& session);

// The file steps below hold the save lock and write nothing when the gage's
// library record or the study's entry no longer hold what this program
// last read or wrote there (GageChanged: another program changed them).
enum class StudySaveOutcome { Saved, DirectoryFull, GageChanged };

// Saves the measurements: data records 1 to the method's dataRecordCount
// (file records 2 onward) of the study in memory, each composed by the
// method over what the file holds there; records beyond them are neither
// written nor removed, and the header record is not written. Sets the
// data-loaded flag.
StudySaveOutcome writeStudyData(StudySession& session);
// The same on the screen: "SAVE STUDY  " while it works and "EDIT DATA   "
// when done, or the GageChangedNotice.
void saveStudyData(StudySession& session);

enum class StudyWrite { Template, WithMeasurements };
// Writes the study in memory (the counts checked before): an existing study
// rewrites its entry and header record, a new one takes the next study
// number, in a file made anew, with its measurements too when asked (then
// the new study is whole before the directory names it).
StudySaveOutcome writeStudy(StudySession& session, StudyWrite what = StudyWrite::Template);

// Deletes the study in memory from the directory and removes its file;
// GageRemoved when it was the gage's only study and the gage was removed
// with it.
enum class StudyDeleteOutcome { Deleted, GageRemoved, GageChanged };
StudyDeleteOutcome deleteStudyFiles(StudySession& session);

}  // namespace workbench
