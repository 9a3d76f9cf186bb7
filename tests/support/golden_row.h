#pragma once
// The golden text of a whole screen row: 80 characters, the frame's side
// lines at columns 1 and 80, the given texts at their columns and blanks
// everywhere else. Comparing whole rows catches a stray character anywhere
// on the row, not only in the texts looked for.

#include <string>
#include <vector>

namespace testsupport {

struct Placed {
  int column;
  std::string text;
};

inline std::string framedRow(const std::vector<Placed>& items) {
  std::string row = "\xBA" + std::string(78, ' ') + "\xBA";
  for (const auto& [column, text] : items) row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

}  // namespace testsupport
