#pragma once
// What a study program holds in memory: at most one gage, at most one study
// of it, and (in the method's own structures) that study's measurements.

#include <string>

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
  std::string studyDate;
  bool studyLoaded = false;
  bool dataLoaded = false;

  // MSR-BIA: 'A' while the accuracy library is used, 'L' for the long method's.
  char librarySelector = 'A';

  // Where the operator stands on an entry screen, for the InfoLine.
  int trial = 0;
  int operatorIndex = 1;  // 1 = A
  int part = 1;
  bool masterMeasurement = false;
};

}  // namespace workbench
