/*
 * Builds the InfoLine's text pieces from the arguments alone, with no state kept.
 */
#include "methodkit/entry_position.h"

namespace methodkit {

std::string studyLabel(const workbench::StudySession& session) {
  return "STUDY #: " + session.workspace.studyNumberText;
}

std::string operatorLetter(int operatorIndex) { return std::string(1, static_cast<char>('A' + operatorIndex - 1)); }

// 7 gives " 7", and 100 stays uncut.
std::string twoPlaces(int v) {
  std::string t = std::to_string(v);
  return t.size() < 2 ? std::string(2 - t.size(), ' ') + t : t;
}

}  // namespace methodkit
