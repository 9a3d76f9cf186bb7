// Screen 2, STUDY DETAIL (F7 of the OptionMenu): the program's study
// template, and new template, study list, save, delete, data entry and clear.

#include "workbench/study_detail.h"

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/gage_operations.h"
#include "workbench/paged_list.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace workbench {

namespace {

using console::extendedCode;
namespace key = console::key;

void drawStudyDetail(StudySession& session) {
  session.mode = FrameMode::Fields;
  screenFrame(session, 2, FrameMode::Fields, session.workspace.studyLoaded ? kGageEdit : kGageNew);
  infoLine(session, 16, 2);
  auto& s = session.screen();
  for (const TemplateField& f : session.program.studyTemplate.fields) {
    s.printAt(f.labelRow, f.labelColumn, f.label);
    if (!f.note.empty()) s.printAt(f.noteRow, f.noteColumn, f.note);
    s.printAt(f.valueRow, f.valueColumn, padToWidth(session.workspace.text(f.text), f.displayWidth));
  }
}

}  // namespace

bool saveStudy(StudySession& session) {
  if (!countsInRange(session) || !session.method.studyTextsValid(session)) {
    statusWord(session.con(), session.colours, Status::InvalidData);
    // The refused field and its rule wait on the bottom row with the key.
    if (const std::string rule = refusedStudyRule(session); rule.empty())
      getKey(session.con());
    else
      bottomRowNotice(session.con(), session.colours, rule.substr(0, 79));
    return false;
  }
  statusWord(session.con(), session.colours, Status::SaveStudy);
  switch (writeStudy(session)) {
    case StudySaveOutcome::DirectoryFull: {
      int which = 2;
      directoryFullNotice(session.con(), which);
      return false;
    }
    case StudySaveOutcome::GageChanged: gageChangedNotice(session.con(), session.colours); return false;
    case StudySaveOutcome::Saved: break;
  }
  return true;
}

void newTemplate(StudySession& session) {
  Workspace& w = session.workspace;
  w.studyNumber = 0;
  w.studyPosition = 0;
  w.studyLoaded = false;
  w.studyNumberText.clear();
  emptyMeasurements(session);
  // The measurements are gone, so none count as loaded for the new study.
  w.dataLoaded = false;
}

void clearStudy(StudySession& session) {
  // The cursor waits under the prompt.
  if (confirm(session.con(), session.colours, 9, 35, Warning::StudyCleared, 11, 47)) {
    forgetStudy(session);
    session.method.clearedStudyTexts(session);
  }
}

void studyList(StudySession& session) {
  session.mode = FrameMode::Selection;
  const int n = readDirectoryHeader(session).studies;
  screenFrame(session, 2, session.mode, session.workspace.studyLoaded ? kGageEdit : kGageNew);
  statusWord(session.con(), session.colours, Status::Retrieve);
  auto& s = session.screen();
  s.printAt(4, 2, "Item #");
  s.printAt(4, 10, "Study Date");
  s.printAt(4, 23, "Part Number");
  s.printAt(4, 45, "Char. Measured");
  const IndexEntries entries = readDirectoryEntries(session);
  const std::vector<int> chain = studyChain(entries, n);
  const int item = pagedSelection(session, static_cast<int>(chain.size()), selectionRow(session, 2), [&](int row, int i) {
    const int study = chain[static_cast<std::size_t>(i - 1)];
    const StudyIndexEntry& e = entries[static_cast<std::size_t>(study - 1)];
    s.printAt(row, 2, itemNumberText(i));
    s.printAt(row, 10, rawField(e.date, 0, 10));
    s.printAt(row, 23, rawField(e.partNumber, 0, 20));
    s.printAt(row, 45, rawField(e.characteristic, 0, 15));
  });
  if (item > 0) {
    if (confirm(session.con(), session.colours, 18, 4, Warning::DataNotSaved)) retrieveStudy(session, chain[static_cast<std::size_t>(item - 1)]);
  }
  session.mode = FrameMode::Fields;
}

void deleteStudy(StudySession& session) {
  if (!inMemory(session, 10, {Needs::Study})) return;
  if (!confirm(session.con(), session.colours, 10, 8, Warning::StudyDeleted)) return;
  if (deleteStudyFiles(session) == StudyDeleteOutcome::GageChanged) gageChangedNotice(session.con(), session.colours);
}

void studies(StudySession& session) {
  Workspace& w = session.workspace;
  const auto& fields = session.program.studyTemplate.fields;
  if (fields.empty()) return;
  for (;;) {
    if (w.gageRemoved) {
      w.gageRemoved = false;
      return;
    }
    if (!inMemory(session, 14, {Needs::Gage})) return;
    session.screenNumber = 2;
    std::size_t field = 0;
    drawStudyDetail(session);
    bool again = false;
    while (!again) {
      const TemplateField& f = fields[field];
      std::string& text = w.text(f.text);
      // A text longer than the field (a hand-made file) is edited cut to it.
      const std::string shown = text.substr(0, static_cast<std::size_t>(f.editWidth));
      const FieldResult r = fieldEditor(session.con(), f.valueRow, f.valueColumn, shown, f.editWidth,
                                        exit_keys::kStudyDetail, f.type);
      text = r.text;
      if (console::isEsc(r.key)) {
        session.colours.normal(session.screen());
        session.screen().clear();
        return;
      }
      again = true;
      switch (extendedCode(r.key)) {
        case key::kF1: newTemplate(session); break;
        case key::kF4: studyList(session); break;
        case key::kF5: saveStudy(session); break;
        case key::kF6: deleteStudy(session); break;
        case key::kF7: session.method.dataEntry(session); break;
        case key::kF9: clearStudy(session); break;
        case key::kCtrlLeft:
        case key::kUp:
          if (field > 0) --field;
          again = false;
          break;
        default:  // Enter, Ctrl+Right, Down
          if (field + 1 < fields.size()) ++field;
          again = false;
          break;
      }
    }
  }
}

}  // namespace workbench
