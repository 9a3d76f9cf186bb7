#pragma once
// What a study program holds in memory: at most one gage, at most one study
// of it, and (in the method's own structures) that study's measurements.

#include <array>
#include <string>

#include "workbench/study_template.h"

namespace workbench {

inline constexpr int kGageNew = 0;   // no gage saved or retrieved
inline constexpr int kGageEdit = 1;  // the gage in memory is in the library

struct Workspace {
  // The gage.
  int gageRecordNumber = 0;  // 0 when no gage is in memory
  std::string gageNumber;
  std::string gageName;
  std::string gageType;
  int gageStatus = kGageNew;
  bool unsavedGage = false;  // set by a retrieve, cleared by a save

  // The study.
  std::string studyNumberText;
  int studyNumber = 0;
  int studyPosition = 0;
  std::string studyDate;  // the template's "Study Date:" text
  bool studyLoaded = false;
  bool dataLoaded = false;
  // The other template texts (the date is studyDate) and the counts taken
  // from them by value at the last save or retrieve.
  std::array<std::string, kStudyTextCount> studyTexts{};
  std::array<int, kStudyTextCount> counts{};
  // Number of studies in the gage's StudyIndexFile as last read.
  int indexStudies = 0;
  // Set when deleting the last study removed the gage with it.
  bool gageRemoved = false;
  // The gage's library record (and that library) and the study's directory
  // entry, its links left out, as this program last read or wrote them;
  // empty for none. A save by record or study number writes only while the
  // files still hold them: another program may have deleted the gage or the
  // study since, or put another gage at its record.
  std::string heldLibrary;
  std::string heldGageRecord;
  std::string heldStudyEntry;

  std::string& text(StudyText t) {
    return t == StudyText::Date ? studyDate : studyTexts[static_cast<std::size_t>(t)];
  }
  const std::string& text(StudyText t) const {
    return t == StudyText::Date ? studyDate : studyTexts[static_cast<std::size_t>(t)];
  }
  int count(StudyText t) const { return counts[static_cast<std::size_t>(t)]; }
  void setCount(StudyText t, int v) { counts[static_cast<std::size_t>(t)] = v; }
};

}  // namespace workbench
