#include "mainmenu/data_storage_setup.h"

#include <string>

#include "console/device_fault.h"
#include "console/keys.h"
#include "mainmenu/main_menu.h"
#include "workbench/configuration.h"
#include "workbench/directory_probe.h"
#include "workbench/field_editor.h"

namespace mainmenu {

namespace {

constexpr int kFieldRow = 12;
constexpr int kFieldColumn = 31;
constexpr int kFieldWidth = 30;
// Rows 12 to 14 from column 20 to 77: the part of the main menu screen the
// setup writes on and blanks when it ends.
constexpr int kAreaColumn = 20;
constexpr std::size_t kAreaWidth = 58;

std::string withoutTrailingBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The entry as a path: trailing blanks dropped; a bare drive letter ("C:")
// means that drive's root.
std::string pathFromEntry(const std::string& entry) {
  std::string path = withoutTrailingBlanks(entry);
  if (path.size() == 2 && path[1] == ':') path += '\\';
  return path;
}

void blankRow25(HubState& hub) {
  hub.colours.frame(hub.screen());
  hub.screen().printAt(25, 1, std::string(79, ' '));
  hub.colours.normal(hub.screen());
}

}  // namespace

std::string pathFileText(std::string_view dataPath) {
  return "\"" + std::string(dataPath) + "\"\r\n";
}

void dataStorageSetup(HubState& hub) {
  auto& s = hub.screen();
  // The field holds 30 characters; a longer path from a CAL.PTH written by
  // hand is offered cut to the field, as it will be probed.
  std::string entry = hub.config.dataPath.substr(0, kFieldWidth);
  std::string path;
  bool accepted = false;

  hub.colours.normal(s);
  s.printAt(kFieldRow, kAreaColumn, "Enter DIR: " + entry);
  s.printAt(13, 31, "NOTE: If new subdirectory, then must be created");
  s.printAt(14, 31, "      Prior to data entry.");

  for (;;) {
    const workbench::FieldResult edited =
        workbench::fieldEditor(hub.con(), kFieldRow, kFieldColumn, entry, kFieldWidth, workbench::exit_keys::kNone,
                               workbench::FieldType::Character);
    entry = edited.text;
    blankRow25(hub);
    if (console::isEsc(edited.key)) break;

    path = pathFromEntry(entry);
    workbench::ProbeResult found = workbench::ProbeResult::DoesNotExist;
    try {
      found = workbench::probeDirectory(hub.files(), hub.trap, path, location::kDirectoryProbeRemove);
    } catch (const console::DeviceFault& f) {
      // The device prompt; F10 comes back here and the field is edited
      // again with the same text.
      hub.trap.handle(f.code(), location::kDirectoryProbe);
      continue;
    }
    if (found == workbench::ProbeResult::Exists) {
      accepted = true;
      break;
    }
    hub.colours.normal(s);
    s.printAt(25, 1, kDirectoryMissing);
  }

  hub.colours.normal(s);
  for (int row = 12; row <= 14; ++row) s.printAt(row, kAreaColumn, std::string(kAreaWidth, ' '));
  if (!accepted) return;

  // DataPath holds the accepted path from here on, also when writing
  // CAL.PTH ends in the disk-full restart of the main menu.
  hub.config.dataPath = path;
  hub.pathSeparator = workbench::pathSeparator(path);
  const std::string bytes = pathFileText(path);
  hub.trap.run(location::kWritePathFile, [&] {
    hub.files().closeAll();
    hub.files().writeText(workbench::kPathFile, bytes);
  });
  writeDataDirectoryLine(hub);
}

}  // namespace mainmenu
