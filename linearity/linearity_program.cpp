#include "linearity/linearity_program.h"

#include "linearity/linearity_report.h"
#include "linearity/measurements_entry.h"
#include "workbench/gage_library.h"
#include "workbench/record_fields.h"
#include "workbench/suite_programs.h"
#include "linearity/linearity_report_side.h"

namespace linearity {

using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-SLP");

  // Study template: 10 fields, counts 1-6 parts, 1-12 trials. The header
  // leaves its offsets 138 and 139 alone.
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::templateFields(
      workbench::commonTemplateStart(),
      {{StudyText::Tolerance, "Tolerance:", 6, 2, 6, 22, 8, 8},
       {StudyText::Process, "Process (6 sigma):", 7, 2, 7, 22, 8, 8},
       workbench::countField(StudyText::Parts, "Number of Parts (1-6):", 10, 2),
       workbench::countField(StudyText::Trials, "Number of Trials (1-12):", 11, 2)});
  p.studyTemplate.counts = {{StudyText::Parts, 1, 6, "5"}, {StudyText::Trials, 1, 12, "10"}};
  p.studyHeader.fields = {{StudyText::Tolerance, 0, 8},    {StudyText::Unit, 16, 10},
                          {StudyText::Parts, 26, 2},       {StudyText::Trials, 28, 2},
                          {StudyText::PerformedBy, 30, 20}, {StudyText::Comment, 50, 70},
                          {StudyText::Process, 120, 8}};
  p.studyHeader.blanks = {{8, 8}, {128, 10}};

  p.screens[3].dividerRow = 19;
  workbench::drawnScreen(p.screens[3], "MEASUREMENTS ENTRY" + std::string(29, ' '),
                         {{22, 2, "<F5> Save     <F9> Clear Data"}});
  workbench::drawnReportScreen(p.screens[7], 2, "GAGE LINEARITY REPORT", "", "<P> Print      <T> Transfer Results");
  return p;
}

}  // namespace

const StudyProgramDescription& linearityProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

LinearityCounts studyCounts(const workbench::StudySession& session) {
  using workbench::StudyText;
  return {workbench::heldCount(session, StudyText::Parts), workbench::heldCount(session, StudyText::Trials)};
}

void LinearityMethod::clearMeasurements(workbench::StudySession&) { grid.clear(); }

int LinearityMethod::dataRecordCount(const workbench::StudySession& session) const {
  return studyCounts(session).trials + 1;
}

void LinearityMethod::splitDataRecord(workbench::StudySession& session, int k, std::string_view record) {
  const LinearityCounts counts = studyCounts(session);
  const int row = k - 1;
  if (row >= kMasterRow && row <= counts.trials) splitLinearityRecord(grid, row, counts.parts, record);
}

void LinearityMethod::composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const {
  const LinearityCounts counts = studyCounts(session);
  const int row = k - 1;
  if (row >= kMasterRow && row <= counts.trials) composeLinearityRecord(grid, row, counts.parts, record);
}

void LinearityMethod::dataEntry(workbench::StudySession& session) { measurementsEntry(session, *this); }

void LinearityMethod::report(workbench::StudySession& session) { linearityReport(session, *this); }

std::string LinearityMethod::infoLineText(const workbench::StudySession& session, int screen) const {
  if (screen != 3) return {};
  const std::string part = std::to_string(position.part % 10);
  if (position.trial > 0)
    return methodkit::studyLabel(session) + "    TRIAL: " + methodkit::twoPlaces(position.trial) + "      PART: " + part;
  return methodkit::studyLabel(session) + "    MASTER MEAS.   PART: " + part;
}

methodkit::StudyProgramCode studyProgramCode() {
  return {linearityProgram, methodkit::newMethod<LinearityMethod>, reportSide};
}

}  // namespace linearity
