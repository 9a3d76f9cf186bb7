#pragma once
// A small study method for the framework tests, so that they need none of
// the suite's methods: the long method's row of the program table with a
// template of its shape and its file layouts (methodkit/long_study_layouts.h),
// and a method that keeps the readings of its data records and does nothing
// else.

#include <array>
#include <string>
#include <string_view>

#include "methodkit/long_study_layouts.h"
#include "workbench/study_session.h"
#include "workbench/suite_programs.h"

namespace faketest {

inline const workbench::StudyProgramDescription& fakeProgram() {
  static const workbench::StudyProgramDescription program = [] {
    workbench::StudyProgramDescription p = workbench::describeStudyProgram("MSR-AVR");
    p.studyTemplate = methodkit::longStudyTemplate();
    p.studyHeader = methodkit::longStudyHeaderLayout();
    // The verification screen splits at column 35.
    p.screens[6].dividerRow = 17;
    p.screens[6].splitColumn = true;
    return p;
  }();
  return program;
}

// The readings of part p, operator o, trial t, one LongDataRecord a part.
struct FakeGrid {
  std::array<methodkit::LongPartReadings, methodkit::kLongMaxParts> parts{};
  std::string& cell(int p, int o, int t) {
    return parts.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(t - 1)).at(static_cast<std::size_t>(o - 1));
  }
};

struct FakeMethod : workbench::StudyMethod {
  FakeGrid grid;

  static int held(int v, int most) { return v < 0 ? 0 : v > most ? most : v; }
  static int parts(const workbench::StudySession& s) {
    return held(s.workspace.count(workbench::StudyText::Parts), methodkit::kLongMaxParts);
  }
  static int operators(const workbench::StudySession& s) {
    return held(s.workspace.count(workbench::StudyText::Operators), methodkit::kLongMaxOperators);
  }

  void clearMeasurements(workbench::StudySession&) override { grid = {}; }
  int dataRecordCount(const workbench::StudySession& s) const override { return parts(s); }
  void splitDataRecord(workbench::StudySession& s, int part, std::string_view record) override {
    if (part >= 1 && part <= parts(s))
      grid.parts.at(static_cast<std::size_t>(part - 1)) = methodkit::splitLongDataRecord(record, operators(s));
  }
  void composeDataRecord(const workbench::StudySession& s, int part, std::string& record) const override {
    methodkit::composeLongDataRecord(grid.parts.at(static_cast<std::size_t>(part - 1)), operators(s), record);
  }
};

}  // namespace faketest
