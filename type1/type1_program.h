#pragma once
// MSR-CGK: the Type 1 gage study program, Cg and Cgk of one master part
// measured 10 to 50 times.

#include <string_view>

#include "methodkit/study_program_code.h"
#include "type1/type1_study.h"
#include "methodkit/entry_position.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace capability {

const workbench::StudyProgramDescription& type1Program();

// ErrorTrap location codes of the program's own device operations.
inline constexpr int kLocationPrintReport = 601;
// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 602;

// The specification texts of the study in memory, as the computation reads them
// (Type1Specification comes from type1/type1_study.h).
Type1Specification specificationOf(const workbench::StudySession& session);

class Type1Method : public workbench::StudyMethod {
 public:
  // F3, and F7 of the study detail: the readings grid.
  void dataEntry(workbench::StudySession& session) override;
  // F8.
  void report(workbench::StudySession& session) override;
  // On the readings grid: the study and the reading the cursor stands on.
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;
  // A study variation of 4, 5.15 or 6 only (K and the number of readings
  // are counts with their ranges).
  bool studyTextsValid(const workbench::StudySession& session) const override;
  std::string studyTextsRule(const workbench::StudySession& session) const override;
  // A new gage's first study: 6 standard deviations.
  void firstStudyTexts(workbench::StudySession& session) override;
  // A study cleared with F9 starts as a first study does: K 20, 6 sd, 50
  // readings.
  void clearedStudyTexts(workbench::StudySession& session) override;
  void clearMeasurements(workbench::StudySession& session) override;
  // Five records of ten readings.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int k, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const override;

  Type1Readings readings;
  int reading = 1;  // the reading the cursor stands on, 1 to 50
};

// The program's code for the suite's tools and tests (cmake/StudyPrograms.cmake).
methodkit::StudyProgramCode studyProgramCode();

}  // namespace capability
