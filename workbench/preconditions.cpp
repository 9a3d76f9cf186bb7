#include "workbench/preconditions.h"

#include "workbench/prompts.h"

namespace workbench {

namespace {

struct Check {
  bool met;
  Notice notice;
};

Check check(const Workspace& w, Needs need) {
  switch (need) {
    case Needs::Gage:
      return {w.gageStatus != kGageNew, Notice::NoGage};
    case Needs::StudyForGage:
      return {w.studyNumber != 0, Notice::NoStudyData};
    case Needs::Study:
      return {w.studyNumber != 0, Notice::NoStudy};
    case Needs::MeasurementsLoaded:
      break;
  }
  return {w.dataLoaded, Notice::NoStudyData};
}

}  // namespace

bool inMemory(StudySession& session, int column, std::initializer_list<Needs> needs) {
  for (Needs need : needs) {
    const Check c = check(session.workspace, need);
    if (!c.met) {
      showNotice(session.con(), session.colours, column, c.notice);
      return false;
    }
  }
  return true;
}

}  // namespace workbench
