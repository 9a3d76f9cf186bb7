#pragma once
// The frame every screen of a study program is drawn in, the OptionMenu
// drawn inside it (screen number + 10), and the InfoLine of the gage and
// study in memory.

#include "workbench/study_session.h"

namespace workbench {

// n: 1..8 for the work screens, 10 or more for the OptionMenu. mode: 10 or
// more while a selection list is open. status: 0 NEW, 1 EDIT.
void screenFrame(StudySession& session, int n, int mode, int status);

void infoLine(StudySession& session, int row, int n);
// The row of the information band of screen n (1-8), where a list screen's
// "Enter Selection:" stands and its selection field is edited.
int selectionRow(const StudySession& session, int n);

}  // namespace workbench
