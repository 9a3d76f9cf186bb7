#include "longmethod/long_data_entry.h"

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/numbers.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/record_file.h"
#include "workbench/save_lock.h"
#include "workbench/screen_frame.h"
#include "workbench/study_header_record.h"

namespace longmethod {

namespace {

namespace key = console::key;
using workbench::StudySession;

constexpr int kScreen = 3;
constexpr int kInfoRow = 17;
constexpr int kStatusEnterData = 1;
constexpr int kStatusEditData = 2;
constexpr int kStatusSaveStudy = 8;

int cellRow(int part) { return 4 + part; }
int cellColumn(int op) { return 18 * op; }

// A cell as the screen shows and edits it: trailing blanks removed, at most
// the cell width.
std::string shownText(const std::string& cell) {
  return workbench::trimTrailingBlanks(cell).substr(0, kCellWidth);
}

void drawScreen(StudySession& session, const LongMeasurementGrid& grid, const StudyCounts& counts,
                int trial) {
  auto& s = session.screen();
  workbench::Workspace& w = session.workspace;
  workbench::screenFrame(session, kScreen, session.mode, w.gageStatus);
  w.trial = trial;
  w.operatorIndex = 1;
  w.part = 1;
  workbench::infoLine(session, kInfoRow, kScreen);
  s.printAt(4, 2, "PART");
  for (int o = 1; o <= counts.operators; ++o)
    s.printAt(4, cellColumn(o), std::string("OPER ") + static_cast<char>(64 + o));
  for (int p = 1; p <= counts.parts; ++p) {
    s.printAt(cellRow(p), 2, workbench::numberText(static_cast<float>(p)));
    for (int o = 1; o <= counts.operators; ++o)
      s.printAt(cellRow(p), cellColumn(o),
                workbench::padToWidth(shownText(grid.cell(p, o, trial)), static_cast<int>(kCellWidth)));
  }
  workbench::statusWord(session.con(), session.colours, w.dataLoaded ? kStatusEditData : kStatusEnterData);
  s.locate(cellRow(1), cellColumn(1));
}

// F9: the grid is emptied after a Y; the file is not touched.
void clearData(StudySession& session, LongMeasurementGrid& grid, const StudyCounts& counts) {
  workbench::warningBox(session.con(), session.colours, 19, 3, 1);
  workbench::confirmPrompt(session.con(), 19, 3);
  if (workbench::askYesNo(session.con())) grid.clear(counts);
}

}  // namespace

void saveLongData(StudySession& session, const LongMeasurementGrid& grid) {
  namespace location = workbench::location;
  workbench::Workspace& w = session.workspace;
  workbench::statusWord(session.con(), session.colours, kStatusSaveStudy);
  const workbench::SaveLock lock(session);
  const StudyCounts counts = studyCounts(session);
  const std::string name =
      workbench::studyDataName(workbench::activeLibrary(session).prefix, w.gageRecordNumber, w.studyNumber);
  workbench::RecordFile file(session, name, workbench::kStudyRecordLength, location::kDataOpen);
  const long records = file.records(location::kDataLength);
  for (int p = 1; p <= counts.parts; ++p) {
    const long n = p + 1;
    // Only the trial blocks are this program's; whatever another program
    // keeps in the reserved bytes of an existing record stays there.
    std::string record = n <= records ? file.read(n, kLocationDataReadForSave)
                                      : std::string(kDataRecordLength, '\0');
    grid.composeRecord(p, counts.operators, record);
    file.write(n, record, kLocationDataWrite);
  }
  file.close(location::kDataClose);
  w.dataLoaded = true;
  workbench::statusWord(session.con(), session.colours, kStatusEditData);
}

void longDataEntry(StudySession& session, LongMethod& method) {
  auto& con = session.con();
  workbench::Workspace& w = session.workspace;
  if (w.studyNumber == 0) {
    workbench::noticeBox(con, session.colours, 10, 4);
    workbench::getKey(con);
    return;
  }
  session.screenNumber = kScreen;
  const StudyCounts counts = studyCounts(session);
  LongMeasurementGrid& grid = method.grid;
  int trial = 1;
  int op = 1;
  int part = 1;
  drawScreen(session, grid, counts, trial);
  for (;;) {
    w.trial = trial;
    w.operatorIndex = op;
    w.part = part;
    workbench::infoLine(session, kInfoRow, kScreen);
    const workbench::FieldResult r = workbench::fieldEditor(
        con, cellRow(part), cellColumn(op), shownText(grid.cell(part, op, trial)),
        static_cast<int>(kCellWidth), "stHPIQ?C", 'N');
    grid.cell(part, op, trial) = r.text;
    if (r.key == std::string(1, key::kEsc)) {
      session.colours.normal(session.screen());
      session.screen().clear();
      return;
    }
    switch (console::extendedCode(r.key)) {
      case key::kUp:
      case key::kCtrlLeft:
        if (part > 1) {
          --part;
        } else if (op > 1) {
          --op;
          part = counts.parts;
        }
        break;
      case key::kPgUp:
        if (trial > 1) {
          --trial;
          op = part = 1;
          drawScreen(session, grid, counts, trial);
        }
        break;
      case key::kPgDn:
        if (trial < counts.trials) {
          ++trial;
          op = part = 1;
          drawScreen(session, grid, counts, trial);
        }
        break;
      case key::kF5:
        saveLongData(session, grid);
        break;
      case key::kF9:
        clearData(session, grid, counts);
        op = part = 1;
        drawScreen(session, grid, counts, trial);
        break;
      default:  // Enter, Down, Ctrl+Right
        if (part < counts.parts) {
          ++part;
        } else if (op < counts.operators) {
          ++op;
          part = 1;
        }
        break;
    }
  }
}

}  // namespace longmethod
