#pragma once
// The five 45-character result lines an accuracy study hands to LEDGPOST.

#include <array>
#include <string>

#include "accuracy/accuracy_computation.h"

namespace accuracy {

// Raw data: master, average, accuracy and its percentages on lines 1 to 3.
// Long method data: a heading, one line per operator and the grand line.
// The master measurement is the value of AccuracyTexts 11.
std::array<std::string, 5> accuracyResultLines(const AccuracyResults& results, const std::string& masterText);

}  // namespace accuracy
