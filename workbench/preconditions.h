#pragma once
// What a screen needs in memory before it opens, and the NoticeBox that
// says what is missing: "No Gage in Memory. ", "No Study Data in Memory for
// Current Gage." or "No Study in Memory.  ".

#include <initializer_list>

#include "workbench/study_session.h"

namespace workbench {

enum class Needs {
  Gage,               // a gage saved or retrieved; else "No Gage in Memory. "
  StudyForGage,       // a study number; else "No Study Data in Memory for Current Gage."
  Study,              // a study number; else "No Study in Memory.  "
  MeasurementsLoaded, // the study's measurements; else "No Study Data in Memory for Current Gage."
};

// Checks the needs in order. At the first that is not met its notice is
// shown at column, a key is awaited, and the answer is false.
bool inMemory(StudySession& session, int column, std::initializer_list<Needs> needs);

}  // namespace workbench
