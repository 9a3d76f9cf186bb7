// The records of MSR-RNG, MSR-BIA and MSR-SLP read from any bytes and
// written again: each program's study header record, the short method data
// record, the accuracy records 2 and 3 (raw data and long method data) and
// the linearity data record. A record written once is written again to the
// same bytes, and what the writer keeps of the file (offset 0, and the bytes
// around the linearity block) stays as it was read.

#include <map>
#include <string>

#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_records.h"
#include "fuzz_check.h"
#include "linearity/linearity_grid.h"
#include "linearity/linearity_program.h"
#include "shortmethod/short_data_record.h"
#include "shortmethod/short_method_program.h"
#include "workbench/study_header_record.h"

using fuzzcheck::require;

namespace {

constexpr std::size_t kRecordLength = 140;

std::string record(fuzzcheck::Input& in) {
  std::string r = in.upTo('\n');
  r.resize(kRecordLength, ' ');
  return r;
}

std::string studyHeaderWritten(const workbench::StudyHeaderLayout& layout, std::string_view r) {
  std::map<workbench::StudyText, std::string> texts;
  workbench::splitStudyHeader(layout, r, [&](workbench::StudyText t, std::string s) { texts[t] = std::move(s); });
  return workbench::composeStudyHeader(layout, [&](workbench::StudyText t) { return texts[t]; }, r);
}

void studyHeaders(const std::string& r) {
  for (const auto* program : {&shortmethod::shortMethodProgram(), &accuracy::accuracyProgram(),
                              &linearity::linearityProgram()}) {
    const std::string once = studyHeaderWritten(program->studyHeader, r);
    require(once.size() == kRecordLength, "study header length", once);
    require(studyHeaderWritten(program->studyHeader, once) == once, "study header written otherwise", r);
  }
}

void shortRecord(const std::string& r, int part, int operators) {
  shortmethod::ShortMeasurementGrid grid;
  shortmethod::splitShortDataRecord(grid, part, operators, r);
  std::string once = r;
  shortmethod::composeShortDataRecord(grid, part, operators, once);
  require(once.size() == kRecordLength, "short data record length", once);
  require(once[0] == r[0], "short data record's offset 0 changed", r);
  shortmethod::ShortMeasurementGrid again;
  shortmethod::splitShortDataRecord(again, part, operators, once);
  for (int op = 1; op <= operators; ++op)
    require(again.cell(part, op) == grid.cell(part, op), "short data record reads back otherwise", r);
  std::string twice = once;
  shortmethod::composeShortDataRecord(again, part, operators, twice);
  require(twice == once, "short data record written otherwise", r);
}

void accuracyRecords(const std::string& summary, const std::string& entry, accuracy::DataSource source, int n) {
  accuracy::AccuracyStudy study;
  accuracy::splitSummaryRecord(summary, source, study);
  accuracy::splitEntryRecord(entry, n, study);
  require(study.operators >= 0 && study.operators <= accuracy::kMaxOperators, "operators out of 0-3", summary);
  const std::string summaryOnce = accuracy::composeSummaryRecord(study, source);
  const std::string entryOnce = accuracy::composeEntryRecord(study, source, n);
  require(summaryOnce.size() == kRecordLength && entryOnce.size() == kRecordLength, "accuracy record length",
          summaryOnce + entryOnce);
  accuracy::AccuracyStudy again;
  accuracy::splitSummaryRecord(summaryOnce, source, again);
  accuracy::splitEntryRecord(entryOnce, n, again);
  require(accuracy::composeSummaryRecord(again, source) == summaryOnce, "accuracy record 2 written otherwise",
          summary);
  require(accuracy::composeEntryRecord(again, source, n) == entryOnce, "accuracy record 3 written otherwise", entry);
}

void linearityRecord(const std::string& r, int row, int parts) {
  linearity::LinearityGrid grid;
  linearity::splitLinearityRecord(grid, row, parts, r);
  std::string once = r;
  linearity::composeLinearityRecord(grid, row, parts, once);
  require(once.size() == kRecordLength, "linearity record length", once);
  require(once[0] == r[0] && once.substr(49) == r.substr(49), "linearity record outside its block changed", r);
  linearity::LinearityGrid again;
  linearity::splitLinearityRecord(again, row, parts, once);
  for (int p = 1; p <= parts; ++p)
    require(again.cell(row, p) == grid.cell(row, p), "linearity record reads back otherwise", r);
  std::string twice = once;
  linearity::composeLinearityRecord(again, row, parts, twice);
  require(twice == once, "linearity record written otherwise", r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const unsigned char shape = in.byte();
  const unsigned char counts = in.byte();
  studyHeaders(record(in));
  shortRecord(record(in), 1 + counts % shortmethod::kMaxParts, 2 + (counts >> 4) % (shortmethod::kMaxOperators - 1));
  const std::string summary = record(in);
  const std::string entry = record(in);
  accuracyRecords(summary, entry, shape & 1 ? accuracy::DataSource::LongMethodData : accuracy::DataSource::RawData,
                  1 + (shape >> 1) % accuracy::kMaxMeasurements);
  linearityRecord(record(in), (shape >> 4) % (linearity::kMaxTrials + 1), 1 + counts % linearity::kMaxParts);
  return 0;
}
