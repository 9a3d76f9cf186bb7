#include "workbench/study_program_description.h"

namespace workbench {

void drawnScreen(ScreenLayout& screen, std::string title, std::vector<Legend> legends) {
  screen.drawn = true;
  screen.title = std::move(title);
  screen.legends = std::move(legends);
}

void drawnReportScreen(ScreenLayout& screen, int titleDepth, std::string title, std::string secondTitle,
                       std::string legend) {
  drawnScreen(screen, std::move(title), {{23, 20, std::move(legend)}});
  screen.titleDepth = titleDepth;
  screen.secondTitle = std::move(secondTitle);
  screen.dividerRow = 22;
  screen.infoBand = false;
}

void addCommonScreens(StudyProgramDescription& program, int gageDetailDivider,
                      int studyDetailDivider) {
  ScreenLayout& gage = program.screens[1];
  gage.drawn = true;
  gage.dividerRow = gageDetailDivider;
  gage.title = "GAGE DETAIL " + std::string(35, ' ');
  gage.gageNameInfoLine = true;

  ScreenLayout& study = program.screens[2];
  study.drawn = true;
  study.dividerRow = studyDetailDivider;
  study.title = "STUDY DETAIL" + std::string(35, ' ');
  study.gageNameInfoLine = true;
  study.legends = {{18, 2, "<F4> Retrieve Study"},  {18, 50, "<F1> Study Template"},
                   {19, 2, "<F5> Save Study    "},  {20, 2, "<F6> Delete Study  "},
                   {21, 2, "<F7> Data Entry/Edit"}, {22, 2, "<F9> Clear         "}};

  ScreenLayout& del = program.screens[4];
  del.drawn = true;
  del.dividerRow = 16;
  del.title = "DELETE GAGE INFORMATION & ALL ASSOCIATED DATA";
  del.legends = {{19, 2, "<F1> Delete"}};
}

}  // namespace workbench
