// The records of MSR-RNG, MSR-BIA, MSR-SLP, MSR-CGK, MSR-NST and MSR-ATT read from any bytes
// and written again: each program's study header record, the short method
// data record, the accuracy records 2 and 3 (raw data and long method data),
// the linearity data record and the Type 1 reading records. A record written
// once is written again to the same bytes, and what the writer keeps of the
// file (offset 0, and the bytes around the linearity block) stays as it was
// read. The Type 1 study computed from the readings read gives a number or
// NotAvailableValue for every figure, never an infinity or a NaN; so does the
// nested gage R&R of the readings a nested data record holds. The attribute
// ratings record reads back and is written again the same; the attribute
// agreement of a whole study of its ratings keeps every percentage within
// its interval and 0 to 100, every kappa finite and at most 1, Kendall's W
// within 0 to 1 and tau-b within -1 to 1.

#include <cmath>
#include <map>
#include <string>

#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_records.h"
#include "attribute/attribute_computation.h"
#include "attribute/attribute_program.h"
#include "attribute/attribute_records.h"
#include "type1/type1_study.h"
#include "type1/type1_program.h"
#include "type1/type1_records.h"
#include "type1/type1_report_layout.h"
#include "fuzz_check.h"
#include "linearity/linearity_grid.h"
#include "linearity/linearity_program.h"
#include "nested/nested_anova.h"
#include "nested/nested_program.h"
#include "nested/nested_records.h"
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
                              &linearity::linearityProgram(), &capability::type1Program(),
                              &nested::nestedProgram(), &attribute::attributeProgram()}) {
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

void type1Records(const std::string& r, int k, const capability::Type1Specification& specification) {
  capability::Type1Readings readings;
  capability::splitReadingsRecord(r, k, readings);
  const std::string once = capability::composeReadingsRecord(readings, k);
  require(once.size() == kRecordLength, "Type 1 record length", once);
  capability::Type1Readings again;
  capability::splitReadingsRecord(once, k, again);
  require(again.texts == readings.texts, "Type 1 record reads back otherwise", r);
  require(capability::composeReadingsRecord(again, k) == once, "Type 1 record written otherwise", r);

  // The same ten readings in every record: up to 50 readings of the bytes.
  for (int i = 1; i <= capability::kMaxReadings; ++i)
    readings.text(i) = readings.text(capability::kReadingsPerRecord * (k - 1) + 1 + (i - 1) % 10);
  const capability::Type1Results c = capability::computeType1(capability::readingTexts(readings), specification);
  require(std::isfinite(c.mean), "Type 1 mean not finite", r);
  // Every figure's text and the report's pages are made of anything read.
  (void)capability::type1ReportLayout({}, specification, c, readings);
  (void)capability::type1ResultLines(c, specification);
  for (float v : {c.standardDeviation, c.bias, c.cg, c.cgk, c.percentVariationEV, c.percentVariationEVBias,
                  c.biasPercentOfTolerance, c.t, c.p, c.confidenceLow, c.confidenceHigh, c.resolution,
                  c.resolutionPercent})
    require(std::isfinite(v), "Type 1 figure not finite", r);
}

void nestedRecords(const std::string& r, int k, const nested::NestedCounts& counts,
                   const nested::NestedSpecification& specification) {
  nested::NestedReadings readings;
  nested::splitReadingsRecord(r, k, readings);
  const std::string once = nested::composeReadingsRecord(readings, k);
  require(once.size() == kRecordLength, "nested record length", once);
  nested::NestedReadings again;
  nested::splitReadingsRecord(once, k, again);
  require(nested::composeReadingsRecord(again, k) == once, "nested record written otherwise", r);

  // Every operator's records hold the same bytes: a whole study of them.
  for (int j = 1; j <= nested::dataRecordCount(nested::kMaxOperators); ++j) nested::splitReadingsRecord(r, j, readings);
  const nested::NestedResults c = nested::nestedAnova(readings, counts, specification);
  const auto finite = [&](const std::optional<double>& v, const char* what) {
    require(!v || std::isfinite(*v), what, r);
  };
  for (const nested::NestedAnovaRow& row : c.anova) {
    finite(row.ss, "nested SS not finite");
    finite(row.ms, "nested MS not finite");
    finite(row.f, "nested F not finite");
    require(!row.p || (*row.p >= 0.0 && *row.p <= 1.0), "nested p outside 0-1", r);
  }
  for (const nested::NestedComponent& comp : c.components)
    for (const auto& v : {comp.variance, comp.percentContribution, comp.standardDeviation, comp.studyVariation,
                          comp.percentStudyVariation, comp.percentTolerance})
      finite(v, "nested component not finite");
  require(!c.distinctCategories || *c.distinctCategories >= 1, "nested categories below 1", r);
}

void attributeRecords(const std::string& r, int k, unsigned char shape, unsigned char counts) {
  attribute::AttributeRatings ratings;
  attribute::splitRatingsRecord(r, k, ratings);
  const std::string once = attribute::composeRatingsRecord(ratings, k);
  require(once.size() == kRecordLength, "attribute record length", once);
  attribute::AttributeRatings again;
  attribute::splitRatingsRecord(once, k, again);
  require(again.ratings == ratings.ratings && again.standards == ratings.standards,
          "attribute record reads back otherwise", r);
  require(attribute::composeRatingsRecord(again, k) == once, "attribute record written otherwise", r);

  // Every part rated from the record, shifted by the part so that parts differ.
  for (int p = 1; p <= attribute::kMaxParts; ++p) attribute::splitRatingsRecord(r.substr(p % 4) + r.substr(0, p % 4), p, ratings);
  attribute::AttributeStudy study;
  study.counts = {1 + shape % attribute::kMaxAppraisers, 1 + counts % attribute::kMaxParts,
                  1 + (shape >> 3) % attribute::kMaxTrials};
  study.scale = static_cast<attribute::RatingScale>((counts >> 6) % 3);
  study.acceptRating = r.substr(1, 3);
  study.knownStandard = (shape & 0x80) != 0;
  study.ratings = &ratings;
  const attribute::AttributeResults c = attribute::computeAttributeAgreement(study);
  const auto agreement = [&](const attribute::Agreement& a) {
    if (!a.available()) return;
    require(a.percent >= 0.0 && a.percent <= 100.0, "attribute percent outside 0-100", r);
    require(a.interval.low <= a.percent + 1e-9 && a.percent <= a.interval.high + 1e-9, "attribute percent outside its interval", r);
  };
  const auto statistic = [&](const attribute::Statistic& s, double low, const char* what) {
    require(!s.available() || (std::isfinite(s.value) && s.value >= low - 1e-9 && s.value <= 1.0 + 1e-9), what, r);
  };
  for (const attribute::AppraiserResults& a : c.appraisers) {
    for (const attribute::Agreement* g : {&a.within, &a.vsStandard, &a.effectiveness, &a.missRate, &a.falseAlarmRate})
      agreement(*g);
    for (const attribute::Statistic* s : {&a.fleissWithin, &a.fleissVsStandard, &a.cohenVsStandard})
      statistic(*s, -1e300, "attribute kappa not finite or above 1");
    statistic(a.kendallWithin, 0.0, "Kendall's W outside 0-1");
    statistic(a.tauVsStandard, -1.0, "tau-b outside -1 to 1");
  }
  for (const attribute::PairResults& p : c.pairs) {
    statistic(p.cohen, -1e300, "attribute kappa not finite or above 1");
    statistic(p.tauB, -1.0, "tau-b outside -1 to 1");
  }
  agreement(c.between);
  agreement(c.allVsStandard);
  for (const attribute::Statistic* s : {&c.fleissBetween, &c.fleissAllVsStandard, &c.cohenAllVsStandard})
    statistic(*s, -1e300, "attribute kappa not finite or above 1");
  statistic(c.kendallBetween, 0.0, "Kendall's W outside 0-1");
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
  const std::string readings = record(in);
  const std::string texts = record(in);
  type1Records(readings, 1 + counts % capability::kReadingRecords,
               {texts.substr(0, 8), texts.substr(8, 8), texts.substr(16, 8), texts.substr(24, 4), texts.substr(28, 4)});
  const std::string nestedRecord = record(in);
  const std::string nestedTexts = record(in);
  nestedRecords(nestedRecord, 1 + (counts + shape) % nested::dataRecordCount(nested::kMaxOperators),
                {2 + shape % 9, 2 + counts % 9, 2 + (shape >> 4) % 4},
                {nestedTexts.substr(0, 8), nestedTexts.substr(8, 8), nestedTexts.substr(16, 8), nestedTexts.substr(24, 4)});
  attributeRecords(record(in), 1 + (counts ^ shape) % attribute::kMaxParts, shape, counts);
  return 0;
}
