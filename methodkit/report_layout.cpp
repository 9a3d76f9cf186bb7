#include "methodkit/report_layout.h"

#include "methodkit/printout.h"
#include "workbench/field_editor.h"
#include "workbench/prompts.h"
#include "workbench/screen_frame.h"

namespace methodkit {

ReportItem at(int column, std::string text) { return {column, column, std::move(text)}; }

ReportItem margin(std::string text) { return {2, 1, std::move(text)}; }

ReportItem optionalAt(int column, std::string text) { return {column, column, std::move(text), true}; }

void addPaperBlanks(ReportLayout& layout, int n) {
  for (int i = 0; i < n; ++i) layout.push_back({});
}

void reportFrame(workbench::StudySession& session, int screen) {
  session.screenNumber = screen;
  workbench::screenFrame(session, screen, workbench::FrameMode::Fields, session.workspace.gageStatus);
  workbench::statusWord(session.con(), session.colours, workbench::Status::Today);
}

void drawReportLayout(console::Screen& screen, const ReportLayout& layout) {
  for (const ReportLine& line : layout) {
    if (line.screenRow == 0) continue;
    for (const ReportItem& item : line.items) {
      if (item.screenColumn == 0) continue;
      if (item.screenClear > 0)
        screen.printAt(line.screenRow, item.screenColumn, std::string(static_cast<std::size_t>(item.screenClear), ' '));
      if (!item.text.empty()) screen.printAt(line.screenRow, item.screenColumn, item.text);
    }
  }
}

std::vector<std::string> reportPaperLines(const ReportLayout& layout) {
  std::vector<std::string> lines;
  for (const ReportLine& line : layout) {
    if (!line.onPaper) continue;
    PrintLine printed;
    for (const ReportItem& item : line.items)
      if (item.paperColumn != 0 && !(item.optional && item.text.empty())) printed.at(item.paperColumn, item.text);
    lines.push_back(printed.str());
  }
  return lines;
}

void addGageHeader(ReportLayout& layout, int firstRow, const GageHeaderTexts& texts) {
  const std::string left[][2] = {{"Gage Number:", texts.gageNumber},
                                 {"Gage Name:", texts.gageName},
                                 {"Gage Type:", texts.gageType},
                                 {"Part No./Name:", texts.partNumber}};
  for (std::size_t i = 0; i < 4; ++i) {
    ReportLine line{firstRow + static_cast<int>(i), true, {margin(left[i][0]), at(18, left[i][1])}};
    if (i < texts.right.size() && !texts.right[i].label.empty()) {
      line.items.push_back(at(41, texts.right[i].label));
      line.items.push_back(at(64, texts.right[i].text));
    } else if (i == 3) {
      line.items.push_back(at(41, "Characteristic:"));
      line.items.push_back(at(64, texts.characteristic));
    }
    layout.push_back(std::move(line));
  }
  layout.push_back({0, true, {margin("Performed By: "), at(18, texts.performedBy)}});
  layout.push_back({});
  layout.push_back({firstRow + 5, true, {margin("Comment:" + texts.comment)}});
}

void reportKeyLoop(workbench::StudySession& session, const ReportKeys& keys) {
  for (;;) {
    const console::KeyValue key = workbench::getKey(session.con());
    if (console::isEsc(key)) return;
    if (key == "P") {
      keys.print();
      if (keys.leaveAfterPrint) return;
    } else if (key == "T") {
      keys.transfer();
    } else if (keys.other(key)) {
      return;
    }
  }
}

}  // namespace methodkit
