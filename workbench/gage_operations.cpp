#include "workbench/gage_operations.h"

#include "workbench/gage_library.h"
#include "workbench/prompts.h"
#include "workbench/study_files.h"

namespace workbench {

// gageDetail, gageRetrieve and gageSave are in gage_detail.cpp, studies in
// study_detail.cpp, deleteGage in delete_gage.cpp.

void resumeAfterTransfer(StudySession& session) {
  Workspace& w = session.workspace;
  const int gage = session.handOff.gageRecordNumber;
  const int position = session.handOff.studyPosition;
  // A record that no longer holds a gage in use is not brought back: the
  // Workspace keeps only the numbers handed over, with no gage (NEW).
  w.gageRecordNumber = gage;
  w.studyPosition = position;
  if (!gageInUse(session, gage)) return;
  retrieveGage(session, gage, false);
  loadDirectoryHeader(session);
  if (!retrieveStudy(session, position)) w.studyPosition = 0;
}

void clearMemory(StudySession& session) {
  if (confirm(session.con(), session.colours, 15, 15, Warning::MemoryCleared)) clearWorkspace(session);
}

void clearWorkspace(StudySession& session) {
  Workspace& w = session.workspace;
  w.gageNumber.clear();
  w.gageName.clear();
  w.gageType.clear();
  session.method.takeGageMark(session, std::nullopt);
  for (auto& t : w.studyTexts) t.clear();
  w.studyNumberText.clear();
  emptyMeasurements(session);
  w.gageRecordNumber = 0;
  w.heldLibrary.clear();
  w.heldGageRecord.clear();
  w.gageStatus = kGageNew;
  clearStudyPart(session);
  w.indexStudies = 0;
  w.dataLoaded = false;
}

}  // namespace workbench
