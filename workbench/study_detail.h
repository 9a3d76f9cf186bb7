#pragma once
// Screen 2, STUDY DETAIL, and its operations on the study in memory.

#include "workbench/study_session.h"

namespace workbench {

// F5 of the study detail, also the first study of a new gage: checks the
// counts ("INVALID DATA " and a key when one is out of range), then writes
// the study. Returns true when the study was written.
bool saveStudy(StudySession& session);
// F1: a new study from the texts on the screen.
void newTemplate(StudySession& session);
// F9: asks, then empties the study texts and the measurements, as F1 does,
// so a study begun after it starts without the old readings.
void clearStudy(StudySession& session);
// F4: the study list of the gage; a selected study is retrieved.
void studyList(StudySession& session);
// F6: asks, then deletes the study in memory.
void deleteStudy(StudySession& session);

}  // namespace workbench
