#include "accuracy/use_long_method_data.h"

#include <string>
#include <vector>

#include "accuracy/accuracy_data_entry.h"
#include "accuracy/accuracy_program.h"
#include "accuracy/long_method_averages.h"
#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/numbers.h"
#include "workbench/paged_list.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"
#include "workbench/study_index.h"

namespace accuracy {

namespace {

using workbench::StudySession;
using workbench::StudyText;

constexpr int kScreen = 5;
constexpr int kNoticeColumn = 10;

// The frame of the list screens, with the list's headings on row 4.
void drawListFrame(StudySession& session, std::initializer_list<std::pair<int, const char*>> headings) {
  session.screenNumber = kScreen;
  workbench::screenFrame(session, kScreen, session.mode, workbench::kGageNew);
  workbench::statusWord(session.con(), session.colours, workbench::Status::Retrieve);
  for (const auto& [column, text] : headings) session.screen().printAt(4, column, text);
}

// The gage list of GLN-LIB; the record number of the gage picked, 0 on Esc.
// A missing GLN-LIB is an empty list (and is not created).
int pickLongMethodGage(StudySession& session) {
  std::vector<workbench::GageListEntry> list;
  if (session.files().exists(session.dataFile(workbench::activeLibrary(session).library)))
    list = workbench::gageSelectionList(workbench::readLibrary(session, workbench::location::kLibraryReadList));
  drawListFrame(session, {{2, "Item #"}, {10, "Gage No"}, {34, "Gage Name"}});
  auto& s = session.screen();
  const int item =
      workbench::pagedSelection(session, static_cast<int>(list.size()), workbench::selectionRow(session, kScreen), [&](int row, int i) {
        const workbench::GageListEntry& e = list[static_cast<std::size_t>(i - 1)];
        s.printAt(row, 2, workbench::itemNumberText(i));
        s.printAt(row, 10, e.numberField);
        s.printAt(row, 34, e.nameField);
      });
  return item > 0 ? list[static_cast<std::size_t>(item - 1)].record : 0;
}

// The study list of the long method gage in memory; the study number
// picked, 0 on Esc.
int pickLongMethodStudy(StudySession& session) {
  const int studies = workbench::readDirectoryHeader(session).studies;
  drawListFrame(session, {{2, "Item #"}, {10, "Study Date"}, {23, "Part Number"}, {45, "Char. Measured"}});
  const workbench::IndexEntries entries = workbench::readDirectoryEntries(session);
  const std::vector<int> chain = workbench::studyChain(entries, studies);
  auto& s = session.screen();
  const int item =
      workbench::pagedSelection(session, static_cast<int>(chain.size()), workbench::selectionRow(session, kScreen), [&](int row, int i) {
        const workbench::StudyIndexEntry& e = entries[static_cast<std::size_t>(chain[static_cast<std::size_t>(i - 1)] - 1)];
        s.printAt(row, 2, workbench::itemNumberText(i));
        s.printAt(row, 10, workbench::rawField(e.date, 0, 10));
        s.printAt(row, 23, workbench::rawField(e.partNumber, 0, 20));
        s.printAt(row, 45, workbench::rawField(e.characteristic, 0, 15));
      });
  return item > 0 ? chain[static_cast<std::size_t>(item - 1)] : 0;
}

// F2 ends without creating anything: the Workspace is left empty.
void endEmpty(StudySession& session) {
  workbench::clearWorkspace(session);
  session.workspace.unsavedGage = false;
}

// The accuracy gage at the first free record of GAC-LIB, with the data
// source "L", and its first study with the long method study's texts and
// the operators' averages; false when nothing was made (after the
// DirectoryFullNotice when the library is full).
bool createAccuracyGageAndStudy(StudySession& session, AccuracyMethod& method, const LongMethodAverages& averages,
                                int parts) {
  workbench::Workspace& w = session.workspace;
  method.dataSource = static_cast<char>(DataSource::LongMethodData);
  return workbench::saveNewGageWithStudy(
      session,
      [&] {
        // A new study of the new gage with the long method study's texts; its
        // number of repeated measurements is the number of parts.
        for (StudyText t : {StudyText::Operators, StudyText::Parts, StudyText::Trials}) w.text(t).clear();
        w.text(StudyText::RepeatedMeasurements) = workbench::numberText(static_cast<float>(parts), false);
        w.studyNumber = 0;
        w.studyNumberText.clear();
        w.studyLoaded = false;
        w.dataLoaded = false;
        method.study.clearTexts();
        method.study.operators = averages.operators;
        for (int k = 1; k <= kMaxOperators; ++k)
          method.study.operatorAverage(k) =
              k <= averages.operators ? averages.averages[static_cast<std::size_t>(k)] : 0.0f;
        method.longReadings = {};
      },
      kLocationGageWrite);
}

}  // namespace

void useLongMethodData(StudySession& session, AccuracyMethod& method) {
  workbench::Workspace& w = session.workspace;
  auto& con = session.con();
  endEmpty(session);

  session.mode = workbench::FrameMode::Selection;
  const int longGage = pickLongMethodGage(session);
  if (longGage == 0) {
    session.mode = workbench::FrameMode::Fields;
    return;
  }
  workbench::retrieveGage(session, longGage, false);
  const int longStudy = pickLongMethodStudy(session);
  session.mode = workbench::FrameMode::Fields;
  if (longStudy == 0) {
    endEmpty(session);
    return;
  }

  // The study with its header texts, counts and readings, through the
  // method's hooks in their long method form.
  const bool found = workbench::retrieveStudy(session, longStudy);
  const std::optional<LongMethodAverages> averages =
      found && w.dataLoaded ? longMethodAverages(method.longReadings, {w.count(StudyText::Operators),
                                                                       w.count(StudyText::Parts),
                                                                       w.count(StudyText::Trials)})
                            : std::nullopt;
  if (!averages) {
    workbench::showNotice(con, session.colours, kNoticeColumn, workbench::Notice::NoStudyData);
    endEmpty(session);
    return;
  }
  const int parts = w.count(StudyText::Parts);

  if (!createAccuracyGageAndStudy(session, method, *averages, parts)) {
    endEmpty(session);
    return;
  }

  accuracyDataEntry(session, method);
  w.gageStatus = workbench::kGageEdit;
  w.studyLoaded = true;
}

}  // namespace accuracy
