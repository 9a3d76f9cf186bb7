#include "workbench/study_program.h"

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/gage_operations.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/screen_frame.h"
#include "workbench/suite_programs.h"

namespace workbench {

namespace {

using console::extendedKey;
namespace key = console::key;

// Leaving the OptionMenu: true when the operator may go, after the warning
// when a retrieved gage has not been saved.
bool mayLeave(StudySession& session) {
  if (!session.workspace.unsavedGage) return true;
  return confirm(session.con(), session.colours, 15, 15, Warning::DataNotSaved);
}

void dataEntry(StudySession& session) {
  if (inMemory(session, 10, {Needs::Gage, Needs::StudyForGage})) session.method.dataEntry(session);
  session.screenNumber = 1;
}

// Replaces the program with MSR-HUB; when that cannot be done the operator
// can only quit.
[[noreturn]] void startMainMenu(StudySession& session) {
  session.files().closeAll();
  session.platform.starter.start(std::string(mainMenuProgram().name));
  session.screen().printAt(25, 1, "Main Selection Program Not Available.  <esc> Quit to DOS");
  session.con().readKey();
  throw QuitToDos{};
}

// CAL.PTH names no data directory: the OptionMenu with the line that says
// how to set it, and on any key MSR-HUB, where F3 sets it. No data file is
// opened before.
[[noreturn]] void noDataDirectory(StudySession& session) {
  optionMenuFrame(session);
  session.colours.frame(session.screen());
  session.screen().printAt(25, 1, std::string(kNoDataDirectory));
  getKey(session.con());
  session.screen().printAt(25, 1, std::string(80, ' '));
  startMainMenu(session);
}

const OptionMenuKey* methodKey(const StudySession& session, char code) {
  for (const OptionMenuKey& k : session.program.optionMenuKeys)
    if (k.extendedCode == code) return &k;
  return nullptr;
}

// Another program's library is only read, and only while the key's routine
// runs: however it ends (also by a restart of the program after a full
// disk), the gage detail, studies screen, data entry and report that follow
// work on the program's own files.
void methodOptionMenuKey(StudySession& session, const OptionMenuKey& k) {
  struct BackToOwnLibrary {
    StudySession& s;
    ~BackToOwnLibrary() { s.libraryInUse = kOwnLibrary; }
  } backToOwnLibrary{session};
  session.libraryInUse = k.library;
  session.method.optionMenuKey(session, k.extendedCode);
}

}  // namespace

void startUp(StudySession& session) {
  readConfigFile(session.files(), session.config);
  readPathFile(session.files(), session.config);
  session.handOff.handOffLine = session.config.handOffLine;
  session.colours = screenColoursFor(session.config.displayMode);
  session.method.setConstants();
  session.screen().setCursorShape(0, 13);
  session.screen().setCursorVisible(true);
  session.screenNumber = 1;
  if (!dataPathSet(session.config.dataPath)) noDataDirectory(session);
  if (session.handOff.resumeFlag > 0) resumeAfterTransfer(session);
}

void optionMenu(StudySession& session) {
  if (session.handOff.resumeFlag != 0)
    session.handOff.resumeFlag = 0;
  else
    clearWorkspace(session);
  session.mode = FrameMode::Fields;
  auto& con = session.con();
  for (;;) {
    // A key typed ahead is acted on without drawing the menu first.
    if (!con.keyWaiting())
      optionMenuFrame(session);
    const console::KeyValue k = getKey(con);
    if (console::isEsc(k)) {
      if (mayLeave(session)) return;
      continue;
    }
    if (!console::isExtended(k)) continue;
    const char code = console::extendedCode(k);
    if (const OptionMenuKey* own = methodKey(session, code)) {
      methodOptionMenuKey(session, *own);
      continue;
    }
    switch (code) {
      case key::kF1:
        session.mode = FrameMode::Fields;
        gageDetail(session);
        break;
      case key::kF3:
        dataEntry(session);
        break;
      case key::kF4:
        gageRetrieve(session);
        break;
      case key::kF5:
        gageSave(session);
        break;
      case key::kF6:
        deleteGage(session);
        session.screenNumber = 1;
        break;
      case key::kF7:
        studies(session);
        session.screenNumber = 1;
        break;
      case key::kF8:
        session.method.report(session);
        session.screenNumber = 1;
        break;
      case key::kF9:
        clearMemory(session);
        break;
      default:
        break;
    }
  }
}

int runStudyProgram(console::Platform& platform, const StudyProgramDescription& program,
                    StudyMethod& method, std::optional<HandOffValues> resume) {
  StudySession session(platform, program, method);
  if (resume) session.handOff = *resume;
  for (;;) {
    try {
      startUp(session);
      optionMenu(session);
      startMainMenu(session);
    } catch (const RestartProgram&) {
      // After a full disk the program starts afresh; nothing is resumed.
      session.handOff.resumeFlag = 0;
      platform.files.closeAll();
      continue;
    } catch (const QuitToDos&) {
      platform.files.closeAll();
      session.colours.plain(platform.console.screen());
      platform.console.screen().clear();
      return 0;
    }
  }
}

}  // namespace workbench
