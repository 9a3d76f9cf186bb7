#pragma once
// The figures of an accuracy report as the screen, the paper and the
// result lines show them.

#include <string>
#include <string_view>

#include "accuracy/accuracy_computation.h"

namespace accuracy {

inline constexpr std::string_view kPercentMask = "###.#";

// A value through DataMask, taken from its number-to-text form; "N/A" for
// NotAvailableValue (the grand figures of a study without operators). Data whose
// texts hold no digit give a DataMask without "#"; such a value is shown in
// its number-to-text form instead, without the leading blank.
std::string valueFigure(float v, std::string_view dataMask);
// The same for the value of a text typed (the raw data master measurement).
std::string textValueFigure(const std::string& text, std::string_view dataMask);
// A percentage through "###.#", or "N/A" when the tolerance (for a
// % tolerance) or the process (for a % variation) is not available or
// rounds to 0 at the data's decimals.
std::string percentFigure(const AccuracyResults& r, int element);
// Whether a percentage element was computed: its base (element 2 for
// elements 7 to 9 and 14, element 3 for 10 to 12 and 15) is available and
// the element itself is not NotAvailableValue.
bool percentShown(const AccuracyResults& r, int element);
// Item i of the list of measurements on paper: "##) " and DataMask filled
// with i and the value of the text.
std::string measurementItem(int i, const std::string& text, std::string_view dataMask);

}  // namespace accuracy
