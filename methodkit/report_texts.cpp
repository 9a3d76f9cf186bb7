#include "methodkit/report_texts.h"

#include "methodkit/not_available.h"
#include "methodkit/printout.h"
#include "workbench/numbers.h"

namespace methodkit {

ReportTexts reportTexts(workbench::StudySession& session) {
  using workbench::StudyText;
  const workbench::Workspace& w = session.workspace;
  ReportTexts t;
  t.reportHeading = session.config.reportHeading;
  t.date = session.con().today();
  t.gageNumber = w.gageNumber;
  t.gageName = w.gageName;
  t.gageType = w.gageType;
  t.partNumber = w.text(StudyText::PartNumber);
  t.characteristic = w.text(StudyText::Characteristic);
  t.minimumSpec = w.text(StudyText::MinimumSpec);
  t.maximumSpec = w.text(StudyText::MaximumSpec);
  t.tolerance = w.text(StudyText::Tolerance);
  t.process = w.text(StudyText::Process);
  t.performedBy = w.text(StudyText::PerformedBy);
  t.comment = w.text(StudyText::Comment);
  t.studyNumber = w.studyNumberText;
  t.studyDate = w.studyDate;
  t.unit = w.text(StudyText::Unit);
  return t;
}

std::vector<std::string> studyPrintoutHead(const ReportTexts& texts) {
  return printoutHead(texts.reportHeading, texts.date, "VARIABLE MEASUREMENT SYSTEM STUDY");
}

std::vector<std::string> studyPrintout(const ReportTexts& texts, const ReportLayout& page) {
  std::vector<std::string> lines = studyPrintoutHead(texts);
  const std::vector<std::string> printed = reportPaperLines(page);
  lines.insert(lines.end(), printed.begin(), printed.end());
  return lines;
}

GageHeaderTexts gageHeaderTexts(const ReportTexts& t, std::vector<GageHeaderTexts::Right> right) {
  return {t.gageNumber, t.gageName, t.gageType, t.partNumber, t.characteristic, t.performedBy, t.comment,
          std::move(right)};
}

double shownValue(float v, Medium medium) {
  return medium == Medium::Paper ? workbench::decimalTextValue(v) : static_cast<double>(v);
}

std::string resultFigure(float v, std::string_view mask, Medium medium) {
  return maskedFigure(shownValue(v, medium), available(v), mask);
}

SpecificationTexts specificationTexts(const workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  using workbench::StudyText;
  return {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec), w.text(StudyText::Process)};
}

}  // namespace methodkit
