#include "workbench/screen_frame.h"

#include <gtest/gtest.h>

#include "accuracy/accuracy_program.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "shortmethod/short_method_program.h"
#include "virtual_platform.h"

namespace workbench {
namespace {

const std::string kDivider = "\xCC" + std::string(78, '\xCD') + "\xB9";

struct FrameCase {
  const StudyProgramDescription& (*program)();
  int n;
  std::vector<int> dividers;  // every row holding a full divider
  std::string title;          // row 2 from column 9, trimmed
  std::string secondTitle;    // row 3 from column 9 when the band is 3 deep
  std::vector<Legend> legends;
  bool keyHelp;
};

std::vector<int> dividerRows(console::VirtualConsole& con) {
  std::vector<int> rows;
  for (int r = 1; r <= 25; ++r)
    if (con.row(r) == kDivider) rows.push_back(r);
  return rows;
}

TEST(ScreenFrame, WorkScreensOfEachProgram) {
  using longmethod::longMethodProgram;
  using shortmethod::shortMethodProgram;
  using accuracy::accuracyProgram;
  using linearity::linearityProgram;
  const FrameCase cases[] = {
      {longMethodProgram, 1, {3, 16, 18}, "GAGE DETAIL", "", {}, true},
      {longMethodProgram, 2, {3, 15, 17}, "STUDY DETAIL", "",
       {{18, 2, "<F4> Retrieve Study"}, {18, 50, "<F1> Study Template"}, {22, 2, "<F9> Clear         "}}, true},
      {longMethodProgram, 3, {3, 16, 18}, "LONG METHOD DATA ENTRY", "",
       {{19, 2, "<F5> Save            "}, {20, 56, "<PgUp> Prev Trial"}, {21, 56, "<PgDn> Next Trial"}}, true},
      {longMethodProgram, 4, {3, 16, 18}, "DELETE GAGE INFORMATION & ALL ASSOCIATED DATA", "",
       {{19, 2, "<F1> Delete"}}, false},
      // The split column's tee stands in the second divider.
      {longMethodProgram, 6, {3, 17}, "VERIFY RANGES AGAINST DERIVED UCL", "",
       {{22, 2, "<F5> Save Changes  <F7> Report"}}, false},
      {longMethodProgram, 7, {4, 22}, "VARIABLE MEASUREMENT SYSTEM STUDY", " AVERAGE AND RANGE (LONG) METHOD",
       {{23, 20, "<P> Print   <D> Data Table    <T> Transfer Results"}}, false},
      {longMethodProgram, 8, {3, 20, 22}, "VARIABLE MEASUREMENT SYSTEM STUDY - Data Table", "",
       {{23, 20, "<P> Print   <R> Report   <PgDn>/<PgUp> Operator"}}, false},
      {shortMethodProgram, 3, {3, 16, 18}, "SHORT METHOD DATA ENTRY", "",
       {{19, 2, "<F5> Save            "}, {20, 2, "<F9> Clear Data"}}, true},
      {shortMethodProgram, 7, {3, 22}, "VARIABLE MEASUREMENT SYSTEM RANGES (SHORT) METHOD", "",
       {{23, 20, "<P> Print     <T> Transfer Results"}}, false},
      {accuracyProgram, 1, {3, 15, 17}, "GAGE DETAIL", "", {}, true},
      {accuracyProgram, 5, {3, 15, 17}, "GAGE LONG METHOD DATA", "", {}, false},
      {accuracyProgram, 6, {3, 16, 18}, "ACCURACY DATA ENTRY - Based on Raw Data", "",
       {{19, 2, "<F5> Save             "}}, true},
      {accuracyProgram, 8, {4, 22}, "VARIABLE MEASUREMENT SYSTEM STUDY", "ACCURACY REPORT - Based on Raw Data",
       {{23, 20, "<P> Print        <T> Transfer Results"}}, false},
      {linearityProgram, 3, {3, 19, 21}, "MEASUREMENTS ENTRY", "",
       {{22, 2, "<F5> Save     <F9> Clear Data"}}, false},
      {linearityProgram, 7, {3, 22}, "GAGE LINEARITY REPORT", "",
       {{23, 20, "<P> Print      <T> Transfer Results"}}, false},
  };
  for (const auto& c : cases) {
    const auto& program = c.program();
    testsupport::VirtualPlatform p;
    StudyMethod method;
    StudySession session(p.platform, program, method);
    screenFrame(session, c.n, 1, kGageNew);
    auto& con = p.con;
    const std::string where = program.programName + " screen " + std::to_string(c.n);
    EXPECT_EQ(dividerRows(con), c.dividers) << where;
    std::string title = con.row(2).substr(8, 56);  // up to the status field
    while (!title.empty() && title.back() == ' ') title.pop_back();
    EXPECT_EQ(title, c.title) << where;
    if (!c.secondTitle.empty()) {
      EXPECT_EQ(con.text(3, 9, c.secondTitle.size()), c.secondTitle) << where;
    }
    for (const auto& l : c.legends) EXPECT_EQ(con.text(l.row, l.column, l.text.size()), l.text) << where;
    EXPECT_EQ(con.text(20, 28, 19) == "<Enter>  Next field", c.keyHelp) << where;
    EXPECT_EQ(con.text(23, 2, 12), "<Esc>  Exit ") << where;
    EXPECT_EQ(con.cell(2, 9).bg, 0) << where;
    if (c.n < 3) {
      EXPECT_EQ(con.text(2, 65, 4), "NEW ") << where;
    }
  }
}

TEST(ScreenFrame, VerificationScreenSplitsAtColumn35) {
  testsupport::VirtualPlatform p;
  StudyMethod method;
  StudySession session(p.platform, longmethod::longMethodProgram(), method);
  screenFrame(session, 6, 1, kGageEdit);
  EXPECT_EQ(p.con.cell(19, 35).ch, 203);
  for (int r = 20; r <= 23; ++r) EXPECT_EQ(p.con.cell(r, 35).ch, 186) << r;
  EXPECT_EQ(p.con.cell(24, 35).ch, 202);
  EXPECT_EQ(p.con.cell(24, 35).fg, 10);
}

TEST(ScreenFrame, SelectionModeWritesThePromptAndDropsTheLegends) {
  testsupport::VirtualPlatform p;
  StudyMethod method;
  StudySession session(p.platform, longmethod::longMethodProgram(), method);
  screenFrame(session, 2, 11, kGageEdit);
  EXPECT_EQ(p.con.rowTrimmed(16), "\xBA Enter Selection:" + std::string(61, ' ') + "\xBA");
  EXPECT_EQ(p.con.cell(16, 3).fg, 10);
  EXPECT_EQ(p.con.text(18, 2, 19), std::string(19, ' '));
  EXPECT_EQ(p.con.text(20, 28, 7), std::string(7, ' '));
  EXPECT_EQ(p.con.text(2, 65, 4), "EDIT");
  EXPECT_EQ(p.con.cell(2, 65).fg, 15);
}

TEST(InfoLine, VariantsByScreenAndProgram) {
  struct Case {
    const StudyProgramDescription& (*program)();
    int n;
    std::string expected;  // the row from column 2, trimmed
  };
  const Case cases[] = {
      {longmethod::longMethodProgram, 1,
       "GAGE #: MIC-04" + std::string(14, ' ') + "GAGE NAME: MICROMETER" + std::string(9, ' ') + "STUDY #: 12"},
      {longmethod::longMethodProgram, 3,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    TRIAL: 2  OPER: B  PART:  7"},
      {longmethod::longMethodProgram, 6,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12          OPERATOR: B"},
      {longmethod::longMethodProgram, 8, "GAGE #: MIC-04" + std::string(19, ' ') + "OPERATOR: B"},
      {longmethod::longMethodProgram, 7, "GAGE #: MIC-04"},
      {shortmethod::shortMethodProgram, 3,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    OPER: B  PART:  7"},
      {linearity::linearityProgram, 3,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    TRIAL:  2      PART: 7"},
      {accuracy::accuracyProgram, 6,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    PART:  7"},
      {accuracy::accuracyProgram, 7, "GAGE #: MIC-04"},
  };
  for (const auto& c : cases) {
    testsupport::VirtualPlatform p;
    StudyMethod method;
    StudySession session(p.platform, c.program(), method);
    auto& w = session.workspace;
    w.gageNumber = "MIC-04";
    w.gageName = "MICROMETER";
    w.studyNumberText = "12";
    w.trial = 2;
    w.operatorIndex = 2;
    w.part = 7;
    p.con.screen().printAt(17, 2, std::string(78, ' '));
    infoLine(session, 17, c.n);
    EXPECT_EQ(p.con.rowTrimmed(17).substr(1), c.expected) << c.program().programName << " " << c.n;
    EXPECT_EQ(p.con.cell(17, 2).fg, 10);
    EXPECT_EQ(p.con.screen().background(), 9);
  }
  testsupport::VirtualPlatform p;
  StudyMethod method;
  StudySession session(p.platform, linearity::linearityProgram(), method);
  session.workspace.studyNumberText = "1";
  session.workspace.part = 3;
  infoLine(session, 20, 3);
  EXPECT_EQ(p.con.rowTrimmed(20), " GAGE #: " + std::string(25, ' ') + "STUDY #: 1    MASTER MEAS.   PART: 3");
}

}  // namespace
}  // namespace workbench
