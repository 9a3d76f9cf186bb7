#pragma once
// The GageLibraryFile of a study program and the file names of a gage's
// studies: which library and prefix are in use, reading the whole library,
// the selection list of the gage retrieve, the first free record of a new
// gage, and loading a gage into the Workspace.

#include <string>
#include <vector>

#include "workbench/gage_record.h"
#include "workbench/study_header_record.h"
#include "workbench/study_session.h"

namespace workbench {

// The library, file prefix and study header layout in use: the program's
// own, or while an option menu key reads another program's library that
// library's prefix, header layout and counts.
struct LibraryFiles {
  std::string library;
  std::string prefix;
  bool keepsGageMark = false;  // offset 51 is the method's gage mark
  const StudyHeaderLayout* header = nullptr;
  const std::vector<CountRule>* counts = nullptr;  // the counts the header holds
};
LibraryFiles activeLibrary(const StudySession& session);

// A count of the study in memory held to 0 .. the maximum of its rule among
// the counts in use, which is the room the method's table has for it; 0 for
// a text that is none of those counts.
int heldCount(const StudySession& session, StudyText text);

// prefix + n + ".IDX" and prefix + n + "." + s.
std::string studyIndexName(const std::string& prefix, int gage);
std::string studyDataName(const std::string& prefix, int gage, int study);

// Every record of the library up to the last a library holds (kMaxGages),
// 75 bytes each; an empty or missing library has none (and a missing one is
// created, as every open does).
std::vector<std::string> readLibrary(StudySession& session, int readLocation);

struct GageListEntry {
  std::string numberField;  // the 15 characters of the gage number, blanks kept
  std::string nameField;
  int record = 0;
};
// The gages in use ("A"), sorted by their blank-padded gage number in
// character-code order; equal numbers stay in record order.
std::vector<GageListEntry> gageSelectionList(const std::vector<std::string>& records);

// The record a new gage takes: the first deleted ("D") record, or the one
// after the last.
int firstFreeRecord(const std::vector<std::string>& records);

// Retrieve gage r: its record into the Workspace (EDIT, UnsavedGageFlag
// set) and, with withLastStudy, the last study of its directory. The study
// part is cleared first, so no study of another gage stays in memory.
void retrieveGage(StudySession& session, int record, bool withLastStudy);

// The library record of the gage in memory as last read or written there
// (`bytes` as the record reads back: cut or padded with blanks), kept to
// check against before the next save by its record number.
void holdGageRecord(StudySession& session, std::string_view bytes);
// Whether the library still holds at the gage's record what this program
// last read or wrote there; true when nothing is held (a gage not yet
// saved). Read under the save lock by every save of an existing gage.
bool gageRecordUnchanged(StudySession& session);

// Whether record r of the library is a gage in use.
bool gageInUse(StudySession& session, int record);

}  // namespace workbench
