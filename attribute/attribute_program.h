#pragma once
// MSR-ATT: the attribute agreement study program, 1-5 appraisers rating
// 1-50 parts 1-5 times each, against a known standard where there is one.

#include <string_view>

#include "attribute/attribute_computation.h"
#include "attribute/attribute_study.h"
#include "methodkit/entry_position.h"
#include "methodkit/study_program_code.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace attribute {

const workbench::StudyProgramDescription& attributeProgram();
// The program's code for the tools and tests that reach every program.
methodkit::StudyProgramCode studyProgramCode();

// ErrorTrap location codes of the program's own device operations.
inline constexpr int kLocationPrintReport = 701;
// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 702;

// The counts, scale, accept rating and standard of the study in memory, with
// the ratings, as the computation reads them.
AttributeStudy studyOf(const workbench::StudySession& session, const AttributeRatings& ratings);
// The counts of the study in memory within their ranges.
AttributeCounts countsOf(const workbench::StudySession& session);

class AttributeMethod : public workbench::StudyMethod {
 public:
  // F3, and F7 of the study detail: the ratings grid, one appraiser a page.
  void dataEntry(workbench::StudySession& session) override;
  // F8.
  void report(workbench::StudySession& session) override;
  // On the ratings grid: the study, appraiser, part and trial (or standard).
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;
  // The scale B, N or O, the standard Y or N, an accept rating that may
  // stand as a rating, and one given for a binary study with a standard.
  bool studyTextsValid(const workbench::StudySession& session) const override;
  // The rule the refused texts break ("Rating Scale: B, N or O").
  std::string studyTextsRule(const workbench::StudySession& session) const override;
  // F9 of the study detail: the first study's counts, scale and standard.
  void clearedStudyTexts(workbench::StudySession& session) override;
  // A new gage's first study: binary, with a known standard.
  void firstStudyTexts(workbench::StudySession& session) override;
  void clearMeasurements(workbench::StudySession& session) override;
  // One record a part.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int k, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const override;

  AttributeRatings ratings;
  // operatorIndex: the appraiser, part, trial (0 on the standard).
  methodkit::EntryPosition position;
};

}  // namespace attribute
