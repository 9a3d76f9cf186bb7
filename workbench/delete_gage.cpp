// Screen 4, DELETE GAGE INFORMATION & ALL ASSOCIATED DATA (F6), and the
// removal of a gage with all its files.

#include <string>
#include <vector>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/record_file.h"
#include "workbench/save_lock.h"
#include "workbench/screen_frame.h"

namespace workbench {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The directory the data files lie in, as a name to list.
std::string dataDirectory(const StudySession& session) {
  std::string dir = session.dataFile("");
  const bool root = dir == "\\" || (dir.size() == 3 && dir[1] == ':');
  if (!root && !dir.empty() && dir.back() == '\\') dir.pop_back();
  return dir;
}

}  // namespace

bool isGageFileName(std::string_view name, std::string_view prefix, int gage) {
  const std::string stem = std::string(prefix) + std::to_string(gage) + ".";
  if (name.size() <= stem.size() || name.size() > stem.size() + 3) return false;
  for (std::size_t i = 0; i < stem.size(); ++i)
    if (upper(name[i]) != upper(stem[i])) return false;
  for (char c : name.substr(stem.size()))
    if (c == '.' || c == '\\' || c == '/' || c == ' ' || c == ':') return false;
  return true;
}

GageFilesRemoved removeGageFiles(StudySession& session, const std::string& prefix, int gage,
                                 int trapLocation) {
  const std::string dir = dataDirectory(session);
  const std::vector<std::string> names =
      session.runStep(location::kRemoveListDirectory, dir, [&] { return session.files().list(dir); });
  GageFilesRemoved removed;
  for (const std::string& name : names) {
    if (!isGageFileName(name, prefix, gage)) continue;
    const std::string path = session.dataFile(name);
    if (session.files().isDirectory(path)) continue;
    ++removed.matched;
    if (trapLocation != 0) {
      session.runStep(trapLocation, name, [&] { session.files().remove(path); });
      continue;
    }
    try {
      session.files().remove(path);
    } catch (const console::DeviceFault&) {
      removed.failed += " " + name;
    }
  }
  return removed;
}

void discardNewGageFiles(StudySession& session, int record) {
  const std::string prefix = activeLibrary(session).prefix;
  try {
    for (const std::string& name : session.files().list(dataDirectory(session)))
      if (isGageFileName(name, prefix, record)) session.files().remove(session.dataFile(name));
  } catch (...) {
    // Left for the next new gage at this record, which removes them first.
  }
}

GageSaveOutcome removeGageWithFiles(StudySession& session) {
  const SaveLock lock(session);
  Workspace& w = session.workspace;
  const int n = w.gageRecordNumber;
  const LibraryFiles files = activeLibrary(session);
  if (n < 1) return GageSaveOutcome::Saved;
  if (!gageRecordUnchanged(session)) {
    gageChangedNotice(session.con(), session.colours);
    return GageSaveOutcome::GageChanged;
  }
  {
    RecordFile library(session, files.library, kGageRecordLength, location::kLibraryOpen);
    if (library.read(n, location::kLibraryReadForRemove)[0] == kGageDeleted) return GageSaveOutcome::Saved;
    library.write(n, deletedGageRecord(), location::kLibraryWriteDeleted);
    library.close(location::kLibraryClose);
  }
  session.runStep(location::kRemoveCloseAll, "", [&] { session.files().closeAll(); });
  auto& s = session.screen();
  s.printAt(17, 2, "Deleting all study data .....");
  const GageFilesRemoved removed = removeGageFiles(session, files.prefix, n, 0);
  const int matched = removed.matched;
  const std::string& failed = removed.failed;
  clearWorkspace(session);
  if (matched == 0) {
    s.printAt(18, 2, "No study files found for this gage.");
  } else if (!failed.empty()) {
    // The OptionMenu is drawn over this screen as soon as the delete
    // returns, so a file left behind is shown until the operator has seen it.
    s.printAt(18, 2, ("Could not remove:" + failed).substr(0, 78));
    s.printAt(19, 2, "Any Key to Continue...");
    getKey(session.con());
  }
  return GageSaveOutcome::Saved;
}

void deleteGage(StudySession& session) {
  Workspace& w = session.workspace;
  if (!inMemory(session, 14, {Needs::Gage})) return;
  session.screenNumber = 4;
  screenFrame(session, 4, FrameMode::Fields, w.gageStatus);
  auto& s = session.screen();
  s.printAt(4, 2, "Gage Number:");
  s.printAt(4, 25, w.gageNumber);
  s.printAt(6, 2, "Gage Name:");
  s.printAt(6, 25, w.gageName);
  s.printAt(8, 2, "Gage Type:");
  s.printAt(8, 25, w.gageType);
  s.printAt(10, 2, "Number of Studies Contained:");
  s.printAt(10, 35, " " + std::to_string(w.indexStudies));
  for (;;) {
    const console::KeyValue k = getKey(session.con());
    if (console::isEsc(k)) return;
    if (console::isExtendedKey(k, console::key::kF1)) {
      removeGageWithFiles(session);
      return;
    }
  }
}

}  // namespace workbench
