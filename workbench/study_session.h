#pragma once
// One run of a study program: its devices, configuration, colours, error
// trap, Workspace and the screen being worked on. Every screen routine of
// the framework and of the methods works on this.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/platform.h"
#include "workbench/configuration.h"
#include "workbench/error_trap.h"
#include "workbench/file_step.h"
#include "workbench/hand_off.h"
#include "workbench/screen_colours.h"
#include "workbench/study_program_description.h"
#include "workbench/workspace.h"

namespace workbench {

// How long every writer of a data directory waits for its save lock (SAVE.LCK)
// that another program holds.
inline constexpr std::chrono::milliseconds kSaveLockPatience = std::chrono::seconds(3);

class StudyMethod;

// What the screen being worked on is open for: its fields, or a selection
// list (of gages or studies) that asks for an item number.
enum class FrameMode { Fields, Selection };

struct StudySession {
  StudySession(console::Platform& p, const StudyProgramDescription& d, StudyMethod& m)
      : platform(p), program(d), method(m), trap(p, colours, TrapVariant::StudyProgram) {}

  console::Platform& platform;
  const StudyProgramDescription& program;
  StudyMethod& method;
  SuiteConfiguration config;
  ScreenColours colours;
  ErrorTrap trap;  // uses `colours` by reference, so it follows DisplayMode
  Workspace workspace;
  HandOffValues handOff;
  int screenNumber = 1;
  FrameMode mode = FrameMode::Fields;
  int saveLocks = 0;  // saves in progress holding the data directory's save lock
  // How long a save that finds the save lock held waits for it before the
  // ErrorTrap answers as for a busy device.
  std::chrono::milliseconds saveLockPatience = kSaveLockPatience;
  // The gage library in use: kOwnLibrary, or n for the n-th of the
  // description's readLibraries (only while an option menu key that reads
  // it runs).
  int libraryInUse = kOwnLibrary;
  // Whether a failed file step is answered on the screen by the ErrorTrap
  // (the programs) or thrown back to the caller as a FileStepFault (a save
  // without a screen).
  bool screenPrompts = true;

  console::Console& con() { return platform.console; }
  console::Screen& screen() { return platform.console.screen(); }
  console::FileSystem& files() { return platform.files; }
  // DataPath + PathSeparator + name.
  std::string dataFile(std::string_view name) const { return dataFileName(config.dataPath, name); }

  // Runs one file step on `file` at `location`; a failure goes to the
  // ErrorTrap (and the step is retried after F10), or without screen
  // prompts is thrown as a FileStepFault.
  template <class Op>
  decltype(auto) runStep(int location, std::string_view file, Op&& op) {
    if (screenPrompts) return trap.run(location, op);
    try {
      return op();
    } catch (const console::DeviceFault& f) {
      throw FileStepFault(f.code(), location, std::string(file), f.what());
    }
  }
};

// The operations a study method supplies to the framework. Each returns to
// the OptionMenu, which then draws itself again.
class StudyMethod {
 public:
  virtual ~StudyMethod() = default;
  // Start-up: the method's constant tables.
  virtual void setConstants() {}
  // F3 with a gage and a study in memory.
  virtual void dataEntry(StudySession&) {}
  // F8.
  virtual void report(StudySession&) {}
  // A key of the description's optionMenuKeys, by its extended code, with
  // that key's library in use.
  virtual void optionMenuKey(StudySession&, char /*extendedCode*/) {}
  // What the InfoLine shows after the gage number on the method's screen n,
  // at column 35, from where the operator stands; empty for nothing.
  virtual std::string infoLineText(const StudySession&, int /*screen*/) const { return {}; }
  // A library that keeps a gage mark (libraryKeepsGageMark): the mark of the
  // gage a retrieve read, none when the gage was read from a library that
  // keeps none and when the gage in memory is cleared.
  virtual void takeGageMark(StudySession&, std::optional<char> /*mark*/) {}
  // The mark a gage save writes for the gage in memory.
  virtual char gageMarkToSave(StudySession&) { return ' '; }
  // The texts of a new gage's first study besides the counts' defaults
  // (which are in place when this is called).
  virtual void firstStudyTexts(StudySession&) {}
  // The texts a study cleared with F9 of the study detail starts with:
  // none unless the method gives them.
  virtual void clearedStudyTexts(StudySession&) {}
  // Whether the study texts in memory may be saved, beside the counts being
  // in their ranges; a study save refuses them with "INVALID DATA ".
  virtual bool studyTextsValid(const StudySession&) const { return true; }
  // The rule studyTextsValid holds the texts to, shown on the bottom row
  // when it refuses them ("Study Variation: 4, 5.15 or 6"); none by default.
  virtual std::string studyTextsRule(const StudySession&) const { return {}; }
  // Empties the measurement table for the current counts.
  virtual void clearMeasurements(StudySession&) {}
  // How many data records (file records 2 onward) the method keeps for the
  // counts in the Workspace: those a study retrieve takes into its table and
  // those saveStudyData writes. A method that keeps no measurements answers
  // 0; its studies are then retrieved without them and the data-loaded flag
  // stays clear.
  virtual int dataRecordCount(const StudySession&) const { return 0; }
  // Takes data record k (file record k + 1; 140 bytes, blanks where the
  // file ends) into the measurement table.
  virtual void splitDataRecord(StudySession&, int /*k*/, std::string_view /*record*/) {}
  // Data record k as it is to be saved. record holds what the file has there
  // (zero bytes for a new record): the method rewrites its own bytes and
  // leaves what it does not own, so another program's bytes survive.
  virtual void composeDataRecord(const StudySession&, int /*k*/, std::string& /*record*/) const {}
};

}  // namespace workbench
