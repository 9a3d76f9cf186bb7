#include "accuracy/accuracy_computation.h"

#include <cmath>
#include <vector>

#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "workbench/record_fields.h"

namespace accuracy {

namespace {

using methodkit::available;
using methodkit::kNotAvailable;
using workbench::roundTo;
using R = AccuracyResults;

float valueOf(const std::string& text) { return static_cast<float>(workbench::valueOf(text)); }

// DataMask and DataDecimals from AccuracyTexts 1 to n, and for raw data the
// master measurement.
workbench::DataFormat dataFormatOf(const AccuracyStudy& study, DataSource source, int n) {
  std::vector<std::string> texts(study.texts.begin() + 1, study.texts.begin() + 1 + n);
  if (source == DataSource::RawData) texts.push_back(study.text(kMasterText));
  return workbench::dataFormat(texts);
}

// The raw measurements taken: text 1, then each next one up to the first
// blank text.
int rawMeasurementsTaken(const AccuracyStudy& study) {
  int n = 1;
  while (n < kMaxMeasurements && !methodkit::blankText(study.text(n + 1))) ++n;
  return n;
}

// accuracy (rounded to the data's decimals) as a percentage of a base that
// is itself rounded to them, into element e; not available when the base is
// not (for the base's reason), or when it rounds to 0.
void percentOf(R& r, int e, float accuracy, int base, int decimals) {
  if (!available(r[base])) {
    r.why[static_cast<std::size_t>(e)] = r.why[static_cast<std::size_t>(base)];
    return;
  }
  const float roundedBase = roundTo(r[base], decimals);
  if (roundedBase == 0.0f) {
    r.why[static_cast<std::size_t>(e)] = AccuracyNotAvailable::BaseRoundsToZero;
    return;
  }
  r[e] = roundTo(accuracy, decimals) * 100.0f / roundedBase;
}

}  // namespace

std::string_view notAvailableText(AccuracyNotAvailable why) {
  switch (why) {
    case AccuracyNotAvailable::Available: break;
    case AccuracyNotAvailable::NoTolerance: return methodkit::kNoToleranceReason;
    case AccuracyNotAvailable::NoProcess: return methodkit::kNoProcessReason;
    case AccuracyNotAvailable::BaseRoundsToZero: return "the base rounds to 0 at the data's decimals";
    case AccuracyNotAvailable::NoOperators: return "no operators";
    case AccuracyNotAvailable::NotComputable: return "cannot be computed: an input not available";
  }
  return "";
}

AccuracyResults computeAccuracy(const AccuracyStudy& study, DataSource source, int n,
                                const methodkit::SpecificationTexts& specification) {
  R r;
  r.elements.fill(kNotAvailable);
  r.source = source;
  n = workbench::clampInt(n, 1, kMaxMeasurements);
  r.format = dataFormatOf(study, source, n);
  const int decimals = r.format.decimals;

  // Average.
  if (source == DataSource::RawData) n = rawMeasurementsTaken(study);
  r.measurements = n;
  float sum = 0.0f;
  for (int i = 1; i <= n; ++i) sum += valueOf(study.text(i));
  r[R::kAverage] = sum / static_cast<float>(n);

  // Accuracy.
  const int operators =
      source == DataSource::LongMethodData ? workbench::clampInt(study.operators, 0, kMaxOperators) : 1;
  r.operators = source == DataSource::LongMethodData ? operators : 0;
  for (int k = 1; k <= operators; ++k) {
    const float observed = source == DataSource::LongMethodData ? study.operatorAverage(k)
                                                                : valueOf(study.text(kMasterText));
    r[R::accuracy(k)] = std::fabs(r[R::kAverage] - observed);
  }

  r[R::kTolerance] = methodkit::toleranceOf(specification.minimumSpec, specification.maximumSpec);
  if (!available(r[R::kTolerance])) r.why[R::kTolerance] = AccuracyNotAvailable::NoTolerance;
  for (int k = 1; k <= operators; ++k) percentOf(r, R::percentTolerance(k), r[R::accuracy(k)], R::kTolerance, decimals);

  // Process spread, as entered.
  const double process = workbench::valueOf(specification.process);
  if (process != 0.0) r[R::kProcess] = methodkit::checked(static_cast<float>(process));
  if (process == 0.0) r.why[R::kProcess] = AccuracyNotAvailable::NoProcess;
  for (int k = 1; k <= operators; ++k) percentOf(r, R::percentVariation(k), r[R::accuracy(k)], R::kProcess, decimals);

  // The grand figures of a long method study.
  if (source == DataSource::LongMethodData && operators > 0) {
    float averages = 0.0f;
    for (int k = 1; k <= operators; ++k) {
      r[R::operatorAverage(k)] = study.operatorAverage(k);
      averages += study.operatorAverage(k);
    }
    r[R::kGrandAverage] = averages / static_cast<float>(operators);
    r[R::kGrandAccuracy] = std::fabs(r[R::kAverage] - r[R::kGrandAverage]);
    percentOf(r, R::kGrandPercentTolerance, r[R::kGrandAccuracy], R::kTolerance, decimals);
    percentOf(r, R::kGrandPercentVariation, r[R::kGrandAccuracy], R::kProcess, decimals);
  } else if (source == DataSource::LongMethodData) {
    for (int e : {R::kGrandAverage, R::kGrandAccuracy, R::kGrandPercentTolerance, R::kGrandPercentVariation})
      r.why[static_cast<std::size_t>(e)] = AccuracyNotAvailable::NoOperators;
  }

  // Every other element without a number is not set for this study, or not computable.
  for (std::size_t e = 1; e < r.elements.size(); ++e) {
    if (available(r.elements[e]))
      r.why[e] = AccuracyNotAvailable::Available;
    else if (r.why[e] == AccuracyNotAvailable::Available)
      r.why[e] = AccuracyNotAvailable::NotComputable;
  }
  return r;
}

}  // namespace accuracy
