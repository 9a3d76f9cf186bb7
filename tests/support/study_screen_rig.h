#pragma once
// The start of a study program's screen rig: gage record 1 with its study 1
// in memory as a retrieve leaves them, the data directory DATA, the report
// heading "ACME GAGE LAB", and the method's data entry and report run on a
// key script.

#include <string>

#include "console/program_start.h"
#include "study_session_rig.h"
#include "workbench/study_session.h"

namespace testsupport {

// Gage record 1 as the rig's Workspace holds it.
struct RigGage {
  std::string number;
  std::string name;
  std::string type;
};

template <class Method>
struct StudyScreenRig : StudySessionRig<Method> {
  StudyScreenRig(const workbench::StudyProgramDescription& program, const RigGage& gage, const std::string& studyDate)
      : StudySessionRig<Method>(program) {
    openFirstStudy(this->p, this->session, gage.number);
    this->session.config.reportHeading = "ACME GAGE LAB";
    workbench::Workspace& w = this->session.workspace;
    w.gageName = gage.name;
    w.gageType = gage.type;
    w.studyLoaded = true;
    w.studyDate = studyDate;
  }

  bool entry(const std::string& script) {
    return this->run(script, [&](workbench::StudySession& s) { this->method.dataEntry(s); });
  }
  bool report(const std::string& script) {
    return this->run(script, [&](workbench::StudySession& s) { this->method.report(s); });
  }
  // The program the report started, empty when it started none.
  std::string reportStarted(const std::string& script) {
    try {
      report(script);
    } catch (const console::ProgramStarted& started) {
      return started.name;
    }
    return {};
  }

  std::string row(int r) const { return this->p.con.row(r); }
};

}  // namespace testsupport
