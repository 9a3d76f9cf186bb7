#pragma once
// MSR-BIA: the accuracy study program, from raw readings or from a long
// method study.

#include <optional>
#include <string>
#include <string_view>

#include "methodkit/study_program_code.h"
#include "accuracy/accuracy_study.h"
#include "accuracy/long_method_averages.h"
#include "methodkit/entry_position.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace accuracy {

const workbench::StudyProgramDescription& accuracyProgram();

// ErrorTrap location codes of the accuracy program's own device operations.
inline constexpr int kLocationPrintReport = 401;
// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 402;
inline constexpr int kLocationLongMethodRead = 404;
inline constexpr int kLocationGageWrite = 405;

class AccuracyMethod;

// The library index of the long method's files in the description's
// readLibraries, in use while F2 reads them.
inline constexpr int kLongMethodLibrary = 1;

// The data source of the gage in memory: long method data only for a gage
// read from GAC-LIB with "L" (or created by F2), raw data otherwise.
DataSource dataSourceOf(const AccuracyMethod& method);
// The number of repeated measurements n of the study in memory, held to 1-10.
int measurementCount(const workbench::StudySession& session);

// The accuracy method's entries and reports, as the OptionMenu calls them.
class AccuracyMethod : public workbench::StudyMethod {
 public:
  // F3, and F7 of the study detail: the entry screen of the gage's source.
  void dataEntry(workbench::StudySession& session) override;
  // F8.
  void report(workbench::StudySession& session) override;
  // F2 of the option menu, with the long method's library in use.
  void optionMenuKey(workbench::StudySession& session, char extendedCode) override;
  // F2: an accuracy gage and study from a long method study.
  void useLongMethodData(workbench::StudySession& session);
  // The master grid's and the raw data entry's InfoLine: the part, or the
  // master measurement.
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;
  // GAC-LIB keeps the data source of each gage at offset 51.
  void takeGageMark(workbench::StudySession& session, std::optional<char> mark) override;
  // A gage not read from GAC-LIB is saved as raw data.
  char gageMarkToSave(workbench::StudySession& session) override;
  // AccuracyTexts 1 to 11 emptied, no operators' averages, no long method
  // readings.
  void clearMeasurements(workbench::StudySession& session) override;
  // With GAC-LIB in use the accuracy records 2 and 3; with the long
  // method's library in use (F2 reading a long method study) one
  // LongDataRecord per part into longReadings.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int k, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const override;

  AccuracyStudy study;
  LongStudyReadings longReadings{};
  // The data source of the gage ("R" or "L") as read from GAC-LIB; none for
  // a gage not read from it.
  std::optional<char> dataSource;
  methodkit::EntryPosition position;
};

// The program's code for the suite's tools and tests (cmake/StudyPrograms.cmake).
methodkit::StudyProgramCode studyProgramCode();

}  // namespace accuracy
