#pragma once
// MSR-RNG with gage record 1 (gage number G-100) and its study 1 in memory,
// on the virtual platform with the data directory DATA, for the tests of the
// short method screens.

#include <filesystem>
#include <string>
#include <vector>

#include "console/virtual_console.h"
#include "golden_row.h"
#include "shortmethod/short_method_program.h"
#include "virtual_platform.h"
#include "workbench/field_editor.h"
#include "workbench/screen_colours.h"
#include "workbench/study_session.h"
#include "study_session_rig.h"

namespace shorttest {

// Whole screen rows: the frame's side lines and the texts at their columns.
using testsupport::framedRow;
using testsupport::Placed;

// A printed line: the texts at their print positions, blanks between.
inline std::string printedLine(const std::vector<Placed>& items) {
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

struct ShortRig : testsupport::StudySessionRig<shortmethod::ShortMethod> {
  ShortRig(int operators, int parts) : StudySessionRig(shortmethod::shortMethodProgram()) {
    testsupport::openFirstStudy(p, session, "G-100");
    workbench::Workspace& w = session.workspace;
    w.studyLoaded = true;
    setCounts(operators, parts);
  }

  void setCounts(int operators, int parts) {
    session.workspace.setCount(workbench::StudyText::Operators, operators);
    session.workspace.setCount(workbench::StudyText::Parts, parts);
  }

  // The gage and study texts of a report, with the study's measurements in
  // memory.
  void describeStudy(const std::string& minimumSpec, const std::string& maximumSpec, const std::string& process) {
    using workbench::StudyText;
    workbench::Workspace& w = session.workspace;
    session.config.reportHeading = "METROLOGY LAB 1";
    w.gageName = "MICROMETER";
    w.gageType = "OUTSIDE";
    w.dataLoaded = true;
    w.text(StudyText::PartNumber) = "PN-7";
    w.text(StudyText::Characteristic) = "DIAMETER";
    w.text(StudyText::MinimumSpec) = minimumSpec;
    w.text(StudyText::MaximumSpec) = maximumSpec;
    w.text(StudyText::Process) = process;
    w.text(StudyText::PerformedBy) = "J. SMITH";
    w.text(StudyText::Comment) = "SHIFT 2";
  }

  // readings[part - 1][operator - 1]
  void fill(const std::vector<std::vector<std::string>>& readings) {
    for (std::size_t q = 0; q < readings.size(); ++q)
      for (std::size_t o = 0; o < readings[q].size(); ++o)
        method.grid.cell(static_cast<int>(q + 1), static_cast<int>(o + 1)) = readings[q][o];
  }

  std::string row(int r) const { return p.con.row(r); }
  std::vector<std::string> printedLines() { return p.printedLines(); }
};

}  // namespace shorttest
