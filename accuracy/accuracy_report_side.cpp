#include "accuracy/accuracy_report_side.h"

#include <optional>
#include <string>
#include <vector>

#include "accuracy/accuracy_headline.h"
#include "accuracy/accuracy_program.h"

namespace accuracy {

using namespace methodkit;
using workbench::StudyText;

namespace {

// Column reading, with trial and master beside it as the readings export
// writes them; the master measurement is --master, or the master column.
ImportedReadings takeReadings(const ReadingsFile& file, const ImportRequest& request, workbench::StudyMethod& method) {
  std::vector<std::string> notes;
  file.requireColumns({"reading"}, {"trial", "master"}, {{"part", ""}, {"operator", ""}});
  const std::string& program = accuracyProgram().programName;
  const workbench::CountRule& rule = countRule(accuracyProgram().studyTemplate, StudyText::RepeatedMeasurements);
  const int n = static_cast<int>(file.rows().size());
  if (n < rule.minimum || n > rule.maximum)
    file.fail(program + " takes " + std::to_string(rule.minimum) + " to " + std::to_string(rule.maximum) +
              " repeated measurements; the file has " + std::to_string(n));
  // The measurements in the order of the rows, or numbered by trial as the
  // readings export writes them.
  OrderedReadings readings = orderedReadings(file, program, "repeated measurements", rule.maximum);
  const std::vector<std::string>& texts = readings.texts;
  notes = std::move(readings.notes);
  // The master: the option, or the column with the same text on each row.
  const std::optional<std::string> master = masterOfReadings(file, masterReading(request), "master");
  if (!master) throw ReportError(program + " needs the master measurement: --master VALUE, or a column master");
  auto& study = static_cast<AccuracyMethod&>(method).study;
  for (int i = 1; i <= n; ++i) study.text(i) = texts[static_cast<std::size_t>(i - 1)];
  study.text(kMasterText) = *master;
  return {{{StudyText::RepeatedMeasurements, std::to_string(n)}}, notes};
}

std::string gageRefusal(const workbench::StudyMethod& method) {
  const auto& m = static_cast<const AccuracyMethod&>(method);
  return dataSourceOf(m) == DataSource::LongMethodData
             ? "takes its readings from a long method study, not from a file"
             : "";
}


}  // namespace

ReportSide reportSide() {
  ReportSide side;
  side.method = "Gage accuracy against a master measurement";
  side.options = type1Options();
  side.build = [](const StudyFile& study, const GageInfo& gage, const ReportOptionValues& options) {
    return accuracyStudyReport(study, gage, options);
  };
  side.import.take = takeReadings;
  side.import.gageRefusal = gageRefusal;
  side.import.masterHelp = "the master measurement";
  side.import.columns = "reading (the master measurement is an option)";
  side.headlineKind = accuracyHeadlineKind();
  side.headline = accuracyStudyHeadline;
  return side;
}

}  // namespace accuracy
