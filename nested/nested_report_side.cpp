#include "nested/nested_report_side.h"

#include <string>

#include "methodkit/entry_position.h"
#include "nested/nested_headline.h"
#include "nested/nested_import.h"
#include "nested/nested_program.h"

namespace nested {

namespace {

using workbench::StudyText;

// The study's own texts given as options: the study variation (6 unless
// given) and the historical standard deviation, held to the template's rules.
std::string studyVariationText(const methodkit::ImportRequest& request) {
  const auto given = request.texts.find(kStudyVariation);
  if (given == request.texts.end()) return "6";
  if (!studyVariationOf(given->second))
    throw methodkit::ReportError("--study-variation \"" + given->second + "\" is not 6 or 5.15");
  return given->second;
}

void checkHistorical(const methodkit::ImportRequest& request) {
  const auto given = request.texts.find(kHistoricalDeviation);
  if (given != request.texts.end() && !historicalOf(given->second).valid)
    throw methodkit::ReportError("--historical-sd \"" + given->second + "\" is not a standard deviation above 0");
}

// Columns operator, part and reading, trial where the file has it; the
// readings export's master column stays empty.
methodkit::ImportedReadings takeReadings(const methodkit::ReadingsFile& file, const methodkit::ImportRequest& request,
                                         workbench::StudyMethod& method) {
  const std::string studyVariation = studyVariationText(request);
  checkHistorical(request);
  file.requireColumns({"operator", "part", "reading"}, {"trial"}, {{"master", ""}});
  const int op = file.column("operator"), part = file.column("part"), reading = file.column("reading"),
            trial = file.column("trial");
  std::vector<NestedImportRow> rows;
  int empty = 0;
  for (const methodkit::CsvRow& row : file.rows()) {
    const auto field = [&](int c) { return methodkit::upperCase(methodkit::trimmedField(row.fields[static_cast<std::size_t>(c)])); };
    NestedImportRow r{field(op), field(part), methodkit::readingText(file, row, reading), std::nullopt};
    if (r.op.empty()) file.fail(row, op, "no operator");
    if (r.part.empty()) file.fail(row, part, "no part");
    if (trial >= 0) r.trial = field(trial);
    if (r.reading.empty()) ++empty;
    rows.push_back(std::move(r));
  }
  NestedImportResult taken = takeNestedRows(rows);
  if (!taken.study) file.fail(taken.refusal);
  const NestedImport& s = *taken.study;
  static_cast<NestedMethod&>(method).readings = s.readings;

  methodkit::ImportedReadings imported{{{kOperatorsText, std::to_string(s.counts.operators)},
                                        {kPartsText, std::to_string(s.counts.parts)},
                                        {kReadingsText, std::to_string(s.counts.readings)},
                                        {kStudyVariation, studyVariation}},
                                       {}};
  bool lettered = true;
  for (std::size_t o = 0; o < s.operatorLabels.size(); ++o)
    lettered = lettered && s.operatorLabels[o] == methodkit::operatorLetter(static_cast<int>(o + 1));
  if (!lettered) {
    std::string names = "operators by name:";
    for (std::size_t o = 0; o < s.operatorLabels.size(); ++o)
      names += (o == 0 ? " " : ", ") + s.operatorLabels[o] + " is " + methodkit::operatorLetter(static_cast<int>(o + 1));
    imported.notes.push_back(names);
  }
  if (empty > 0) imported.notes.push_back(methodkit::emptyReadingsNote(empty));
  return imported;
}

}  // namespace

methodkit::ReportSide reportSide() {
  methodkit::ReportSide side;
  side.method = "Gage repeatability and reproducibility, nested (destructive test)";
  side.foreignOptions = "the study variation and the historical standard deviation are the study's own";
  side.build = [](const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                  const methodkit::ReportOptionValues&) { return nestedStudyReport(study, gage); };
  side.import.take = takeReadings;
  side.import.textOptions = {{"--study-variation", kStudyVariation, "study template text: 6 (unless given) or 5.15"},
                             {"--historical-sd", kHistoricalDeviation,
                              "study template text: the process's historical standard deviation"}};
  side.import.columns = "operator, part, reading, trial (optional)";
  side.headlineKind = nestedHeadlineKind();
  side.headline = nestedStudyHeadline;
  return side;
}

}  // namespace nested
