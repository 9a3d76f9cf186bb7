#pragma once
// MSR-CGK with gage record 1 (G-9) and its study 1 in memory, on the virtual
// platform with the data directory DATA, for the tests of its screens.

#include <string>
#include <vector>

#include "type1/type1_program.h"
#include "golden_row.h"
#include "study_screen_rig.h"
#include "virtual_platform.h"
#include "workbench/study_session.h"
#include "type1_master_study.h"

namespace type1test {

inline const std::vector<std::string>& kMasterReadings = testsupport::kType1MasterReadings;

inline std::string rowOf(const std::vector<testsupport::Placed>& texts, std::size_t width = 80) {
  return testsupport::framedRow(texts).substr(0, width);
}

struct Type1Rig : testsupport::StudyScreenRig<capability::Type1Method> {
  Type1Rig() : StudyScreenRig(capability::type1Program(), {"G-9", "MICROMETER", "DIGITAL"}, "12-01-2026") {
    workbench::Workspace& w = session.workspace;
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
};

}  // namespace type1test
