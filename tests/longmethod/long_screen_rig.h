#pragma once
// MSR-AVR with gage record 1 (gage number G-100) and its study 1 in memory,
// on the virtual platform with the data directory DATA, for the tests of the
// long method screens.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/virtual_console.h"
#include "longmethod/long_method_program.h"
#include "golden_row.h"
#include "virtual_platform.h"
#include "workbench/field_editor.h"
#include "workbench/study_session.h"
#include "study_session_rig.h"

namespace longtest {

// A screen row from column 1 to `width`: the frame's left line and texts at
// their columns, blanks between.
inline std::string rowOf(const std::vector<testsupport::Placed>& texts, std::size_t width = 76) {
  return testsupport::framedRow(texts).substr(0, width);
}

struct LongRig : testsupport::StudySessionRig<longmethod::LongMethod> {
  LongRig(int operators, int parts, int trials) : StudySessionRig(longmethod::longMethodProgram()) {
    testsupport::openFirstStudy(p, session, "G-100");
    workbench::Workspace& w = session.workspace;
    w.studyLoaded = true;
    w.setCount(workbench::StudyText::Operators, operators);
    w.setCount(workbench::StudyText::Parts, parts);
    w.setCount(workbench::StudyText::Trials, trials);
  }

  // readings[operator - 1][part - 1][trial - 1]
  void fill(const std::vector<std::vector<std::vector<std::string>>>& readings) {
    for (std::size_t o = 0; o < readings.size(); ++o)
      for (std::size_t q = 0; q < readings[o].size(); ++q)
        for (std::size_t t = 0; t < readings[o][q].size(); ++t)
          method.grid.cell(static_cast<int>(q + 1), static_cast<int>(o + 1), static_cast<int>(t + 1)) =
              readings[o][q][t];
  }
};

}  // namespace longtest
