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
// is itself rounded to them; not available when the base is not, or when it
// rounds to 0.
float percentOf(float accuracy, float base, int decimals) {
  if (!available(base)) return kNotAvailable;
  const float roundedBase = roundTo(base, decimals);
  if (roundedBase == 0.0f) return kNotAvailable;
  return roundTo(accuracy, decimals) * 100.0f / roundedBase;
}

}  // namespace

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
  for (int k = 1; k <= operators; ++k)
    r[R::percentTolerance(k)] = percentOf(r[R::accuracy(k)], r[R::kTolerance], decimals);

  // Process spread, as entered.
  const double process = workbench::valueOf(specification.process);
  if (process != 0.0) r[R::kProcess] = methodkit::checked(static_cast<float>(process));
  for (int k = 1; k <= operators; ++k)
    r[R::percentVariation(k)] = percentOf(r[R::accuracy(k)], r[R::kProcess], decimals);

  // The grand figures of a long method study.
  if (source == DataSource::LongMethodData && operators > 0) {
    float averages = 0.0f;
    for (int k = 1; k <= operators; ++k) {
      r[R::operatorAverage(k)] = study.operatorAverage(k);
      averages += study.operatorAverage(k);
    }
    r[R::kGrandAverage] = averages / static_cast<float>(operators);
    r[R::kGrandAccuracy] = std::fabs(r[R::kAverage] - r[R::kGrandAverage]);
    r[R::kGrandPercentTolerance] = percentOf(r[R::kGrandAccuracy], r[R::kTolerance], decimals);
    r[R::kGrandPercentVariation] = percentOf(r[R::kGrandAccuracy], r[R::kProcess], decimals);
  }
  return r;
}

}  // namespace accuracy
