/*
 * Builds a nested study from imported rows, or returns one message about the first problem it
 * meets. takeNestedRows first sorts the rows into cells by operator, part and reading while
 * checking the upper limits, then checks that the study is balanced and large enough, and only
 * then copies the texts into the readings. Labels keep the order of their first appearance, and
 * that order gives operators and parts their numbers.
 */
#include "nested/nested_import.h"

#include <algorithm>
#include <cmath>

#include "workbench/numbers.h"

namespace nested {

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A label not seen before is appended, so the index returned equals the old size; the caller
// recognises a new operator or part by that. Labels are compared exactly, so "a" and "A" are two.
std::size_t indexOf(std::vector<std::string>& labels, const std::string& label) {
  const auto at = std::find(labels.begin(), labels.end(), label);
  if (at != labels.end()) return static_cast<std::size_t>(at - labels.begin());
  labels.push_back(label);
  return labels.size() - 1;
}

// A trial's text as its number 1 to 5, else 0.
int trialOf(const std::string& text) {
  const double v = workbench::valueOf(text);
  // The first comparison refuses fractions and also NaN, which is unequal to itself.
  if (v != std::floor(v) || v < 1 || v > kMaxReadings) return 0;
  // The min covers a text without a character other than blanks, where find_first_not_of returns
  // npos and substr would throw.
  const std::string trimmed = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  // Digits and blanks alone are accepted, so a spelling such as "2.0" is refused although its
  // value is whole.
  return trimmed.find_first_not_of("0123456789 ") == std::string::npos ? static_cast<int>(v) : 0;
}

std::string partName(const NestedImport& s, std::size_t o, std::size_t p) {
  return "operator " + quoted(s.operatorLabels[o]) + ", part " + quoted(s.partLabels[o][p]);
}

}  // namespace

NestedImportResult takeNestedRows(std::span<const NestedImportRow> rows) {
  NestedImport s;
  // Readings by operator, by part, by reading number (0: not given yet).
  std::vector<std::vector<std::vector<std::string>>> cells;
  for (const NestedImportRow& row : rows) {
    const std::size_t o = indexOf(s.operatorLabels, row.op);
    if (o >= static_cast<std::size_t>(kMaxOperators))
      return {std::nullopt, "more than " + std::to_string(kMaxOperators) + " operators: " + quoted(row.op)};
    // cells and partLabels grow together with operatorLabels, so one index serves all three.
    if (o == cells.size()) {
      cells.emplace_back();
      s.partLabels.emplace_back();
    }
    const std::size_t p = indexOf(s.partLabels[o], row.part);
    if (p >= static_cast<std::size_t>(kMaxParts))
      return {std::nullopt, "operator " + quoted(row.op) + " has more than " + std::to_string(kMaxParts) +
                                " parts: " + quoted(row.part)};
    if (p == cells[o].size()) cells[o].emplace_back();
    // The reference is taken after both vectors have grown, since growing them could leave it
    // dangling.
    std::vector<std::string>& readings = cells[o][p];
    std::size_t r = readings.size();
    if (row.trial) {
      const int trial = trialOf(*row.trial);
      if (trial == 0)
        return {std::nullopt, partName(s, o, p) + ": trial " + quoted(*row.trial) + " is not 1 to " +
                                  std::to_string(kMaxReadings)};
      r = static_cast<std::size_t>(trial - 1);
      // A lone NUL character marks a trial not given yet, which keeps it distinct from a reading
      // given as empty text. If trial 3 comes first, three slots are made and the first two carry
      // the mark.
      if (readings.size() <= r) readings.resize(r + 1, std::string(1, '\0'));
      if (readings[r] != std::string(1, '\0'))
        return {std::nullopt, partName(s, o, p) + ": trial " + std::to_string(trial) + " twice"};
      readings[r] = row.reading;
      continue;
    }
    // Only rows without a trial number need this limit, as trialOf already caps the others. Such a
    // row takes the place after the last slot.
    if (r >= static_cast<std::size_t>(kMaxReadings))
      return {std::nullopt, partName(s, o, p) + " has more than " + std::to_string(kMaxReadings) + " readings"};
    readings.push_back(row.reading);
  }

  // With no rows there is no cells[0], so this check must come before the first operator is read;
  // it relies on a minimum of at least 1.
  if (cells.size() < static_cast<std::size_t>(kOperatorRange.minimum))
    return {std::nullopt, plural(static_cast<int>(cells.size()), "operator", "operators") + ": a nested study needs " +
                              std::to_string(kOperatorRange.minimum) + " to " + std::to_string(kMaxOperators)};
  const std::size_t parts = cells[0].size();
  if (parts < static_cast<std::size_t>(kPartRange.minimum))
    return {std::nullopt, "operator " + quoted(s.operatorLabels[0]) + " has " +
                              plural(static_cast<int>(parts), "part", "parts") + ": a nested study needs " +
                              std::to_string(kPartRange.minimum) + " to " + std::to_string(kMaxParts) + " per operator"};
  // An operator is created along with its first part, so cells[0][0] exists here. Its size is what
  // the other parts are measured against.
  const std::size_t readings = cells[0][0].size();
  for (std::size_t o = 0; o < cells.size(); ++o) {
    if (cells[o].size() != parts)
      return {std::nullopt, "operator " + quoted(s.operatorLabels[o]) + " has " +
                                plural(static_cast<int>(cells[o].size()), "part", "parts") + ", operator " +
                                quoted(s.operatorLabels[0]) + " " + std::to_string(parts) +
                                ": every operator measures as many parts"};
    for (std::size_t p = 0; p < parts; ++p) {
      const std::vector<std::string>& part = cells[o][p];
      // Gaps are looked for before the sizes are compared, so trials 1 and 3 report the missing
      // trial 2. A missing last trial leaves no gap and shows up as a difference in count.
      for (std::size_t r = 0; r < part.size(); ++r)
        if (part[r] == std::string(1, '\0'))
          return {std::nullopt, partName(s, o, p) + " has no trial " + std::to_string(r + 1)};
      if (part.size() != readings)
        return {std::nullopt, partName(s, o, p) + " has " + plural(static_cast<int>(part.size()), "reading", "readings") +
                                  ", " + partName(s, 0, 0) + " " + std::to_string(readings) +
                                  ": every part has as many readings"};
    }
  }
  // Checking the first part is enough, because the loop has shown that the others have as many
  // readings.
  if (readings < static_cast<std::size_t>(kReadingRange.minimum))
    return {std::nullopt, partName(s, 0, 0) + " has " + plural(static_cast<int>(readings), "reading", "readings") +
                              ": a nested study needs " + std::to_string(kReadingRange.minimum) + " to " +
                              std::to_string(kMaxReadings) + " per part"};

  s.counts = {static_cast<int>(cells.size()), static_cast<int>(parts), static_cast<int>(readings)};
  // The cells count from 0 and the readings from 1, hence the added ones.
  for (std::size_t o = 0; o < cells.size(); ++o)
    for (std::size_t p = 0; p < parts; ++p)
      for (std::size_t r = 0; r < readings; ++r)
        s.readings.text(static_cast<int>(o + 1), static_cast<int>(p + 1), static_cast<int>(r + 1)) = cells[o][p][r];
  return {std::move(s), ""};
}

}  // namespace nested
