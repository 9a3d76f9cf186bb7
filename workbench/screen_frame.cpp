#include "workbench/screen_frame.h"

#include <string>

#include "workbench/box_drawing.h"
#include "workbench/prompts.h"

namespace workbench {

namespace {

void divider(console::Screen& s, int row) {
  s.printAt(row, 1, box::line(box::kLeftTee, 78, box::kRightTee));
}

void optionMenuTexts(StudySession& session) {
  auto& s = session.screen();
  const auto& p = session.program;
  s.printAt(5, 9, "Entry/Edit");
  s.printAt(5, 52, p.rightColumnHeading);
  s.printAt(6, 9, "----------");
  s.printAt(6, 52, std::string(p.rightColumnHeading.size(), '-'));
  s.printAt(7, 9, "<F1> Gage Detail");
  s.printAt(7, 52, "<F4> File Retrieve");
  s.printAt(8, 9, p.optionMenuRow8);
  s.printAt(8, 52, "<F5> File Save");
  s.printAt(9, 9, "<F3> Data Entry");
  s.printAt(9, 52, "<F6> File Delete");
  s.printAt(10, 52, "<F7> Studies");
  s.printAt(11, 52, "<F8> Report");
  s.printAt(12, 52, "<F9> Clear Memory");
}

// Clears the screen and draws the border with the title band of the given
// depth below it.
void frameStart(StudySession& session, int depth) {
  auto& s = session.screen();
  session.colours.normal(s);
  s.clear();
  session.colours.frame(s);
  box::drawBorder(s);
  divider(s, depth + 1);
  for (int r = 2; r <= depth; ++r) s.printAt(r, 2, std::string(78, ' '));
}

}  // namespace

void screenFrame(StudySession& session, int n, FrameMode mode, int status) {
  auto& s = session.screen();
  const auto& colours = session.colours;
  const ScreenLayout* layout = n >= 1 && n <= 8 ? &session.program.screen(n) : nullptr;
  static const ScreenLayout kNoLayout{};
  const ScreenLayout& l = layout ? *layout : kNoLayout;
  const bool selection = mode == FrameMode::Selection;

  frameStart(session, layout ? l.titleDepth : 2);
  const int m = l.dividerRow;
  divider(s, m);
  if (l.infoBand) divider(s, m + 2);
  if (l.splitColumn) {
    s.printAt(19, 35, std::string(1, box::kTopTee));
    for (int r = 20; r <= 23; ++r) s.printAt(r, 35, std::string(1, box::kVertical));
    s.printAt(24, 35, std::string(1, box::kBottomTee));
  }
  if (l.infoBand) {
    s.printAt(m + 1, 2, std::string(78, ' '));
    if (selection) s.printAt(m + 1, 3, "Enter Selection:");
  }

  colours.title(s);
  if (!l.title.empty()) s.printAt(2, 9, l.title);
  if (!l.secondTitle.empty()) s.printAt(3, 9, l.secondTitle);
  colours.normal(s);

  if (n < 3) {
    colours.title(s);
    s.printAt(2, 65, status == kGageEdit ? "EDIT" : "NEW");
    colours.normal(s);
  }
  s.printAt(23, 2, "<Esc>  Exit ");
  if (!selection) {
    if (l.fieldKeyHelp) fieldKeyHelp(session.con());
    for (const auto& legend : l.legends) s.printAt(legend.row, legend.column, legend.text);
  }
}

void optionMenuFrame(StudySession& session) {
  auto& s = session.screen();
  frameStart(session, 2);
  session.colours.title(s);
  s.printAt(2, 9, session.program.optionMenuTitle);
  session.colours.normal(s);
  optionMenuTexts(session);
  s.printAt(23, 2, "Data Path: " + session.config.dataPath);
  s.locate(20, 2);
}

int selectionRow(const StudySession& session, int n) { return session.program.screen(n).dividerRow + 1; }

void infoLine(StudySession& session, int row, int n) {
  auto& s = session.screen();
  const auto& w = session.workspace;
  session.colours.frame(s);
  s.printAt(row, 2, "GAGE #: " + w.gageNumber);
  if (n >= 1 && n <= 8 && session.program.screen(n).gageNameInfoLine) {
    s.printAt(row, 30, "GAGE NAME: " + w.gageName);
    s.printAt(row, 60, "STUDY #: " + w.studyNumberText);
  } else if (const std::string text = session.method.infoLineText(session, n); !text.empty()) {
    s.printAt(row, 35, text);
  }
  session.colours.normal(s);
}

}  // namespace workbench
