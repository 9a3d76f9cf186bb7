/*
 * Sets up the nested study program with a filled-in workspace on the virtual platform, so that
 * screen tests start from a known study. The constructor enters the texts and default counts;
 * typed then replaces the readings and counts with those of a given study.
 */
#pragma once
// MSR-NST with gage record 1 (B-7) and its study 1 in memory, on the virtual
// platform with the data directory DATA, for the tests of its screens.

#include <string>
#include <vector>

#include <cstdio>

#include "golden_row.h"
#include "nested/nested_program.h"
#include "nested_fixtures.h"
#include "study_screen_rig.h"
#include "virtual_platform.h"
#include "workbench/study_session.h"

namespace nestedtest {

inline std::string rowOf(const std::vector<testsupport::Placed>& texts) { return testsupport::framedRow(texts); }

struct NestedRig : testsupport::StudyScreenRig<nested::NestedMethod> {
  NestedRig() : StudyScreenRig(nested::nestedProgram(), {"B-7", "BURST TESTER", "HYDRAULIC"}, "01-04-2027") {
    workbench::Workspace& w = session.workspace;
    using workbench::StudyText;
    w.text(StudyText::PartNumber) = "HOSE 12";
    w.text(StudyText::Characteristic) = "BURST PRESSURE";
    w.text(StudyText::MinimumSpec) = "12.0";
    w.text(StudyText::MaximumSpec) = "14.0";
    w.text(nested::kStudyVariation) = "6";
    w.text(StudyText::PerformedBy) = "R. HOLM";
    w.text(StudyText::Comment) = "LOT 7";
    counts(3, 5, 2);
  }

  // The workspace holds each count twice, as text and as number. Both are set together here, since
  // setting one alone could leave them disagreeing.
  void counts(int operators, int parts, int readings) {
    workbench::Workspace& w = session.workspace;
    const std::pair<workbench::StudyText, int> counts[] = {
        {nested::kOperatorsText, operators}, {nested::kPartsText, parts}, {nested::kReadingsText, readings}};
    for (const auto& [text, n] : counts) {
      w.text(text) = std::to_string(n);
      w.setCount(text, n);
    }
  }

  // Stores the readings directly, without keystrokes. The counts are taken from the same rows, and
  // dataLoaded marks the data as present.
  void typed(const StudyRows& rows) {
    method.readings = readingsOf(rows);
    const nested::NestedCounts c = countsOf(rows);
    counts(c.operators, c.parts, c.readings);
    session.workspace.dataLoaded = true;
  }

  void dump() const {
    for (int r = 1; r <= 25; ++r) std::printf("%2d|%s|\n", r, p.con.row(r).c_str());
  }
};

}  // namespace nestedtest
