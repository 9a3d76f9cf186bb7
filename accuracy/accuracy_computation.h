#pragma once
// The accuracy of a study: the absolute difference between the observed
// average and the master, and its percentages of the tolerance and of the
// process spread, per operator and overall for a study based on long method
// data. Pure: the texts in, the results out, all in single precision.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "accuracy/accuracy_study.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"

namespace accuracy {

// The AccuracyResults elements 1 to 20. Raw data sets 1 to 4, 7 and 10
// (operator 1's places); long method data sets them for every operator and
// the grand figures. Every element is computed afresh: one that is not set,
// and a percentage that cannot be computed (no tolerance or process, or one
// that rounds to 0 at the data's decimals), is NotAvailableValue.
// Why an element of the AccuracyResults holds NotAvailableValue.
enum class AccuracyNotAvailable : std::uint8_t {
  Available,          // the element holds a number
  NoTolerance,        // Minimum Spec. blank, or the two specifications equal
  NoProcess,          // Process (6 sigma) blank or 0
  BaseRoundsToZero,   // the tolerance or process rounds to 0 at the data's decimals
  NoOperators,        // long method data without an operator's average
  NotComputable,      // not set for this study, or an input that is not available
};

std::string_view notAvailableText(AccuracyNotAvailable why);

struct AccuracyResults {
  static constexpr int kAverage = 1;    // raw measurements average / master average
  static constexpr int kTolerance = 2;  // NotAvailableValue without one
  static constexpr int kProcess = 3;    // NotAvailableValue without one
  static constexpr int kGrandAccuracy = 13;
  static constexpr int kGrandPercentTolerance = 14;
  static constexpr int kGrandPercentVariation = 15;
  static constexpr int kGrandAverage = 16;
  static constexpr int accuracy(int k) { return 3 + k; }
  static constexpr int percentTolerance(int k) { return 6 + k; }
  static constexpr int percentVariation(int k) { return 9 + k; }
  static constexpr int operatorAverage(int k) { return 17 + k; }

  std::array<float, 21> elements{};
  std::array<AccuracyNotAvailable, 21> why{};  // beside each element
  float operator[](int element) const { return elements.at(static_cast<std::size_t>(element)); }
  float& operator[](int element) { return elements.at(static_cast<std::size_t>(element)); }

  DataSource source = DataSource::RawData;
  int measurements = 0;  // n: raw data counts the texts up to the first blank one
  int operators = 0;     // long method data
  workbench::DataFormat format;  // DataMask and DataDecimals
};

// n is the study's number of repeated measurements (1 to 10; held to that).
AccuracyResults computeAccuracy(const AccuracyStudy& study, DataSource source, int n,
                                const methodkit::SpecificationTexts& specification);

}  // namespace accuracy
