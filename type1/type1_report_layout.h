#pragma once
// The Type 1 study report, described once as a page of lines and drawn from
// that one layout on report screen 7 or printed on paper; and the five
// result lines handed to LEDGPOST.

#include <array>
#include <string>
#include <string_view>

#include "type1/type1_computation.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"

namespace capability {

// The places each figure is shown with, from the readings' decimals d:
// the mean, the bias and its interval with d + 2, the standard deviation
// with d + 4; the indices, t and p with 3, the %Var figures with 2, the
// resolution with 1.
struct Type1Places {
  int mean, deviation;
};
Type1Places placesOf(const Type1Results& r);
inline constexpr int kIndexPlaces = 3;
inline constexpr int kPercentPlaces = 2;
inline constexpr int kResolutionPlaces = 1;

// A figure with a fixed number of decimals, a 0 before the point, no blanks;
// "N/A" for NotAvailableValue. Taken from the single's decimal text.
std::string fixedFigure(float v, int decimals);

// The report page: the header from screen row 5 (reference value and
// specifications in its right column), the figures on rows 12 to 19, the
// verdict and the bias test on row 20, a notice on row 21; the printout's
// heading lines and the list of readings are on paper only.
methodkit::ReportLayout type1ReportLayout(const methodkit::ReportTexts& texts, const std::string& referenceValue,
                                          const Type1Results& results, const Type1Readings& readings);

// The 45-character result lines: "Cg: ... Cgk: ...", "Bias: ... p: ...",
// "%Var(EV): ... %Var(EV+Bias): ...", "Mean: ... Std Dev: ...",
// "n: ... Ref: ...".
std::array<std::string, 5> type1ResultLines(const Type1Results& results);

}  // namespace capability
