/*
 * Wires the long method into the report tool by filling a ReportSide with options and callbacks.
 * On import, takeReadings holds a readings file to the count rules of the study template, writes
 * its cells into the method's grid and hands the counts back as study texts. On a report, the
 * build callback turns the option values into AnovaOptions for longStudyReport, while the headline
 * goes straight to longStudyHeadline. The option keys tie the option list to the build callback,
 * so both sides use the same constants.
 */
#include "longmethod/long_report_side.h"

#include "longmethod/long_headline.h"
#include "longmethod/long_method_program.h"
#include "methodkit/long_study_layouts.h"

namespace longmethod {

namespace {

using workbench::StudyText;

constexpr const char* kAlpha = "--alpha";
constexpr const char* kMultiplier = "--multiplier";

// Columns part, operator, trial and reading; a part may be marked deleted.
methodkit::ImportedReadings takeReadings(const methodkit::ReadingsFile& file, const methodkit::ImportRequest&,
                                         workbench::StudyMethod& method) {
  file.requireColumns({"part", "operator", "trial", "reading"});
  const workbench::StudyTemplate& rules = methodkit::longStudyTemplate();
  const workbench::CountRule& parts = methodkit::countRule(rules, StudyText::Parts);
  const workbench::CountRule& operators = methodkit::countRule(rules, StudyText::Operators);
  const workbench::CountRule& trials = methodkit::countRule(rules, StudyText::Trials);
  const methodkit::Cells c = methodkit::cellsOf(file, longMethodProgram().programName,
                                                {{"part", "parts", parts.minimum, parts.maximum},
                                                 {"operator", "operators", operators.minimum, operators.maximum, true},
                                                 {"trial", "trials", trials.minimum, trials.maximum}},
                                                kDeletedText);
  // The cast is unchecked and relies on the caller passing a LongMethod. The key order is that of
  // the columns given to cellsOf: part, operator, trial.
  auto& grid = static_cast<LongMethod&>(method).grid;
  for (const methodkit::Cell& cell : c.cells) grid.cell(cell.key[0], cell.key[1], cell.key[2]) = cell.text;
  return {{{StudyText::Parts, std::to_string(c.counts[0])},
           {StudyText::Operators, std::to_string(c.counts[1])},
           {StudyText::Trials, std::to_string(c.counts[2])}},
          c.notes};
}

}  // namespace

methodkit::ReportSide reportSide() {
  // A default AnovaOptions supplies the option defaults, so the tool and the analysis cannot drift
  // apart.
  const AnovaOptions standard;
  methodkit::ReportSide side;
  side.method = "Gage repeatability and reproducibility, average and range (long) method";
  side.options = {
      {kAlpha, "ANOVA: pool the interaction when its p-value is above this (default 0.05)",
       standard.alphaToRemoveInteraction, 0.0, 1.0},
      {kMultiplier, "standard deviations of the study variation: 5.15 (default) or 6",
       standard.studyVariationMultiplier, 0.0, 0.0, {methodkit::kStudySpreadSigmasDouble, 6.0}},
  };
  side.build = [](const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                  const methodkit::ReportOptionValues& options) {
    // The values fill AnovaOptions by position: alpha first, then the multiplier.
    return longStudyReport(study, gage, {options[kAlpha], options[kMultiplier]});
  };
  side.import.take = takeReadings;
  side.import.columns = "part, operator, trial, reading";
  side.headlineKind = longHeadlineKind();
  side.headline = longStudyHeadline;
  return side;
}

}  // namespace longmethod
