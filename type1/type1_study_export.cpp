// A Type 1 study for the report tool: the readings as typed and every
// figure of its report screen in the method kit's Type 1 section, with the
// reason of each N/A, and the run chart and histogram of the readings.

#include "type1/type1_headline.h"
#include "type1/type1_program.h"
#include "type1/type1_records.h"
#include "type1/type1_report_side.h"
#include "methodkit/type1_figures.h"
#include "methodkit/type1_report_section.h"
#include "workbench/numbers.h"

namespace capability {

using namespace methodkit;
using workbench::StudyText;

namespace {

Type1Readings readReadings(StudyReport& r, const StudyFile& study) {
  Type1Readings readings;
  for (int k = 1; k <= kReadingRecords; ++k)
    if (static_cast<std::size_t>(k) <= study.dataRecords.size())
      splitReadingsRecord(study.dataRecords[static_cast<std::size_t>(k - 1)], k, readings);
  noteRecords(r, study, kReadingRecords,
              [](std::size_t i) { return "readings " + std::to_string(10 * i + 1) + " to " + std::to_string(10 * i + 10); });
  return readings;
}

// The readings typed, by their number on the entry screen.
void addReadings(StudyReport& r, const Type1Readings& readings, const std::string& reference) {
  r.readings.title = "Readings of the master part";
  r.readings.corner = "Reading";
  r.readings.id = "readings";
  r.readings.addColumn("Reading", "reading");
  r.hasMasters = true;
  for (int i = 1; i <= kMaxReadings; ++i) {
    const std::string text = fileText(readings.text(i));
    if (text.empty()) continue;
    // A reading that is not a number (from a file written before the grid
    // took numbers only) has no value, and says why.
    TableCell cell = textCell(text);
    if (workbench::isNumberText(text))
      cell.value = workbench::valueOf(text);
    else
      cell.reason = "not a number";
    r.readings.addRow(std::to_string(i), std::to_string(i), {std::move(cell)});
    r.tidyReadings.push_back({0, "", i, text, false, reference});
  }
}

// The study's texts as the computation reads them, as the report screen
// takes them from the study in memory.
Type1Specification specificationOf(const StudyFile& study) {
  return {study.text(kReferenceValue),   study.text(StudyText::MinimumSpec), study.text(StudyText::MaximumSpec),
          study.text(kTolerancePercent), study.text(kStudyVariation),        Type1Ranges{},
          study.text(kPlannedReadings)};
}

Type1Results computeType1Of(const StudyFile& study, const Type1Readings& readings) {
  return computeType1(readingTexts(readings), specificationOf(study));
}

}  // namespace

Headline type1StudyHeadline(const StudyFile& study, const GageInfo&, StudyReport& notes) {
  requireDataRecords(study);
  return type1Headline(computeType1Of(study, readReadings(notes, study)));
}

StudyReport type1StudyReport(const StudyFile& study, const GageInfo& gage) {
  StudyReport r = reportShell(study, gage,
                              {{"Reference Value", "reference_value", kReferenceValue},
                               {"Minimum Spec.", "minimum_spec", StudyText::MinimumSpec},
                               {"Maximum Spec.", "maximum_spec", StudyText::MaximumSpec},
                               {"Percent of Tolerance K (%)", "k_percent", kTolerancePercent},
                               {"Study Variation (sd)", "study_variation", kStudyVariation},
                               {"Number of Readings", "readings_planned", kPlannedReadings}});
  requireDataRecords(study);
  const Type1Readings readings = readReadings(r, study);
  const std::string reference = study.text(kReferenceValue);
  const Type1Results c = computeType1Of(study, readings);
  addReadings(r, readings, fileText(reference));
  // What the readings lack beside the template: a reading that is not a
  // number, fewer (or more) readings than planned.
  if (c.notANumber > 0) r.dataNotes.push_back(fileText(shortfallReason(c).substr(5)));  // quotes the reading
  if (c.planned > 0 && c.readings != c.planned) r.dataNotes.push_back(plannedNotice(c));
  r.sections.push_back(type1Section(c, specificationOf(study)));
  for (Chart& chart : type1Charts(readingTexts(readings), c)) r.charts.push_back(std::move(chart));
  return r;
}

}  // namespace capability
