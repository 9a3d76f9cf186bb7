#pragma once
// MSR-SLP with gage record 1 (gage number G-7) and its study 1 in memory, on
// the virtual platform with the data directory DATA, for the tests of the
// linearity screens.

#include <filesystem>
#include <string>
#include <vector>

#include "console/virtual_console.h"
#include "golden_row.h"
#include "linearity/linearity_program.h"
#include "virtual_platform.h"
#include "workbench/field_editor.h"
#include "workbench/study_session.h"
#include "study_screen_rig.h"

namespace lineartest {

// Whole screen rows: the frame's side lines and the texts at their columns.
using testsupport::framedRow;

inline std::string pad(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

struct LinearityRig : testsupport::StudyScreenRig<linearity::LinearityMethod> {
  LinearityRig(int parts, int trials)
      : StudyScreenRig(linearity::linearityProgram(), {"G-7", "MICROMETER", "OUTSIDE"}, "12-01-2026") {
    setCounts(parts, trials);
  }

  void setCounts(int parts, int trials) {
    session.workspace.setCount(workbench::StudyText::Parts, parts);
    session.workspace.setCount(workbench::StudyText::Trials, trials);
  }

  // columns[p - 1] = master text of part p, then its trial texts; the
  // measurements count as saved.
  void fill(const std::vector<std::vector<std::string>>& columns) {
    for (std::size_t q = 0; q < columns.size(); ++q)
      for (std::size_t r = 0; r < columns[q].size(); ++r)
        method.grid.cell(static_cast<int>(r), static_cast<int>(q + 1)) = columns[q][r];
    session.workspace.dataLoaded = true;
  }
};

}  // namespace lineartest
