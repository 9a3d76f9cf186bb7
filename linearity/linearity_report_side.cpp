#include "linearity/linearity_report_side.h"

#include <map>
#include <utility>

#include "linearity/linearity_headline.h"
#include "linearity/linearity_program.h"

namespace linearity {

namespace {

using workbench::StudyText;

// Columns part, master, trial and reading; each part's master the same on
// each of its rows. An operator column of the readings export may stand
// beside them, empty.
methodkit::ImportedReadings takeReadings(const methodkit::ReadingsFile& file, const methodkit::ImportRequest&,
                                         workbench::StudyMethod& method) {
  file.requireColumns({"part", "master", "trial", "reading"}, {}, {{"operator", ""}});
  const workbench::StudyTemplate& rules = linearityProgram().studyTemplate;
  const workbench::CountRule& parts = methodkit::countRule(rules, StudyText::Parts);
  const workbench::CountRule& trials = methodkit::countRule(rules, StudyText::Trials);
  const methodkit::Cells c = methodkit::cellsOf(
      file, linearityProgram().programName,
      {{"part", "parts", parts.minimum, parts.maximum}, {"trial", "trials", trials.minimum, trials.maximum}});
  auto& grid = static_cast<LinearityMethod&>(method).grid;
  for (const methodkit::Cell& cell : c.cells) grid.cell(cell.key[1], cell.key[0]) = cell.text;
  const int master = file.column("master");
  std::map<int, std::pair<std::string, int>> masters;  // part: text, line
  for (std::size_t i = 0; i < file.rows().size(); ++i) {
    const methodkit::CsvRow& row = file.rows()[i];
    const int part = c.cells[i].key[0];
    const std::string text = methodkit::readingText(file, row, master);
    const auto [it, fresh] = masters.emplace(part, std::make_pair(text, row.line));
    if (!fresh && it->second.first != text)
      file.fail(row, master,
                "part " + std::to_string(part) + " has the master " + it->second.first + " on line " +
                    std::to_string(it->second.second));
    grid.cell(kMasterRow, part) = text;
  }
  return {{{StudyText::Parts, std::to_string(c.counts[0])}, {StudyText::Trials, std::to_string(c.counts[1])}},
          c.notes};
}

}  // namespace

methodkit::ReportSide reportSide() {
  methodkit::ReportSide side;
  side.method = "Gage linearity over the operating range, by a least-squares line";
  side.build = [](const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                  const methodkit::ReportOptionValues&) { return linearityStudyReport(study, gage); };
  side.import.take = takeReadings;
  side.import.columns = "part, master, trial, reading";
  side.headlineKind = linearityHeadlineKind();
  side.headline = linearityStudyHeadline;
  return side;
}

}  // namespace linearity
