#include "workbench/error_trap.h"

#include "console/keys.h"
#include "workbench/field_editor.h"

namespace workbench {

namespace {

// A number as the messages show it: the place of the sign, the digits, a blank.
std::string numberField(int n) {
  return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

}  // namespace

std::string ErrorTrap::systemErrorText(int code, int location) {
  return "SYSTEM ERROR " + numberField(code) + " OCCURED ON LINE " + numberField(location);
}

bool ErrorTrap::isDeviceClass(int code) const {
  switch (code) {
    case 24: case 25: case 27: case 68: case 69: case 64: case 70: case 71: case 72: case 76:
      return true;
    default:
      return false;
  }
}

std::string ErrorTrap::deviceMessage(int code, int location) const {
  const bool hub = variant_ == TrapVariant::MainMenu;
  switch (code) {
    case 24: case 25: case 68:
      return "DEVICE ERROR,";
    case 27:
      return "OUT OF PAPER,";
    case 64:
      return "BAD FILE/DIRECTORY NAME,";
    case 69:
      return "COMMUNICATION ERROR,";
    case 70:
      return hub ? "DISK ERROR," : "DISK WRITE PROTECT,";
    case 71:
      return hub ? "DISK ERROR," : "DISK NOT READY,";
    case 72:
      if (hub) return "DISK ERROR,";
      if (variant_ == TrapVariant::Relocator) return "";
      // The study programs name the failure like a system error but let
      // the operator retry it.
      return systemErrorText(code, location);
    case 76:
      return "PATH NOT FOUND,";
    default:
      return "";
  }
}

void ErrorTrap::handle(int code, int location) {
  auto& s = platform_.console.screen();
  if (isDeviceClass(code)) {
    s.printAt(25, 1, deviceMessage(code, location) + kDevicePromptSuffix);
    for (;;) {
      auto k = getKey(platform_.console);
      if (console::isEsc(k)) throw QuitToDos{};
      if (console::isExtendedKey(k, console::key::kF10)) break;
    }
    colours_.frame(s);
    s.printAt(25, 1, std::string(79, ' '));
    colours_.normal(s);
    return;
  }
  if (code == console::fault::kDiskFull || code == console::fault::kTooManyFiles) diskFull();
  if (code == console::fault::kDeviceIO && variant_ == TrapVariant::StudyProgram) {
    // Shown like a device failure, but not retried: any key ends the program.
    s.printAt(25, 1, std::string("DEVICE ERROR,") + kDevicePromptSuffix);
    getKey(platform_.console);
    throw QuitToDos{};
  }
  systemErrorStop(code, location);
}

void ErrorTrap::systemErrorStop(int code, int location) {
  const char* suffix =
      variant_ == TrapVariant::StudyProgram ? ".  <esc> Quit to DOS" : ".  Any key to Quit to DOS";
  platform_.console.screen().printAt(25, 1, systemErrorText(code, location) + suffix);
  getKey(platform_.console);
  throw QuitToDos{};
}

void ErrorTrap::diskFull() {
  platform_.console.screen().printAt(25, 1, kDiskFullNotice);
  while (!console::isEsc(getKey(platform_.console))) {
  }
  throw RestartProgram{};
}

}  // namespace workbench
