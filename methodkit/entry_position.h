#pragma once
// Where the operator stands on a method's entry and table screens. A method
// keeps one and its infoLineText hook builds the InfoLine from it with the
// pieces below.

#include <string>

#include "workbench/study_session.h"

namespace methodkit {

struct EntryPosition {
  int trial = 0;
  int operatorIndex = 1;  // 1 = A
  int part = 1;
  bool master = false;    // on the master measurement
};

// "STUDY #: " and the study number in memory.
std::string studyLabel(const workbench::StudySession& session);
// The operator's letter, "A" for 1.
std::string operatorLetter(int operatorIndex);
// v right-aligned in two places.
std::string twoPlaces(int v);

}  // namespace methodkit
