#pragma once
// The one place every device and file failure of a program goes to. It
// tells the operator on row 25 what went wrong, then retries the failed
// operation (F10 at the device prompt), restarts the program (after a full
// disk) or ends it (Esc, or any key after a system error).

#include <string>
#include <utility>

#include "console/device_fault.h"
#include "console/platform.h"
#include "workbench/screen_colours.h"

namespace workbench {

// Thrown when the program must start afresh (after "Data Disk is Full.").
struct RestartProgram {};
// Thrown when the program must end: files closed, screen cleared, terminal
// handed back to the shell.
struct QuitToDos {};

// The study programs, MSR-HUB and RELOCATR classify and word a few codes
// differently; otherwise they share the messages and prompts.
enum class TrapVariant { StudyProgram, MainMenu, Relocator };

// Location codes fixed for every program; other operations number from 200.
inline constexpr int kLocationConfigFile = 10;
inline constexpr int kLocationPathFile = 11;

class ErrorTrap {
 public:
  ErrorTrap(console::Platform& platform, const ScreenColours& colours, TrapVariant variant)
      : platform_(platform), colours_(colours), variant_(variant) {}

  // Runs the operation; when it fails, handles the failure and runs it again
  // after F10, so the caller goes on as if it had worked the first time.
  template <class Op>
  decltype(auto) run(int location, Op&& op) {
    for (;;) {
      try {
        return op();
      } catch (const console::DeviceFault& f) {
        handle(f.code(), location);
      }
    }
  }

  // Shows the failure and reads the operator's answer. Returns when the
  // failed operation is to be retried; throws RestartProgram or QuitToDos.
  void handle(int code, int location);

  // Message texts of row 25.
  static std::string systemErrorText(int code, int location);
  static constexpr const char* kDevicePromptSuffix = " <F10> CONTINUE, <esc> QUIT TO DOS";
  static constexpr const char* kDiskFullNotice = "Data Disk is Full.  Esc to Continue.";
  // True for the codes answered with the device prompt and its F10 retry.
  bool isDeviceClass(int code) const;
  // The device message of a code, empty when the code is not of the device class.
  std::string deviceMessage(int code, int location) const;

 private:
  void devicePrompt(const std::string& text);
  [[noreturn]] void systemErrorStop(int code, int location);
  [[noreturn]] void diskFull();

  console::Platform& platform_;
  const ScreenColours& colours_;
  TrapVariant variant_;
};

}  // namespace workbench
