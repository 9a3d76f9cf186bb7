// Screen 1, GAGE DETAIL (F1), the gage retrieve with its selection list (F4)
// and the gage save (F5).

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/paged_list.h"
#include "workbench/prompts.h"
#include "workbench/record_file.h"
#include "workbench/save_lock.h"
#include "workbench/screen_frame.h"
#include "workbench/study_detail.h"
#include "workbench/study_files.h"

namespace workbench {

namespace {

using console::extendedCode;
namespace key = console::key;

struct GageField {
  int row;
  int width;
  std::string Workspace::*text;
  const char* label;
};

const GageField kGageFields[] = {
    {4, 15, &Workspace::gageNumber, "Gage Number:"},
    {6, 15, &Workspace::gageName, "Gage Name:"},
    {8, 20, &Workspace::gageType, "Gage Type:"},
};
constexpr int kGageFieldCount = 3;

void drawGageDetail(StudySession& session) {
  screenFrame(session, 1, FrameMode::Fields, session.workspace.gageStatus);
  auto& s = session.screen();
  if (session.workspace.gageStatus == kGageEdit) s.printAt(20, 56, "<F1> Template");
  for (const GageField& f : kGageFields) {
    s.printAt(f.row, 2, f.label);
    s.printAt(f.row, 25, padToWidth(session.workspace.*f.text, f.width));
  }
}

void invalidGageNotice(StudySession& session) {
  auto& s = session.screen();
  s.printAt(18, 3, "Invalid Data in Gage Detail Information.");
  s.printAt(19, 3, "Correct Before File Save or Reports. ");
  s.printAt(20, 3, "<F10> to Continue");
  while (!console::isExtendedKey(getKey(session.con()), key::kF10)) {
  }
}

}  // namespace

void gageDetail(StudySession& session) {
  session.screenNumber = 1;
  session.mode = FrameMode::Fields;
  int field = 1;
  drawGageDetail(session);
  for (;;) {
    const GageField& f = kGageFields[field - 1];
    std::string& text = session.workspace.*f.text;
    const FieldResult r =
        fieldEditor(session.con(), f.row, 25, text, f.width, exit_keys::kFieldMoves, FieldType::Character);
    text = r.text;
    if (console::isEsc(r.key)) break;
    const char code = extendedCode(r.key);
    if (console::isEnter(r.key) || code == key::kCtrlRight || code == key::kDown) {
      if (field < kGageFieldCount) ++field;
    } else if (code == key::kCtrlLeft || code == key::kUp) {
      if (field > 1) --field;
    }
  }
  session.colours.normal(session.screen());
  session.screen().clear();
}

void gageRetrieve(StudySession& session) {
  Workspace& w = session.workspace;
  const int remembered = w.gageRecordNumber;
  session.mode = FrameMode::Selection;
  const std::vector<GageListEntry> list = gageSelectionList(readLibrary(session, location::kLibraryReadList));
  screenFrame(session, 1, session.mode, kGageNew);
  statusWord(session.con(), session.colours, Status::Retrieve);
  auto& s = session.screen();
  s.printAt(4, 2, "Item #");
  s.printAt(4, 10, "Gage No");
  s.printAt(4, 34, "Gage Name");
  const int item = pagedSelection(session, static_cast<int>(list.size()), selectionRow(session, 1), [&](int row, int i) {
    const GageListEntry& e = list[static_cast<std::size_t>(i - 1)];
    s.printAt(row, 2, itemNumberText(i));
    s.printAt(row, 10, e.numberField);
    s.printAt(row, 34, e.nameField);
  });
  if (item > 0) {
    if (!w.unsavedGage || confirm(session.con(), session.colours, 18, 4, Warning::DataNotSaved))
      retrieveGage(session, list[static_cast<std::size_t>(item - 1)].record, true);
    else
      w.gageRecordNumber = remembered;
  }
  session.mode = FrameMode::Fields;
}

namespace {

GageRecord gageInMemory(StudySession& session, const LibraryFiles& files) {
  const Workspace& w = session.workspace;
  GageRecord gage{kGageInUse, w.gageNumber, w.gageName, w.gageType, std::nullopt};
  if (files.keepsGageMark) gage.mark = session.method.gageMarkToSave(session);
  return gage;
}

void writeGageRecord(StudySession& session, const LibraryFiles& files, const GageRecord& gage, int record,
                     int writeLocation) {
  const std::string bytes = composeGageRecord(gage);
  {
    RecordFile library(session, files.library, kGageRecordLength, location::kLibraryOpen);
    library.write(record, bytes, writeLocation);
    library.close(location::kLibraryClose);
  }
  holdGageRecord(session, bytes);
  session.workspace.gageStatus = kGageEdit;
  session.workspace.unsavedGage = false;
}

}  // namespace

GageSaveOutcome writeGage(StudySession& session) {
  const SaveLock lock(session);
  const LibraryFiles files = activeLibrary(session);
  const int record = session.workspace.gageRecordNumber;
  if (record > kMaxGages) return GageSaveOutcome::LibraryFull;
  if (!gageRecordUnchanged(session)) return GageSaveOutcome::GageChanged;
  writeGageRecord(session, files, gageInMemory(session, files), record, location::kLibraryWriteGage);
  return GageSaveOutcome::Saved;
}

int takeNewGageRecord(StudySession& session) {
  const SaveLock lock(session);
  session.libraryInUse = kOwnLibrary;
  Workspace& w = session.workspace;
  const int record = firstFreeRecord(readLibrary(session, location::kLibraryReadFree));
  if (record > kMaxGages) return 0;
  w.gageRecordNumber = record;
  // Nothing of another gage is held for the new one.
  w.heldGageRecord.clear();
  w.heldStudyEntry.clear();
  removeGageFiles(session, activeLibrary(session).prefix, record, location::kRemoveLeftover);
  return record;
}

GageRecord gageRecordInMemory(StudySession& session) { return gageInMemory(session, activeLibrary(session)); }

void writeNewGageRecord(StudySession& session, const GageRecord& gage, int libraryWriteLocation) {
  const SaveLock lock(session);
  writeGageRecord(session, activeLibrary(session), gage, session.workspace.gageRecordNumber, libraryWriteLocation);
}

bool saveNewGageWithStudy(StudySession& session, const std::function<void()>& firstStudy, int libraryWriteLocation) {
  session.libraryInUse = kOwnLibrary;
  statusWord(session.con(), session.colours, Status::SaveGage);
  const SaveLock lock(session);
  const int record = takeNewGageRecord(session);
  if (record == 0) {
    int which = 1;
    directoryFullNotice(session.con(), which);
    return false;
  }
  const GageRecord gage = gageRecordInMemory(session);
  bool saved = false;
  try {
    firstStudy();
    saved = saveStudy(session);
  } catch (...) {
    discardNewGageFiles(session, record);
    throw;
  }
  if (!saved) {
    discardNewGageFiles(session, record);
    return false;
  }
  writeNewGageRecord(session, gage, libraryWriteLocation);
  return true;
}

void gageSave(StudySession& session) {
  Workspace& w = session.workspace;
  if (w.gageNumber.find_first_not_of(' ') == std::string::npos) {
    invalidGageNotice(session);
    return;
  }
  if (w.gageStatus != kGageEdit) {
    saveNewGageWithStudy(
        session,
        [&] {
          clearStudyPart(session);
          firstStudyDefaults(session);
        },
        location::kLibraryWriteGage);
    return;
  }
  statusWord(session.con(), session.colours, Status::SaveGage);
  switch (writeGage(session)) {
    case GageSaveOutcome::LibraryFull: {
      int which = 1;
      directoryFullNotice(session.con(), which);
      break;
    }
    case GageSaveOutcome::GageChanged: gageChangedNotice(session.con(), session.colours); break;
    case GageSaveOutcome::Saved: break;
  }
}

}  // namespace workbench
