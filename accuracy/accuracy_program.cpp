#include "accuracy/accuracy_program.h"

#include <algorithm>

#include "accuracy/accuracy_data_entry.h"
#include "accuracy/accuracy_records.h"
#include "accuracy/accuracy_report.h"
#include "accuracy/use_long_method_data.h"
#include "console/keys.h"
#include "methodkit/long_study_layouts.h"
#include "workbench/gage_library.h"
#include "workbench/record_fields.h"
#include "workbench/suite_programs.h"
#include "accuracy/accuracy_report_side.h"

namespace accuracy {

using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-BIA");
  p.rightColumnHeading = "Routines for Accuracy Files";
  p.optionMenuRow8 = "<F2> Use Long Method Data";
  // F2 reads the long method's library and studies.
  const workbench::SuiteProgram& longMethod = workbench::suiteProgram("MSR-AVR");
  p.readLibraries = {{std::string(longMethod.library), std::string(longMethod.filePrefix),
                      methodkit::longStudyHeaderLayout(), methodkit::longStudyCounts()}};
  p.optionMenuKeys = {{console::key::kF2, kLongMethodLibrary}};
  p.screens[1].dividerRow = 15;
  for (int n : {3, 6}) p.screens[n].fieldKeyHelp = true;

  // Study template: 10 fields, 1-10 repeated measurements. GAC-LIB keeps the
  // data source of each gage at offset 51.
  p.libraryKeepsGageMark = true;
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::templateFields(
      workbench::templateWithSpecification(),
      {{StudyText::RepeatedMeasurements, "Number of Repeated Measurements (1-10):", 10, 2, 10, 43, 2, 2,
        workbench::FieldType::Numeric, "(for Selected Part)", 11, 2}},
      22);
  p.studyTemplate.counts = {{StudyText::RepeatedMeasurements, 1, 10, "10"}};
  p.studyHeader.fields = {{StudyText::MinimumSpec, 0, 8},
                          {StudyText::MaximumSpec, 8, 8},
                          {StudyText::Unit, 16, 10},
                          {StudyText::RepeatedMeasurements, 26, 2},
                          {StudyText::PerformedBy, 28, 20},
                          {StudyText::Comment, 48, 70},
                          {StudyText::Process, 118, 8}};
  p.studyHeader.blanks = {{126, 14}};

  workbench::drawnScreen(p.screens[3], "MASTER MEASUREMENTS - Based on Long Method Data",
                         {{19, 2, "<F5> Save            "}});

  ScreenLayout& longData = p.screens[5];
  longData.dividerRow = 15;
  workbench::drawnScreen(longData, "GAGE LONG METHOD DATA", {});

  ScreenLayout& raw = p.screens[6];
  workbench::drawnScreen(raw, "ACCURACY DATA ENTRY - Based on Raw Data", {{19, 2, "<F5> Save             "}});

  const char* const kReportLegend = "<P> Print        <T> Transfer Results";
  workbench::drawnReportScreen(p.screens[7], 3, "VARIABLE MEASUREMENT SYSTEM STUDY",
                               "ACCURACY REPORT - Based on Long Method Data", kReportLegend);
  workbench::drawnReportScreen(p.screens[8], 3, "VARIABLE MEASUREMENT SYSTEM STUDY",
                               "ACCURACY REPORT - Based on Raw Data", kReportLegend);
  return p;
}

}  // namespace

DataSource dataSourceOf(const AccuracyMethod& method) {
  return dataSourceOfMark(method.dataSource);
}

int measurementCount(const workbench::StudySession& session) {
  return std::max(1, workbench::heldCount(session, workbench::StudyText::RepeatedMeasurements));
}

void AccuracyMethod::clearMeasurements(workbench::StudySession&) {
  study.clearTexts();
  study.operators = 0;
  study.operatorAverages.fill(0.0f);
  longReadings = {};
}

void AccuracyMethod::dataEntry(workbench::StudySession& session) { accuracyDataEntry(session, *this); }

void AccuracyMethod::report(workbench::StudySession& session) { accuracyReport(session, *this); }

void AccuracyMethod::optionMenuKey(workbench::StudySession& session, char extendedCode) {
  if (extendedCode == console::key::kF2) useLongMethodData(session);
}

void AccuracyMethod::useLongMethodData(workbench::StudySession& session) { accuracy::useLongMethodData(session, *this); }

std::string AccuracyMethod::infoLineText(const workbench::StudySession& session, int screen) const {
  if (screen != 3 && screen != 6) return {};
  if (position.master) return methodkit::studyLabel(session) + "    Master Measurement";
  return methodkit::studyLabel(session) + "    PART: " + methodkit::twoPlaces(position.part) + "          ";
}

void AccuracyMethod::takeGageMark(workbench::StudySession&, std::optional<char> mark) { dataSource = mark; }

char AccuracyMethod::gageMarkToSave(workbench::StudySession&) {
  if (!dataSource) dataSource = static_cast<char>(DataSource::RawData);
  return *dataSource;
}

namespace {

bool readingLongMethodFiles(const workbench::StudySession& session) {
  return session.libraryInUse == kLongMethodLibrary;
}

}  // namespace

int AccuracyMethod::dataRecordCount(const workbench::StudySession& session) const {
  if (readingLongMethodFiles(session))
    return workbench::heldCount(session, workbench::StudyText::Parts);
  return 2;
}

void AccuracyMethod::splitDataRecord(workbench::StudySession& session, int k, std::string_view record) {
  if (readingLongMethodFiles(session)) {
    if (k >= 1 && k <= methodkit::kLongMaxParts)
      longReadings[static_cast<std::size_t>(k - 1)] =
          methodkit::splitLongDataRecord(record, workbench::heldCount(session, workbench::StudyText::Operators));
    return;
  }
  if (k == 1) splitSummaryRecord(record, dataSourceOf(*this), study);
  if (k == 2) splitEntryRecord(record, measurementCount(session), study);
}

void AccuracyMethod::composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const {
  // The long method's files are never written from here.
  if (readingLongMethodFiles(session)) return;
  if (k == 1) record = composeSummaryRecord(study, dataSourceOf(*this));
  if (k == 2) record = composeEntryRecord(study, dataSourceOf(*this), measurementCount(session));
}

const StudyProgramDescription& accuracyProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

methodkit::StudyProgramCode studyProgramCode() {
  return {accuracyProgram, methodkit::newMethod<AccuracyMethod>, reportSide};
}

}  // namespace accuracy
