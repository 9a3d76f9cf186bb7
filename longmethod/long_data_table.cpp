#include "longmethod/long_data_table.h"

#include <string>

#include "longmethod/long_printouts.h"
#include "methodkit/report_layout.h"
#include "workbench/field_editor.h"
#include "workbench/prompts.h"
#include "workbench/screen_frame.h"

namespace longmethod {

namespace {

constexpr int kScreen = 8;
constexpr int kInfoRow = 21;

void drawOperator(workbench::StudySession& session, const LongMeasurementGrid& grid,
                  const StudyCounts& counts, const LongComputation& c, int o, methodkit::EntryPosition& position) {
  position.operatorIndex = o;
  workbench::infoLine(session, kInfoRow, kScreen);
  methodkit::drawReportLayout(session.screen(), longDataTableLayout(c, grid, counts, o));
}

}  // namespace

console::KeyValue showLongDataTable(workbench::StudySession& session, const LongMeasurementGrid& grid,
                                    const StudyCounts& counts, const LongComputation& computation,
                                    methodkit::EntryPosition& position) {
  methodkit::reportFrame(session, kScreen);
  int o = 1;
  for (;;) {
    drawOperator(session, grid, counts, computation, o, position);
    const console::KeyValue key = workbench::getKey(session.con());
    if (console::isEsc(key) || key == "P" || key == "R") {
      // The table opens at operator A next time.
      position.operatorIndex = 1;
      return key;
    }
    const char code = console::extendedCode(key);
    if (code == console::key::kPgUp && o > 1) --o;
    if (code == console::key::kPgDn && o < counts.operators) ++o;
  }
}

}  // namespace longmethod
