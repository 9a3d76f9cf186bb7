#pragma once
// Writing values into the 45-character result lines handed to LEDGPOST. The
// rule is the same in every study program; which value goes to which
// line and position is each method's own.

#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/numbers.h"

namespace workbench {

inline constexpr std::size_t kResultLineLength = 45;

// A result line with its starting text: blank-padded (or cut) to 45.
std::string resultLine(std::string_view startingText);

// Writes text into line from position (1-based) on, replacing what stands
// there. The line's length never changes: characters that would fall beyond
// its end are dropped, and a position beyond the end writes nothing. A later
// write overwrites what an earlier, too long text spilled into.
// Position 0 is a programming error (std::out_of_range).
void writeIntoResultLine(std::string& line, std::size_t position, std::string_view text);

// The text of a value in a result line: the value rounded to the given
// decimals (halves to even, stored as single), then its number-to-text form
// without the leading blank: ".013", "-2.5", "100", "0". When available is
// false (the method's test for the value, or for the quantity it is a
// percentage of, found NotAvailableValue) the text is "N/A".
// A NotAvailableValue that is written as a number rounds to "0" at any
// number of decimals up to 8.
std::string resultValueText(float value, int decimals, bool available = true);

// writeIntoResultLine with resultValueText.
void writeResultValue(std::string& line, std::size_t position, float value, int decimals,
                      bool available = true);

}  // namespace workbench
