#include "workbench/gage_operations.h"

#include "workbench/prompts.h"

namespace workbench {

// The gage library and the study directory arrive with their own change;
// until then these operations leave the Workspace as it is and the
// OptionMenu draws itself again.
void gageDetail(StudySession&) {}
void gageRetrieve(StudySession&) {}
void gageSave(StudySession&) {}
void deleteGage(StudySession&) {}
void studies(StudySession&) {}

void resumeAfterTransfer(StudySession& session) {
  // The values of the transfer are kept; reopening the gage and study from
  // the library comes with the library itself.
  session.workspace.gageRecordNumber = session.handOff.gageRecordNumber;
  session.workspace.studyPosition = session.handOff.studyPosition;
}

void clearMemory(StudySession& session) {
  warningBox(session.con(), session.colours, 15, 15, 2);
  confirmPrompt(session.con(), 15, 15);
  if (askYesNo(session.con())) clearWorkspace(session);
}

void clearWorkspace(StudySession& session) {
  Workspace& w = session.workspace;
  w.gageNumber.clear();
  w.gageName.clear();
  w.gageType.clear();
  w.studyNumberText.clear();
  session.method.clearMeasurements(session);
  w.gageRecordNumber = 0;
  w.gageStatus = kGageNew;
  w.studyDate = session.con().today();
  w.studyNumber = 0;
  w.studyLoaded = false;
  w.dataLoaded = false;
}

}  // namespace workbench
