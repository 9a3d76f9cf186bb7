#include "shortmethod/short_method_program.h"

#include "shortmethod/short_data_entry.h"
#include "shortmethod/short_data_record.h"
#include "shortmethod/short_report.h"
#include "workbench/gage_library.h"
#include "workbench/record_fields.h"
#include "workbench/suite_programs.h"
#include "shortmethod/short_report_side.h"

namespace shortmethod {

using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-RNG");

  // Study template: 11 fields, counts 2-5 operators, 1-10 parts.
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::templateFields(
      workbench::templateWithSpecification(),
      {workbench::countField(StudyText::Operators, "Number of Operators (2-5):", 9, 1),
       workbench::countField(StudyText::Parts, "Number of Parts (1-10):", 10, 2)});
  p.studyTemplate.counts = {{StudyText::Operators, 2, 5, "3"}, {StudyText::Parts, 1, 10, "10"}};
  p.studyHeader.fields = {{StudyText::MinimumSpec, 0, 8},  {StudyText::MaximumSpec, 8, 8},
                          {StudyText::Unit, 16, 10},       {StudyText::Operators, 26, 2},
                          {StudyText::Parts, 28, 2},       {StudyText::PerformedBy, 30, 20},
                          {StudyText::Comment, 50, 70},    {StudyText::Process, 120, 8}};
  p.studyHeader.blanks = {{128, 12}};

  p.screens[3].fieldKeyHelp = true;
  workbench::drawnScreen(p.screens[3], "SHORT METHOD DATA ENTRY" + std::string(24, ' '),
                         {{19, 2, "<F5> Save            "}, {20, 2, "<F9> Clear Data"}});

  // Not drawn by this program; kept as the long method has them.
  p.screens[6].dividerRow = 17;
  p.screens[8].dividerRow = 20;

  workbench::drawnReportScreen(p.screens[7], 2, "VARIABLE MEASUREMENT SYSTEM RANGES (SHORT) METHOD", "",
                               "<P> Print     <T> Transfer Results");
  return p;
}

}  // namespace

ShortCounts shortCounts(const workbench::StudySession& session) {
  using workbench::StudyText;
  return {workbench::heldCount(session, StudyText::Operators), workbench::heldCount(session, StudyText::Parts)};
}

void ShortMethod::clearMeasurements(workbench::StudySession& session) { grid.clear(shortCounts(session)); }

int ShortMethod::dataRecordCount(const workbench::StudySession& session) const {
  return shortCounts(session).parts;
}

void ShortMethod::splitDataRecord(workbench::StudySession& session, int part, std::string_view record) {
  const ShortCounts counts = shortCounts(session);
  if (part >= 1 && part <= counts.parts) splitShortDataRecord(grid, part, counts.operators, record);
}

void ShortMethod::composeDataRecord(const workbench::StudySession& session, int part,
                                    std::string& record) const {
  const ShortCounts counts = shortCounts(session);
  if (part >= 1 && part <= counts.parts) composeShortDataRecord(grid, part, counts.operators, record);
}

void ShortMethod::dataEntry(workbench::StudySession& session) { shortDataEntry(session, *this); }

void ShortMethod::report(workbench::StudySession& session) { shortMethodReport(session, *this); }

const StudyProgramDescription& shortMethodProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

std::string ShortMethod::infoLineText(const workbench::StudySession& session, int screen) const {
  if (screen != 3) return {};
  return methodkit::studyLabel(session) + "    OPER: " + methodkit::operatorLetter(position.operatorIndex) +
         "  PART: " + methodkit::twoPlaces(position.part);
}

methodkit::StudyProgramCode studyProgramCode() {
  return {shortMethodProgram, methodkit::newMethod<ShortMethod>, reportSide};
}

}  // namespace shortmethod
