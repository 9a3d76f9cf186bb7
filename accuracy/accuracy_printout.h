#pragma once
// The accuracy report on paper, as its lines of text (code page 437 bytes,
// without line ends), every item at its column.

#include <string>
#include <vector>

#include "accuracy/accuracy_computation.h"

namespace accuracy {

// The texts of the report header.
struct AccuracyReportTexts {
  std::string reportHeading;
  std::string date;  // today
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

// The printed report, the form feed not included.
std::vector<std::string> accuracyPrintout(const AccuracyReportTexts& texts, const AccuracyResults& results,
                                          const AccuracyStudy& study);

}  // namespace accuracy
