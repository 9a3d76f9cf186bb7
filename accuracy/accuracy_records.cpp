#include "accuracy/accuracy_records.h"

#include <algorithm>
#include <cmath>

#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace accuracy {

namespace {

using workbench::putField;
using workbench::rawField;

constexpr std::size_t kSlotsOffset = 8;

std::size_t slotOffset(int k) { return kSlotsOffset + kAccuracyTextWidth * static_cast<std::size_t>(k - 1); }

// Offset 0 of records 2 and 3, blanks behind it.
std::string recordStart(const AccuracyStudy& study, DataSource source) {
  std::string record(kAccuracyRecordLength, ' ');
  const std::string first = source == DataSource::LongMethodData
                                ? workbench::numberText(static_cast<float>(study.operators), false)
                                : study.text(kMasterText);
  putField(record, 0, kAccuracyTextWidth, first);
  return record;
}

}  // namespace

std::string operatorAverageSlot(float average) {
  // From 1E+07 on the number-to-text form is the exponent form, which
  // neither survives the cut to 8 characters ("1.234568E+07") nor is read
  // back; the whole number, at most 8 digits for readings of 8 characters,
  // keeps the average. The largest average of such readings, 99999999, is
  // 1E+08 in single precision: written as 99999999, it reads back as the
  // same float.
  if (std::fabs(average) >= 1.0e7f && std::fabs(average) <= 1.0e8f)
    return std::to_string(std::min(std::llround(average), 99999999LL)).substr(0, kAccuracyTextWidth);
  return workbench::numberText(average, false).substr(0, kAccuracyTextWidth);
}

std::string composeSummaryRecord(const AccuracyStudy& study, DataSource source) {
  std::string record = recordStart(study, source);
  if (source == DataSource::LongMethodData)
    for (int k = 1; k <= study.operators && k <= kMaxOperators; ++k)
      putField(record, slotOffset(k), kAccuracyTextWidth, operatorAverageSlot(study.operatorAverage(k)));
  return record;
}

std::string composeEntryRecord(const AccuracyStudy& study, DataSource source, int n) {
  std::string record = recordStart(study, source);
  for (int i = 1; i <= n && i <= kMaxMeasurements; ++i)
    putField(record, slotOffset(i), kAccuracyTextWidth, study.text(i));
  return record;
}

void splitSummaryRecord(std::string_view record, DataSource source, AccuracyStudy& study) {
  if (source != DataSource::LongMethodData) return;
  study.operators = workbench::clampInt(workbench::roundedValue(rawField(record, 0, kAccuracyTextWidth)), 0,
                                        kMaxOperators);
  for (int k = 1; k <= kMaxOperators; ++k)
    study.operatorAverage(k) =
        k <= study.operators
            ? static_cast<float>(workbench::valueOf(rawField(record, slotOffset(k), kAccuracyTextWidth)))
            : 0.0f;
}

void splitEntryRecord(std::string_view record, int n, AccuracyStudy& study) {
  for (int i = 1; i <= kMaxMeasurements; ++i)
    study.text(i) = i <= n ? rawField(record, slotOffset(i), kAccuracyTextWidth) : std::string();
  study.text(kMasterText) = rawField(record, 0, kAccuracyTextWidth);
}

}  // namespace accuracy
