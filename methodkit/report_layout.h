#pragma once
// Report scaffolding: a report page described once, as lines of texts at
// columns, and drawn from that one layout either on the report screen or
// on paper; the gage header block every report starts with; and the report
// screen's key loop (Esc, P, T and the method's own keys).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "workbench/study_session.h"

namespace methodkit {

struct ReportItem {
  int screenColumn;  // 0: on paper only
  int paperColumn;   // 0: on the screen only
  std::string text;
  // An empty text still places the paper line's next column (blanks up to
  // it) unless it is optional: then the item is left out.
  bool optional = false;
  // Blanks written on the screen from its column before the text, where a
  // page is drawn over another (the next operator of a data table).
  int screenClear = 0;
};

// At the same column on screen and paper.
ReportItem at(int column, std::string text);
// At the left margin: column 2 on the screen (inside the frame), column 1
// on paper.
ReportItem margin(std::string text);
// Left out where its text is empty.
ReportItem optionalAt(int column, std::string text);

struct ReportLine {
  int screenRow = 0;     // 0: the line is printed only
  bool onPaper = true;   // false: the line is on the screen only
  std::vector<ReportItem> items;
};

// The lines in the order they are printed; a line without items prints as
// an empty line.
using ReportLayout = std::vector<ReportLine>;

// n empty printed lines.
void addPaperBlanks(ReportLayout& layout, int n);

// Report screen n: the session on screen n, its frame with the gage status
// and today's date in the status field.
void reportFrame(workbench::StudySession& session, int screen);

// Each screen line's items at its row and their screen columns.
void drawReportLayout(console::Screen& screen, const ReportLayout& layout);
// Each printed line with its items at their paper columns (methodkit::PrintLine).
std::vector<std::string> reportPaperLines(const ReportLayout& layout);

// The gage and study texts of a report's header block.
struct GageHeaderTexts {
  std::string gageNumber, gageName, gageType, partNumber, characteristic, performedBy, comment;
  // The right column of its first three rows: label at 41, text at 64
  // (e.g. minimum spec, maximum spec, process); "Characteristic:" is
  // the fourth. An entry without a label leaves its row's right column
  // empty.
  struct Right {
    std::string label, text;
  };
  std::vector<Right> right;
};

// "Gage Number:", "Gage Name:", "Gage Type:" and "Part No./Name:" with
// their texts at column 18 and the right column at 41 / 64, on screen rows
// firstRow to firstRow + 3; on paper only, "Performed By: " with its text at
// 18 and an empty line; "Comment:" and the comment on screen row
// firstRow + 5.
void addGageHeader(ReportLayout& layout, int firstRow, const GageHeaderTexts& texts);

// The report screen's keys until Esc: P prints (and leaves the report when
// leaveAfterPrint is set), T transfers the results, any other key goes to
// `other`, which answers true to leave the report.
struct ReportKeys {
  std::function<void()> print;
  std::function<void()> transfer;
  std::function<bool(const console::KeyValue&)> other = [](const console::KeyValue&) { return false; };
  bool leaveAfterPrint = false;
};
void reportKeyLoop(workbench::StudySession& session, const ReportKeys& keys);

}  // namespace methodkit
