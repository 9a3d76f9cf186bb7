#pragma once
// The statistics of a long method study by the average and range method,
// computed from the measurement texts of the grid. Pure computation: no
// screen, no files.
//
// The averages and ranges (with the UCL) are computed each time the range
// verification is built, the LongResults from them each time the report is
// built. Every
// quantity is a 32-bit float computed in single precision; only the
// tolerance difference and the process scaling are evaluated in double
// before they are stored as single.
//
// A quantity that cannot be computed - a division by zero, a d2* the table
// does not hold, or an input that is itself not available - is
// NotAvailableValue, and so is every quantity of a deleted part. The
// computation always returns normally, and every call builds its result
// afresh: nothing carries over from an earlier study.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "longmethod/long_measurement_grid.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"

namespace longmethod {

// The averages and ranges of the readings, and the UCL the ranges are held
// against. Arrays are indexed from 1 as parts and operators are numbered;
// index 0 of RB and XA holds the overall figure, index 0 of the per-part
// arrays is unused. Entries outside the study's counts are 0.
struct LongAveragesAndRanges {
  std::string dataMask;        // DataMask
  std::int16_t dataDecimals = 0;  // DataDecimals: ranges and the UCL are rounded to it

  // RangeMatrix R(p, o): range over the trials, rounded to DataDecimals.
  std::array<std::array<float, kMaxOperators + 1>, kMaxParts + 1> rangeMatrix{};
  // AverageRanges RB(o); RB(0) is R-double-bar, the overall average range.
  std::array<float, kMaxOperators + 1> averageRanges{};
  // PartOperatorMeans M(p, o): average over the trials.
  std::array<std::array<float, kMaxOperators + 1>, kMaxParts + 1> partOperatorMeans{};
  // OperatorAverages XA(o); XA(0) is X-diff, highest minus lowest XA(o).
  std::array<float, kMaxOperators + 1> operatorAverages{};
  // Part averages PA(p) over all operators and trials.
  std::array<float, kMaxParts + 1> partAverages{};
  float rp = 0.0f;   // Rp: range of the part averages of the parts not deleted
  float ucl = 0.0f;  // UCL = D4 x R-double-bar, rounded to DataDecimals

  float R(int part, int op) const { return rangeMatrix.at(at(part)).at(at(op)); }
  float RB(int op) const { return averageRanges.at(at(op)); }
  float M(int part, int op) const { return partOperatorMeans.at(at(part)).at(at(op)); }
  float XA(int op) const { return operatorAverages.at(at(op)); }
  float PA(int part) const { return partAverages.at(at(part)); }
  float rDoubleBar() const { return averageRanges[0]; }
  float xDiff() const { return operatorAverages[0]; }

 private:
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }
};

// The slots of the LongResults (slot 0 is not used).
enum LongSlot : std::size_t {
  kEV = 1,       // equipment variation (repeatability), 5.15 standard deviations
  kAV = 2,       // appraiser variation (reproducibility)
  kGageRR = 3,   // R&R
  kPV = 4,       // part-to-part variation
  kEVPercentTV = 5,
  kAVPercentTV = 6,
  kGageRRPercentTV = 7,
  kPVPercentTV = 8,
  kEVPercentTolerance = 9,
  kAVPercentTolerance = 10,
  kGageRRPercentTolerance = 11,
  kPVPercentTolerance = 12,
  kEVPercentProcess = 13,
  kAVPercentProcess = 14,
  kGageRRPercentProcess = 15,
  kPVPercentProcessAdjusted = 16,  // part share of the process after removing R&R ("(ADJUSTED)")
  kTV = 17,                        // total variation
  kTolerance = 18,
  kProcess = 19,  // process scaled to 5.15 standard deviations
  kDistinctCategories = 20,
};
inline constexpr std::size_t kLongResultSlots = 21;

// The four variations, in the order of the report's rows.
inline constexpr std::array<LongSlot, 4> kVariations = {kEV, kAV, kGageRR, kPV};
// What a variation's share is taken of.
enum class LongShareOf { TotalVariation, Tolerance, Process };
// The slot of a variation's share: kEVPercentTV for kEV of the total
// variation ... kPVPercentProcessAdjusted for kPV of the process.
constexpr LongSlot shareSlot(LongSlot variation, LongShareOf base) {
  constexpr LongSlot kShares[3][4] = {
      {kEVPercentTV, kAVPercentTV, kGageRRPercentTV, kPVPercentTV},
      {kEVPercentTolerance, kAVPercentTolerance, kGageRRPercentTolerance, kPVPercentTolerance},
      {kEVPercentProcess, kAVPercentProcess, kGageRRPercentProcess, kPVPercentProcessAdjusted}};
  return kShares[static_cast<std::size_t>(base)][variation - kEV];
}

// Why a slot of the LongResults holds NotAvailableValue.
enum class LongNotAvailable : std::uint8_t {
  Available,            // the slot holds a number
  NoTolerance,          // Minimum Spec. blank, or the two specifications equal
  NoProcess,            // Process (6 sigma) blank or 0
  GageRRAboveProcess,   // no part share of a process smaller than R&R
  FewerThanTwoParts,    // no d2* for the range of a single part average
  NotComputable,        // a zero divisor, or an input that is not available
};

std::string_view notAvailableText(LongNotAvailable why);

// The variations and their shares. Slots that this study could not
// compute, the tolerance and process percentages without a tolerance or
// process included, hold NotAvailableValue.
struct LongResults {
  std::array<float, kLongResultSlots> slots{};
  std::array<LongNotAvailable, kLongResultSlots> why{};  // beside each slot

  int deletedParts = 0;    // D
  int effectiveParts = 0;  // n = P - D
  int subgroups = 0;       // g = n x O, 16 for every g above 15
  float sigmaE = 0.0f;     // sigma_e = RB(0) / d2*(g, T)
  float a0 = 0.0f;         // A0 = XA(0) / d2*(1, O) x 5.15
  float sigmaO = 0.0f;     // sigma_o = AV / 5.15
  float sigmaM = 0.0f;     // sigma_m = R&R / 5.15
  float sigmaP = 0.0f;     // sigma_p = Rp / d2*(1, n)
  float sigmaT = 0.0f;     // sigma_t

  float operator[](LongSlot s) const { return slots[s]; }
};

// The gage verdict rests on R&R as percent of the tolerance; without a
// tolerance it is NotAvailable, whose text is "N/A".
using methodkit::GageVerdict;
using methodkit::verdictText;
// The categories verdict rests on the number of distinct categories; when
// that is not available the verdict is NotAvailable, whose text is empty.
enum class CategoriesVerdict { NotAvailable, AllNoise, HighLowCategories, Acceptable };

std::string_view verdictText(CategoriesVerdict verdict);

struct LongVerdicts {
  GageVerdict gage = GageVerdict::NotAvailable;
  CategoriesVerdict categories = CategoriesVerdict::NotAvailable;
};

// Everything one report computation yields.
struct LongComputation {
  LongAveragesAndRanges averagesAndRanges;
  LongResults results;
  LongVerdicts verdicts;
};

// Prepare mask: DataMask and DataDecimals from the operator A, trial 1 text
// of every part that is not deleted.
workbench::DataFormat prepareLongDataMask(const LongMeasurementGrid& grid, const StudyCounts& counts);

// The averages and ranges of the grid with the DataMask prepared before it.
LongAveragesAndRanges computeLongAveragesAndRanges(const LongMeasurementGrid& grid, const StudyCounts& counts,
                                                   const workbench::DataFormat& dataFormat);

// The LongResults from the averages and ranges last computed and the
// header texts.
LongResults computeLongResults(const LongAveragesAndRanges& averagesAndRanges, const StudyCounts& counts,
                               const methodkit::SpecificationTexts& specification);

// The two verdicts of the LongResults.
LongVerdicts longVerdicts(const LongResults& results);

// Prepare mask, averages and ranges, LongResults and the verdicts in one
// call.
LongComputation computeLongStudy(const LongMeasurementGrid& grid, const StudyCounts& counts,
                                 const methodkit::SpecificationTexts& specification);

}  // namespace longmethod
