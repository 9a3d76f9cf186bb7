#pragma once
// The start of every method's screen rig: a data directory DATA in the
// platform's directory, the normal colours, and gage record 1 with its
// study 1 in the Workspace as a retrieve leaves them.

#include <filesystem>
#include <string>

#include "virtual_platform.h"
#include "workbench/screen_colours.h"
#include "workbench/study_session.h"

namespace testsupport {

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
