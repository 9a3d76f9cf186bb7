// Every record of MSR-AVR's files read from any bytes and written again:
// the gage record, the directory header and entry, the study header record
// and the long method data record. What is written once reads back as it
// was read, and is written again to the same bytes.

#include <map>
#include <string>

#include "fuzz_check.h"
#include "longmethod/long_measurement_grid.h"
#include "longmethod/long_method_program.h"
#include "workbench/gage_record.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"

using fuzzcheck::require;

namespace {

std::string record(fuzzcheck::Input& in, std::size_t length) {
  std::string r = in.upTo('\n');
  if (r.size() > length) r.resize(length);
  return r;
}

void gage(const std::string& r, bool withDataSource) {
  const workbench::GageRecord once = workbench::splitGageRecord(r, withDataSource);
  const std::string written = workbench::composeGageRecord(once);
  require(written.size() == workbench::kGageRecordLength, "gage record length", written);
  workbench::GageRecord again = workbench::splitGageRecord(written, withDataSource);
  again.status = once.status;
  require(again == once, "gage record reads back otherwise", r);
  require(workbench::composeGageRecord(again) == written, "gage record written otherwise", r);
}

void index(const std::string& r) {
  const auto header = workbench::splitIndexHeader(r);
  const std::string h = workbench::composeIndexHeader(header);
  require(h.size() == workbench::kIndexRecordLength, "index header length", h);
  require(workbench::splitIndexHeader(h) == header, "index header reads back otherwise", r);

  const auto entry = workbench::splitIndexEntry(r);
  const std::string e = workbench::composeIndexEntry(entry);
  require(e.size() == workbench::kIndexRecordLength, "index entry length", e);
  require(workbench::splitIndexEntry(e) == entry, "index entry reads back otherwise", r);
  require(workbench::composeIndexEntry(workbench::splitIndexEntry(e)) == e, "index entry written otherwise", r);
}

std::string studyHeaderWritten(const workbench::StudyHeaderLayout& layout, std::string_view r) {
  std::map<workbench::StudyText, std::string> texts;
  workbench::splitStudyHeader(layout, r, [&](workbench::StudyText t, std::string s) { texts[t] = std::move(s); });
  return workbench::composeStudyHeader(layout, [&](workbench::StudyText t) { return texts[t]; }, r);
}

void studyHeader(const std::string& r) {
  const auto& layout = longmethod::longMethodProgram().studyHeader;
  const std::string once = studyHeaderWritten(layout, r);
  require(once.size() == workbench::kStudyRecordLength, "study header length", once);
  require(studyHeaderWritten(layout, once) == once, "study header written otherwise", r);
}

void dataRecord(const std::string& r, int part, int operators) {
  longmethod::LongMeasurementGrid grid;
  grid.splitRecord(part, operators, r);
  std::string once = r;
  grid.composeRecord(part, operators, once);
  require(once.size() >= longmethod::kDataRecordLength, "data record length", once);
  longmethod::LongMeasurementGrid again;
  again.splitRecord(part, operators, once);
  for (int op = 1; op <= operators; ++op)
    for (int t = 1; t <= longmethod::kMaxTrials; ++t)
      require(again.cell(part, op, t) == grid.cell(part, op, t), "data record reads back otherwise", r);
  std::string twice = once;
  again.composeRecord(part, operators, twice);
  require(twice == once, "data record written otherwise", r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const unsigned char shape = in.byte();
  gage(record(in, workbench::kGageRecordLength), shape & 1);
  index(record(in, workbench::kIndexRecordLength));
  studyHeader(record(in, workbench::kStudyRecordLength));
  std::string r = record(in, longmethod::kDataRecordLength);
  r.resize(longmethod::kDataRecordLength, ' ');
  dataRecord(r, 1 + (shape >> 1) % longmethod::kMaxParts, 2 + (shape >> 5) % 2);
  return 0;
}
