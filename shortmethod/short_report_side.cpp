#include "shortmethod/short_report_side.h"

#include "shortmethod/short_headline.h"
#include "shortmethod/short_method_program.h"

namespace shortmethod {

namespace {

using workbench::StudyText;

// Columns part, operator and reading; a trial column of the readings
// export may stand beside them with 1 in every row.
methodkit::ImportedReadings takeReadings(const methodkit::ReadingsFile& file, const methodkit::ImportRequest&,
                                         workbench::StudyMethod& method) {
  file.requireColumns({"part", "operator", "reading"}, {}, {{"trial", "1"}});
  const workbench::StudyTemplate& rules = shortMethodProgram().studyTemplate;
  const workbench::CountRule& parts = methodkit::countRule(rules, StudyText::Parts);
  const workbench::CountRule& operators = methodkit::countRule(rules, StudyText::Operators);
  const methodkit::Cells c = methodkit::cellsOf(file, shortMethodProgram().programName,
                                                {{"part", "parts", parts.minimum, parts.maximum},
                                                 {"operator", "operators", operators.minimum, operators.maximum, true}});
  auto& grid = static_cast<ShortMethod&>(method).grid;
  for (const methodkit::Cell& cell : c.cells) grid.cell(cell.key[0], cell.key[1]) = cell.text;
  return {{{StudyText::Parts, std::to_string(c.counts[0])}, {StudyText::Operators, std::to_string(c.counts[1])}},
          c.notes};
}

}  // namespace

methodkit::ReportSide reportSide() {
  methodkit::ReportSide side;
  side.method = "Gage repeatability and reproducibility, range (short) method";
  side.build = [](const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                  const methodkit::ReportOptionValues&) { return shortStudyReport(study, gage); };
  side.import.take = takeReadings;
  side.import.columns = "part, operator, reading";
  side.headlineKind = shortHeadlineKind();
  side.headline = shortStudyHeadline;
  return side;
}

}  // namespace shortmethod
