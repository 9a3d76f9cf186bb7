#pragma once
// The measurements of a short method study: one text per part and operator,
// exactly as typed or as read from the study file. Each of 2 to 5 operators
// measures each of 1 to 10 parts once.

#include <array>
#include <cstddef>
#include <string>

namespace shortmethod {

inline constexpr int kMaxParts = 10;
inline constexpr int kMaxOperators = 5;
inline constexpr std::size_t kCellWidth = 8;

// The study's counts as the Workspace holds them, within what the grid has
// room for.
struct ShortCounts {
  int operators = 3;  // 2-5
  int parts = 10;     // 1-10
};

class ShortMeasurementGrid {
 public:
  // part 1-10, operator 1-5 (1 is shown as "A").
  std::string& cell(int part, int op) { return cells_.at(index(part, op)); }
  const std::string& cell(int part, int op) const { return cells_.at(index(part, op)); }
  // Empties the cells of parts 1 to counts.parts and operators 1 to
  // counts.operators; the others keep their texts.
  void clear(const ShortCounts& counts);

 private:
  static std::size_t index(int part, int op) {
    if (part < 1 || part > kMaxParts || op < 1 || op > kMaxOperators) return kMaxParts * kMaxOperators;
    return static_cast<std::size_t>((part - 1) * kMaxOperators + (op - 1));
  }
  std::array<std::string, kMaxParts * kMaxOperators> cells_{};
};

}  // namespace shortmethod
