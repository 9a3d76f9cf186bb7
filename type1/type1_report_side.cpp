#include "type1/type1_report_side.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "type1/type1_headline.h"
#include "type1/type1_program.h"

namespace capability {

using namespace methodkit;
using workbench::StudyText;

namespace {

// The readings of the master part in the order of the rows, as many as the
// template plans; the master's reference value is --master. K and the study
// variation are the template's (its first study's unless given).
ImportedReadings takeType1(const ReadingsFile& file, const ImportRequest& options, workbench::StudyMethod& method) {
  std::vector<std::string> notes;
  file.requireColumns({"reading"}, {}, {{"part", ""}, {"operator", ""}, {"master", ""}});
  const workbench::StudyProgramDescription& program = type1Program();
  const workbench::CountRule& planned = kReadingsRule;
  const workbench::CountRule& share = kToleranceRule;
  const int n = static_cast<int>(file.rows().size());
  if (n < planned.minimum || n > planned.maximum)
    file.fail(program.programName + " takes " + std::to_string(planned.minimum) + " to " +
              std::to_string(planned.maximum) + " readings; the file has " + std::to_string(n));
  const std::optional<std::string> reference = masterReading(options);
  if (!reference) throw ReportError(program.programName + " needs the master's reference value: --master VALUE");
  auto& readings = static_cast<Type1Method&>(method).readings;
  int empty = 0;
  for (int i = 1; i <= n; ++i) {
    readings.text(i) = readingText(file, file.rows()[static_cast<std::size_t>(i - 1)], file.column("reading"));
    if (readings.text(i).empty()) ++empty;
  }
  if (empty > 0) notes.push_back(emptyReadingsNote(empty));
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
  side.import.columns = "reading (10 to 50; the master's reference value is an option)";
  side.headlineKind = type1HeadlineKind();
  side.headline = type1StudyHeadline;
  return side;
}

}  // namespace capability
