#pragma once
// What a report shows besides its own figures: the texts of the report
// heading, the date, the gage and the study as the session holds them; and a
// result figure as the screen shows it (the stored single) or as paper
// prints it (the value of the result's decimal text, at most 7 significant
// digits).

#include <string>
#include <string_view>

#include <vector>

#include "methodkit/report_layout.h"
#include "methodkit/specification_rules.h"
#include "workbench/study_session.h"

namespace methodkit {

struct ReportTexts {
  std::string reportHeading;
  std::string date;  // today, MM-DD-YYYY
  std::string gageNumber;
  std::string gageName;
  std::string gageType;
  std::string partNumber;
  std::string characteristic;
  std::string minimumSpec;
  std::string maximumSpec;
  std::string tolerance;
  std::string process;
  std::string performedBy;
  std::string comment;
  std::string studyNumber;
  std::string studyDate;  // the study's own, MM-DD-YYYY as typed
  std::string unit;
};

// The texts as the session holds them, with today's date.
ReportTexts reportTexts(workbench::StudySession& session);

// The specification texts of the study in memory.
SpecificationTexts specificationTexts(const workbench::StudySession& session);

// Lines 1 to 6 of every study printout: the heading, the date and the title
// "VARIABLE MEASUREMENT SYSTEM STUDY" underlined.
std::vector<std::string> studyPrintoutHead(const ReportTexts& texts);
// A printed report: that head, then the page's printed lines.
std::vector<std::string> studyPrintout(const ReportTexts& texts, const ReportLayout& page);

// The gage header block of a report from its texts, with the method's right
// column (label and text of each of the first three rows).
GageHeaderTexts gageHeaderTexts(const ReportTexts& texts, std::vector<GageHeaderTexts::Right> right);

enum class Medium { Screen, Paper };

// The value a medium formats: the single itself on the screen, the value of
// its decimal text on paper.
double shownValue(float v, Medium medium);

// The result through the mask in the medium's value, or "N/A" when it is
// not available.
std::string resultFigure(float v, std::string_view mask, Medium medium);

}  // namespace methodkit
