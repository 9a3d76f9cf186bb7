#include "type1/type1_report_side.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "type1/type1_headline.h"
#include "type1/type1_program.h"
#include "workbench/numbers.h"

namespace capability {

using namespace methodkit;
using workbench::StudyText;

namespace {

// The readings of the master part, as many as the template plans, in the
// order of the rows or numbered by trial; the master's reference value is
// --master or the master column, so the readings export imports as it is.
// K and the study variation are the template's (its first study's unless
// given).
ImportedReadings takeType1(const ReadingsFile& file, const ImportRequest& options, workbench::StudyMethod& method) {
  file.requireColumns({"reading"}, {"trial", "master"}, {{"part", ""}, {"operator", ""}});
  const workbench::StudyProgramDescription& program = type1Program();
  const workbench::CountRule& planned = kReadingsRule;
  const workbench::CountRule& share = kToleranceRule;
  const int n = static_cast<int>(file.rows().size());
  if (n < planned.minimum || n > planned.maximum)
    file.fail(program.programName + " takes " + std::to_string(planned.minimum) + " to " +
              std::to_string(planned.maximum) + " readings; the file has " + std::to_string(n));
  // A reading is a number, as the readings grid takes it ("1e-3", "0..1"
  // and "-" are refused there too); a blank one stays blank.
  for (const std::string column : {"reading", "master"})
    if (const int c = file.column(column); c >= 0)
      for (const CsvRow& row : file.rows())
        if (const std::string text = readingText(file, row, c); !text.empty() && !workbench::isNumberText(text))
          file.fail(row, c, "\"" + text + "\" is not a number");
  // In the order of the rows, or numbered by trial as the readings export
  // writes them; the reference value from --master or the master column.
  OrderedReadings ordered = orderedReadings(file, program.programName, "readings", planned.maximum);
  std::vector<std::string> notes = std::move(ordered.notes);
  const std::optional<std::string> reference = masterOfReadings(file, masterReading(options), "reference value");
  if (!reference)
    throw ReportError(program.programName +
                      " needs the master's reference value: --master VALUE, or a column master");
  auto& readings = static_cast<Type1Method&>(method).readings;
  for (int i = 1; i <= n; ++i) readings.text(i) = ordered.texts[static_cast<std::size_t>(i - 1)];
  // K and the study variation as the study template takes them, checked
  // before anything is written.
  if (const auto k = options.texts.find(kTolerancePercent); k != options.texts.end()) {
    const double v = workbench::valueOf(k->second);
    if (!(v >= share.minimum && v <= share.maximum))
      throw ReportError("--k-percent \"" + k->second + "\" is not within " + std::to_string(share.minimum) + " to " +
                        std::to_string(share.maximum));
  }
  if (const auto l = options.texts.find(kStudyVariation); l != options.texts.end())
    if (!studyVariationTaken(l->second))
      throw ReportError("--study-variation \"" + l->second + "\" is not 4, 5.15 or 6");
  std::map<workbench::StudyText, std::string> counts = {{kPlannedReadings, std::to_string(n)},
                                                         {kReferenceValue, *reference}};
  if (options.texts.count(kTolerancePercent) == 0) counts[kTolerancePercent] = share.firstStudyDefault;
  if (options.texts.count(kStudyVariation) == 0) counts[kStudyVariation] = std::string(kFirstStudyVariation);
  return {counts, notes};
}

}  // namespace

ReportSide reportSide() {
  ReportSide side;
  side.method = "Type 1 gage study: Cg and Cgk of repeated readings of one master part";
  side.foreignOptions = "K and the study variation are the study's own, in its template";
  side.build = [](const StudyFile& study, const GageInfo& gage, const ReportOptionValues&) {
    return type1StudyReport(study, gage);
  };
  side.import.take = takeType1;
  side.import.textOptions = {{"--k-percent", kTolerancePercent, "study template text"},
                             {"--study-variation", kStudyVariation, "study template text"}};
  side.import.masterHelp = "the master's reference value";
  side.import.columns = "reading (10 to 50), trial (the reading's number) and master (the reference value) as the "
                        "readings export writes them; the reference value may be --master instead";
  side.headlineKind = type1HeadlineKind();
  side.headline = type1StudyHeadline;
  return side;
}

}  // namespace capability
