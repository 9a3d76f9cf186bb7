#pragma once
// Option menu F2 "<F2> Use Long Method Data": a long method study chosen
// from the long method's gage list and study list ("GAGE LONG METHOD DATA",
// screen 5) becomes a new accuracy gage and study holding the operators'
// averages, and the master measurement of each part is typed in.
//
// The long method's files are only read. When the study has no readings, or
// every part of it is deleted, or GAC-LIB is full, nothing is created and the
// Workspace is left empty.

#include "workbench/study_session.h"

namespace accuracy {

class AccuracyMethod;

void useLongMethodData(workbench::StudySession& session, AccuracyMethod& method);

}  // namespace accuracy
