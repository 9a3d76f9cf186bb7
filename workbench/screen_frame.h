#pragma once
// The frame every screen of a study program is drawn in, the OptionMenu
// drawn inside it, and the InfoLine of the gage and study in memory.

#include "workbench/study_session.h"

namespace workbench {

// The frame of work screen n (1..8). With a selection list open the info
// band asks "Enter Selection:" and the field key help and legends are left
// out. status: kGageNew or kGageEdit, shown on screens 1 and 2.
void screenFrame(StudySession& session, int n, FrameMode mode, int status);
// The frame with the OptionMenu drawn inside it.
void optionMenuFrame(StudySession& session);

void infoLine(StudySession& session, int row, int n);
// The row of the information band of screen n (1-8), where a list screen's
// "Enter Selection:" stands and its selection field is edited.
int selectionRow(const StudySession& session, int n);

}  // namespace workbench
