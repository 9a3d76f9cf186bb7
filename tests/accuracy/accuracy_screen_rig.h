#pragma once
// MSR-BIA with gage record 1 (G-7) and its study 1 in memory, on the virtual
// platform with the data directory DATA, for the tests of the accuracy
// screens.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "accuracy/accuracy_program.h"
#include "console/program_start.h"
#include "console/virtual_console.h"
#include "golden_row.h"
#include "virtual_platform.h"
#include "workbench/field_editor.h"
#include "workbench/study_session.h"
#include "study_screen_rig.h"

namespace accuracytest {

// A screen row from column 1 to `width`: the frame's left line and texts at
// their columns, blanks between.
inline std::string rowOf(const std::vector<testsupport::Placed>& texts, std::size_t width = 76) {
  return testsupport::framedRow(texts).substr(0, width);
}

struct AccuracyRig : testsupport::StudyScreenRig<accuracy::AccuracyMethod> {
  AccuracyRig(char source, int n)
      : StudyScreenRig(accuracy::accuracyProgram(), {"G-7", "CALIPER", "DIAL"}, "12-01-2026") {
    method.dataSource = source;
    session.workspace.setCount(workbench::StudyText::RepeatedMeasurements, n);
  }

  void spec(const std::string& minimum, const std::string& maximum, const std::string& process) {
    using workbench::StudyText;
    session.workspace.text(StudyText::MinimumSpec) = minimum;
    session.workspace.text(StudyText::MaximumSpec) = maximum;
    session.workspace.text(StudyText::Process) = process;
  }

  // The program the operation started, empty when none.
  template <class Op>
  std::string startedBy(const std::string& script, Op&& op) {
    try {
      run(script, op);
    } catch (const console::ProgramStarted& started) {
      return started.name;
    }
    return {};
  }

  // The accuracy screens' rows to column 76.
  std::string row(int r) const { return p.con.row(r).substr(0, 76); }
};

}  // namespace accuracytest
