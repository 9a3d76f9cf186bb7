#pragma once
// MSR-CGK with gage record 1 (G-9) and its study 1 in memory, on the virtual
// platform with the data directory DATA, for the tests of its screens.

#include <string>
#include <vector>

#include "type1/type1_program.h"
#include "console/program_start.h"
#include "golden_row.h"
#include "study_session_rig.h"
#include "virtual_platform.h"
#include "workbench/study_session.h"
#include "type1_master_study.h"

namespace type1test {

inline const std::vector<std::string>& kMasterReadings = testsupport::kType1MasterReadings;

inline std::string rowOf(const std::vector<testsupport::Placed>& texts, std::size_t width = 80) {
  return testsupport::framedRow(texts).substr(0, width);
}

struct Type1Rig : testsupport::StudySessionRig<capability::Type1Method> {
  Type1Rig() : StudySessionRig(capability::type1Program()) {
    testsupport::openFirstStudy(p, session, "G-9");
    session.config.reportHeading = "ACME GAGE LAB";
    workbench::Workspace& w = session.workspace;
    w.gageName = "MICROMETER";
    w.gageType = "DIGITAL";
    w.studyLoaded = true;
    w.studyDate = "12-01-2026";
    using workbench::StudyText;
    w.text(capability::kReferenceValue) = "5.000";
    w.text(StudyText::MinimumSpec) = "4.9";
    w.text(StudyText::MaximumSpec) = "5.1";
    w.text(capability::kTolerancePercent) = "20";
    w.text(capability::kStudyVariation) = "6";
    w.text(capability::kPlannedReadings) = "25";
  }

  void typedReadings(const std::vector<std::string>& readings) {
    for (std::size_t i = 0; i < readings.size(); ++i) method.readings.text(static_cast<int>(i) + 1) = readings[i];
    session.workspace.dataLoaded = true;
  }

  bool entry(const std::string& script) {
    return run(script, [&](workbench::StudySession& s) { method.dataEntry(s); });
  }
  bool report(const std::string& script) {
    return run(script, [&](workbench::StudySession& s) { method.report(s); });
  }
  std::string reportStarted(const std::string& script) {
    try {
      report(script);
    } catch (const console::ProgramStarted& started) {
      return started.name;
    }
    return {};
  }

  std::string row(int r) const { return p.con.row(r); }
};

}  // namespace type1test
