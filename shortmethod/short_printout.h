#pragma once
// The short method report on paper (P on the report screen).
//
// shortReportPrintout is pure: it returns the page as its lines of text
// (code page 437 bytes, without line ends), every item at its print
// position. printShortReport sends them to the printer and ends the page
// with a form feed.

#include <string>
#include <vector>

#include "shortmethod/short_computation.h"
#include "shortmethod/short_measurement_grid.h"
#include "workbench/study_session.h"

namespace shortmethod {

// ErrorTrap location code of printing the report.
inline constexpr int kLocationPrintReport = 300;

// The texts of the report header, as the session holds them.
struct ShortReportTexts {
  std::string reportHeading;
  std::string date;  // today, MM-DD-YYYY
  std::string gageNumber;
  std::string gageName;
  std::string gageType;
  std::string partNumber;
  std::string characteristic;
  std::string minimumSpec;
  std::string maximumSpec;
  std::string process;
  std::string performedBy;
  std::string comment;
};

ShortReportTexts shortReportTexts(workbench::StudySession& session);

std::vector<std::string> shortReportPrintout(const ShortReportTexts& texts, const ShortMeasurementGrid& grid,
                                             const ShortCounts& counts, const ShortComputation& c);

// Prints the lines and the form feed, each through the error trap on its
// own, so F10 after a printer failure sends again exactly the line that
// failed.
void printShortReport(workbench::StudySession& session, const std::vector<std::string>& lines);

}  // namespace shortmethod
