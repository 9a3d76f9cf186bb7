#pragma once
// What every study program's test rig stands on: a session of the program's
// method on the virtual platform, run on a key script, with the screen and
// the data directory DATA to look at; and the start of every method's screen
// rig, with gage record 1 and its study 1 in the Workspace.

#include <filesystem>
#include <string>

#include "virtual_platform.h"
#include "workbench/screen_colours.h"
#include "workbench/study_session.h"

namespace testsupport {

template <class Method>
struct StudySessionRig {
  explicit StudySessionRig(const workbench::StudyProgramDescription& program) : session(p.platform, program, method) {}

  // Runs an operation on the session with keys typed ahead; true when it
  // returned before the script was used up.
  template <class Op>
  bool run(const std::string& script, Op&& op) {
    return p.runScript(script, [&] { op(session); });
  }

  std::string text(int row, int column, std::size_t width) const { return p.con.text(row, column, width); }
  // The same with fill characters shown as '#'.
  std::string shown(int row, int column, std::size_t width) const { return p.shown(row, column, width); }

  // Files of the data directory DATA.
  void writeData(const std::string& name, const std::string& bytes) { p.writeFile("DATA/" + name, bytes); }
  std::string readData(const std::string& name) { return p.readFile("DATA/" + name); }
  bool dataExists(const std::string& name) { return std::filesystem::exists(p.dir.path() / "DATA" / name); }

  VirtualPlatform p;
  Method method;
  workbench::StudySession session;
};

// A data directory DATA in the platform's directory, the normal colours, and
// gage record 1 with its study 1 in the Workspace as a retrieve leaves them.

inline void openFirstStudy(VirtualPlatform& p, workbench::StudySession& session, const std::string& gageNumber) {
  std::filesystem::create_directory(p.dir.path() / "DATA");
  session.config.dataPath = "DATA";
  session.colours = workbench::screenColoursFor("");
  workbench::Workspace& w = session.workspace;
  w.gageRecordNumber = 1;
  w.gageNumber = gageNumber;
  w.gageStatus = workbench::kGageEdit;
  w.studyNumber = 1;
  w.studyNumberText = "1";
  w.studyPosition = 1;
}

}  // namespace testsupport
