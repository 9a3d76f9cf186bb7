#pragma once
// The gage and study operations the OptionMenu calls: gage detail, retrieve
// and save; the studies screen; delete gage; clear memory and the Workspace
// clear.

#include "workbench/study_session.h"

namespace workbench {

void gageDetail(StudySession& session);    // F1
void gageRetrieve(StudySession& session);  // F4
void gageSave(StudySession& session);      // F5
void deleteGage(StudySession& session);    // F6
void studies(StudySession& session);       // F7
void clearMemory(StudySession& session);   // F9: asks first
// Empties the Workspace without asking; UnsavedGageFlag and the counts stay.
void clearWorkspace(StudySession& session);
// Start-up after a results transfer: the gage and study named by the
// HandOffValues come back into the Workspace.
void resumeAfterTransfer(StudySession& session);

}  // namespace workbench
