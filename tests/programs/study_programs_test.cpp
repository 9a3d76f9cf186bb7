// The study programs' descriptions on the framework: each program's
// option menu, work screens, InfoLines, study templates, header layouts and
// first study files, and the accuracy program's work on the long method's
// files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "accuracy/accuracy_program.h"
#include "type1/type1_program.h"
#include "gage_test_support.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "shortmethod/short_method_program.h"
#include "study_program_run.h"
#include "virtual_platform.h"
#include "workbench/field_editor.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/screen_frame.h"
#include "workbench/study_detail.h"
#include "workbench/study_files.h"
#include "workbench/study_header_record.h"

namespace workbench {
namespace {

using gagetest::gageRecord;
using gagetest::indexEntry;
using gagetest::indexHeader;
using gagetest::pad;
using testsupport::ProgramRun;

const std::string kDivider = "\xCC" + std::string(78, '\xCD') + "\xB9";
const std::string kFill(1, kFillChar);
std::string fill(int n) { return std::string(static_cast<std::size_t>(n), kFillChar); }
const std::string kFirstStudyHeader = std::string(26, ' ') + "3 103 " + std::string(108, ' ');

// The long method's session with gage directories written study by study.
struct Rig : gagetest::SessionRig<longmethod::LongMethod> {
  Rig() : SessionRig(longmethod::longMethodProgram()) {}
  void directoryOf(int gage, int studies) { SessionRig::directoryOf(gage, studies, kFirstStudyHeader); }
};

class StudyFiles : public ::testing::Test {};

struct MenuCase {
  const StudyProgramDescription& (*program)();
  std::string title;
  std::string heading;
  std::string row8;
};

TEST(OptionMenu, DrawnInItsFrameForEachProgram) {
  const MenuCase cases[] = {
      {longmethod::longMethodProgram, "GAGE CAPABILITY - LONG METHOD             OPTION MENU",
       "Routines for Current Gage", ""},
      {shortmethod::shortMethodProgram, "GAGE CAPABILITY - SHORT METHOD            OPTION MENU",
       "Routines for Current Gage", ""},
      {accuracy::accuracyProgram, "ACCURACY                                  OPTION MENU",
       "Routines for Accuracy Files", "<F2> Use Long Method Data"},
      {linearity::linearityProgram, "GAGE LINEARITY                            OPTION MENU",
       "Routines for Current Gage", ""},
      {capability::type1Program, "GAGE CAPABILITY - TYPE 1 STUDY            OPTION MENU",
       "Routines for Type 1 Files", ""},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.p.writeFile("CAL.PTH", "\"C:\\DATA\\\"\r\n");
    run.go(c.program(), "");
    ASSERT_TRUE(run.waiting);
    auto& con = run.p.con;
    const std::string dashes(c.heading.size(), '-');
    EXPECT_EQ(con.row(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
    EXPECT_EQ(con.rowTrimmed(2), "\xBA       " + c.title + std::string(79 - 8 - c.title.size(), ' ') + "\xBA");
    EXPECT_EQ(con.row(3), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_EQ(con.text(5, 9, 10), "Entry/Edit");
    EXPECT_EQ(con.text(5, 52, c.heading.size()), c.heading);
    EXPECT_EQ(con.text(6, 9, 10), "----------");
    EXPECT_EQ(con.text(6, 52, dashes.size() + 1), dashes + " ");
    EXPECT_EQ(con.text(7, 9, 16), "<F1> Gage Detail");
    EXPECT_EQ(con.text(7, 52, 18), "<F4> File Retrieve");
    EXPECT_EQ(con.text(8, 9, 25), c.row8 + std::string(25 - c.row8.size(), ' '));
    EXPECT_EQ(con.text(8, 52, 14), "<F5> File Save");
    EXPECT_EQ(con.text(9, 9, 15), "<F3> Data Entry");
    EXPECT_EQ(con.text(9, 52, 16), "<F6> File Delete");
    EXPECT_EQ(con.text(10, 52, 12), "<F7> Studies");
    EXPECT_EQ(con.text(11, 52, 11), "<F8> Report");
    EXPECT_EQ(con.text(12, 52, 17), "<F9> Clear Memory");
    EXPECT_EQ(con.text(23, 2, 19), "Data Path: C:\\DATA\\");
    EXPECT_EQ(con.row(24), "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(con.rowTrimmed(16), "\xBA" + std::string(78, ' ') + "\xBA");  // no divider
    // Colours: frame 10 on 0, title 15 on 0, texts 15 on 9, row 25 frame.
    EXPECT_EQ(con.cell(1, 1), (console::Cell{201, 10, 0}));
    EXPECT_EQ(con.cell(2, 9).fg, 15);
    EXPECT_EQ(con.cell(2, 9).bg, 0);
    EXPECT_EQ(con.cell(2, 2).bg, 0);
    EXPECT_EQ(con.cell(7, 9), (console::Cell{'<', 15, 9}));
    EXPECT_EQ(con.cell(4, 40), (console::Cell{' ', 15, 9}));
    EXPECT_EQ(con.cell(25, 40), (console::Cell{' ', 10, 0}));
    EXPECT_EQ(con.screen().cursorRow(), 20);
    EXPECT_EQ(con.screen().cursorCol(), 2);
  }
}

TEST(StudyProgram, AccuracyStudiesAfterF2UseTheAccuracyFiles) {
  // Gage 1 of GAC-LIB and gage 1 of GLN-LIB, each with one study; the
  // accuracy study's header ends in bytes the next save blanks.
  auto record = [](const std::string& number) { return "A" + number + std::string(74 - number.size(), ' '); };
  auto study = [](const std::string& part) {
    return std::string("1  1  ") + std::string(64, ' ') + "1  0  0  01-02-2025" + part +
           std::string(51 - part.size(), ' ');
  };
  ProgramRun run;
  std::filesystem::create_directory(run.p.dir.path() / "DATA");
  run.p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  run.p.writeFile("DATA/GAC-LIB", record("ACC"));
  run.p.writeFile("DATA/GAC-1.IDX", study("ACCPART"));
  run.p.writeFile("DATA/GAC-1.1", std::string(26, ' ') + "10" + std::string(98, ' ') + std::string(14, 'Z'));
  run.p.writeFile("DATA/GLN-LIB", record("LONG"));
  run.p.writeFile("DATA/GLN-1.IDX", study("LONGPART"));
  run.p.writeFile("DATA/GLN-1.1", std::string(26, ' ') + "3 103 " + std::string(108, ' '));
  const std::string longFiles =
      run.p.readFile("DATA/GLN-LIB") + run.p.readFile("DATA/GLN-1.IDX") + run.p.readFile("DATA/GLN-1.1");
  // Retrieve the accuracy gage, F2 (with no effect of its own in this
  // method), then a save on the study detail; in a second run the study list.
  run.go(accuracy::accuracyProgram(), "{F4}1{Enter}{F2}{F7}{F5}{Esc}{Esc}Y");
  EXPECT_EQ(run.started, "MSR-HUB");
  EXPECT_EQ(run.p.readFile("DATA/GLN-LIB") + run.p.readFile("DATA/GLN-1.IDX") + run.p.readFile("DATA/GLN-1.1"),
            longFiles);
  EXPECT_EQ(run.p.readFile("DATA/GAC-1.1").substr(126), std::string(14, ' '));

  ProgramRun list;
  std::filesystem::copy(run.p.dir.path() / "DATA", list.p.dir.path() / "DATA");
  list.p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  list.go(accuracy::accuracyProgram(), "{F4}1{Enter}{F2}{F7}{F4}");
  EXPECT_EQ(list.p.con.text(5, 23, 8), "ACCPART ");
}

TEST(StudyProgram, ARestartWhileF2ReadsTheLongMethodFilesLeavesTheAccuracyFilesInUse) {
  ProgramRun run;
  std::string libraryInF2, libraryAfterRestart;
  run.method.onOptionMenuKey = [&](StudySession& s) {
    libraryInF2 = activeLibrary(s).library;
    run.p.faults.failNth(console::FaultOp::Open, 1, console::fault::kTooManyFiles);
    s.trap.run(230, [&] { s.files().readText("GLN-LIB"); });
  };
  run.method.onReport = [&](StudySession& s) { libraryAfterRestart = activeLibrary(s).library; };
  run.go(accuracy::accuracyProgram(), "{F2}{Esc}{F8}{Wait}");
  run.p.faults.clear();
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(libraryInF2, "GLN-LIB");
  EXPECT_EQ(libraryAfterRestart, "GAC-LIB");
}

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
      {capability::type1Program, 3, {3, 16, 18}, "TYPE 1 STUDY - READINGS OF THE MASTER PART", "",
       {{19, 2, "<F5> Save     <F9> Clear Data"}}, true},
      {capability::type1Program, 7, {4, 22}, "VARIABLE MEASUREMENT SYSTEM STUDY", "TYPE 1 GAGE STUDY REPORT",
       {{23, 20, "<P> Print        <T> Transfer Results"}}, false},
  };
  for (const auto& c : cases) {
    const auto& program = c.program();
    testsupport::VirtualPlatform p;
    StudyMethod method;
    StudySession session(p.platform, program, method);
    screenFrame(session, c.n, FrameMode::Fields, kGageNew);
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

// A program's method standing at a position of its entry screens.
template <class Method>
std::unique_ptr<StudyMethod> placed(const methodkit::EntryPosition& at) {
  auto method = std::make_unique<Method>();
  method->position = at;
  return method;
}

TEST(InfoLine, VariantsByScreenAndProgram) {
  struct Case {
    const StudyProgramDescription& (*program)();
    std::unique_ptr<StudyMethod> (*method)(const methodkit::EntryPosition&);
    int n;
    std::string expected;  // the row from column 2, trimmed
  };
  const Case cases[] = {
      {longmethod::longMethodProgram, placed<longmethod::LongMethod>, 1,
       "GAGE #: MIC-04" + std::string(14, ' ') + "GAGE NAME: MICROMETER" + std::string(9, ' ') + "STUDY #: 12"},
      {longmethod::longMethodProgram, placed<longmethod::LongMethod>, 3,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    TRIAL: 2  OPER: B  PART:  7"},
      {longmethod::longMethodProgram, placed<longmethod::LongMethod>, 6,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12          OPERATOR: B"},
      {longmethod::longMethodProgram, placed<longmethod::LongMethod>, 8, "GAGE #: MIC-04" + std::string(19, ' ') + "OPERATOR: B"},
      {longmethod::longMethodProgram, placed<longmethod::LongMethod>, 7, "GAGE #: MIC-04"},
      {shortmethod::shortMethodProgram, placed<shortmethod::ShortMethod>, 3,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    OPER: B  PART:  7"},
      {linearity::linearityProgram, placed<linearity::LinearityMethod>, 3,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    TRIAL:  2      PART: 7"},
      {accuracy::accuracyProgram, placed<accuracy::AccuracyMethod>, 6,
       "GAGE #: MIC-04" + std::string(19, ' ') + "STUDY #: 12    PART:  7"},
      {accuracy::accuracyProgram, placed<accuracy::AccuracyMethod>, 7, "GAGE #: MIC-04"},
  };
  for (const auto& c : cases) {
    testsupport::VirtualPlatform p;
    const std::unique_ptr<StudyMethod> method = c.method({.trial = 2, .operatorIndex = 2, .part = 7});
    StudySession session(p.platform, c.program(), *method);
    auto& w = session.workspace;
    w.gageNumber = "MIC-04";
    w.gageName = "MICROMETER";
    w.studyNumberText = "12";
    p.con.screen().printAt(17, 2, std::string(78, ' '));
    infoLine(session, 17, c.n);
    EXPECT_EQ(p.con.rowTrimmed(17).substr(1), c.expected) << c.program().programName << " " << c.n;
    EXPECT_EQ(p.con.cell(17, 2).fg, 10);
    EXPECT_EQ(p.con.screen().background(), 9);
  }
  testsupport::VirtualPlatform p;
  linearity::LinearityMethod method;
  StudySession session(p.platform, linearity::linearityProgram(), method);
  session.workspace.studyNumberText = "1";
  method.position.part = 3;
  infoLine(session, 20, 3);
  EXPECT_EQ(p.con.rowTrimmed(20), " GAGE #: " + std::string(25, ' ') + "STUDY #: 1    MASTER MEAS.   PART: 3");
}

TEST(StudyDetailScreen, LongMethodTemplate) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G-4", "CALIPER"));
  rig.directoryOf(1, 4);
  retrieveGage(rig.session, 1, true);
  rig.session.workspace.text(StudyText::Comment) = "NOTE";
  EXPECT_FALSE(rig.run("", studies));
  auto& con = rig.p.con;
  EXPECT_EQ(con.text(2, 9, 12), "STUDY DETAIL");
  EXPECT_EQ(con.text(2, 65, 4), "EDIT");
  EXPECT_EQ(con.rowTrimmed(4), "\xBA" "Study Date:         01-04-2025           Part Number:   PART 4" +
                                   fill(14) + "  \xBA");
  EXPECT_EQ(con.text(5, 2, 15), "Char. Measured:");
  EXPECT_EQ(con.text(5, 22, 15), "CHAR" + fill(11));
  EXPECT_EQ(con.text(5, 43, 13), "Unit of Meas:");
  EXPECT_EQ(con.text(5, 58, 10), fill(10));
  EXPECT_EQ(con.text(6, 2, 14), "Minimum Spec.:");
  EXPECT_EQ(con.text(6, 43, 14), "Maximum Spec.:");
  EXPECT_EQ(con.text(7, 2, 18), "Process (6 sigma):");
  EXPECT_EQ(con.text(9, 2, 30), "Number of Operators (2-3):  3" + kFill);
  EXPECT_EQ(con.text(10, 2, 30), "Number of Parts (1-10):     10");
  EXPECT_EQ(con.text(11, 2, 30), "Number of Trials (2-3):     3" + kFill);
  EXPECT_EQ(con.text(13, 2, 13), "Performed By:");
  EXPECT_EQ(con.text(13, 30, 20), fill(20));
  EXPECT_EQ(con.text(14, 2, 12), "Comment:NOTE");
  EXPECT_EQ(con.text(14, 10, 70), "NOTE" + fill(66));
  EXPECT_EQ(con.text(16, 2, 14), "GAGE #: G-4   ");
  EXPECT_EQ(con.text(16, 30, 18), "GAGE NAME: CALIPER");
  EXPECT_EQ(con.text(16, 60, 10), "STUDY #: 4");
  EXPECT_EQ(con.text(18, 2, 19), "<F4> Retrieve Study");
  EXPECT_EQ(con.text(18, 50, 19), "<F1> Study Template");
  EXPECT_EQ(con.text(22, 2, 19), "<F9> Clear         ");
  EXPECT_EQ(con.screen().cursorRow(), 4);
  EXPECT_EQ(con.screen().cursorCol(), 22);
}

TEST(StudyDetailScreen, AccuracyTemplateWithItsNote) {
  gagetest::SessionRig<StudyMethod> rig(accuracy::accuracyProgram());
  rig.session.workspace.gageNumber = "A";
  ASSERT_TRUE(rig.run("", gageSave));
  EXPECT_FALSE(rig.run("", studies));
  auto& con = rig.p.con;
  EXPECT_EQ(con.text(10, 2, 43), "Number of Repeated Measurements (1-10):  10");
  EXPECT_EQ(con.text(11, 2, 19), "(for Selected Part)");
  EXPECT_EQ(con.text(13, 2, 13), "Performed By:");
  EXPECT_EQ(con.text(13, 22, 20), fill(20));
  EXPECT_EQ(con.text(9, 2, 20), std::string(20, ' '));
}

struct HeaderCase {
  const StudyProgramDescription& (*program)();
  std::string expected;  // the 140 bytes written from the texts below
};

std::string textOf(StudyText t) {
  switch (t) {
    case StudyText::MinimumSpec: return "1.000";
    case StudyText::MaximumSpec: return "1.020";
    case StudyText::Tolerance: return ".05";
    case StudyText::Unit: return "INCH";
    case StudyText::Operators: return "3";
    case StudyText::Parts: return "10";
    case StudyText::Trials: return "2";
    case StudyText::RepeatedMeasurements: return "7";
    case StudyText::PerformedBy: return "J. SMITH";
    case StudyText::Comment: return "LAB 2";
    case StudyText::Process: return ".06";
    case StudyText::MethodText1: return "5.000";
    case StudyText::MethodText2: return "20";
    case StudyText::MethodText3: return "5.15";
    case StudyText::MethodText4: return "25";
    default: return "NOT IN THE HEADER";
  }
}

TEST(StudyHeaderLayout, EachProgramWritesItsOwnLayoutAndReadsItBack) {
  const std::string comment = pad("LAB 2", 70), by = pad("J. SMITH", 20);
  const HeaderCase cases[] = {
      {longmethod::longMethodProgram,
       pad("1.000", 8) + pad("1.020", 8) + pad("INCH", 10) + "3 " + "10" + "2 " + by + comment +
           pad(".06", 8) + std::string(10, ' ')},
      {shortmethod::shortMethodProgram,
       pad("1.000", 8) + pad("1.020", 8) + pad("INCH", 10) + "3 " + "10" + by + comment + pad(".06", 8) +
           std::string(12, ' ')},
      {accuracy::accuracyProgram,
       pad("1.000", 8) + pad("1.020", 8) + pad("INCH", 10) + "7 " + by + comment + pad(".06", 8) +
           std::string(14, ' ')},
      // Offsets 138 and 139 are not written: zero in a new record.
      {linearity::linearityProgram,
       pad(".05", 8) + std::string(8, ' ') + pad("INCH", 10) + "10" + "2 " + by + comment + pad(".06", 8) +
           std::string(10, ' ') + std::string(2, '\0')},
      // Reference value, K, study variation and readings after the unit.
      {capability::type1Program,
       pad("1.000", 8) + pad("1.020", 8) + pad("INCH", 10) + pad("5.000", 8) + pad("20", 4) + pad("5.15", 4) + "25" +
           by + comment + std::string(6, ' ')},
  };
  for (const HeaderCase& c : cases) {
    const StudyProgramDescription& p = c.program();
    const std::string bytes = composeStudyHeader(p.studyHeader, textOf, "");
    ASSERT_EQ(bytes.size(), 140u) << p.programName;
    EXPECT_EQ(bytes, c.expected) << p.programName;
    std::size_t read = 0;
    splitStudyHeader(p.studyHeader, bytes, [&](StudyText t, std::string text) {
      EXPECT_EQ(text, textOf(t)) << p.programName;
      ++read;
    });
    EXPECT_EQ(read, p.studyHeader.fields.size());
    // Every template field is stored in the entry or in the header.
    for (const TemplateField& f : p.studyTemplate.fields) {
      const bool inEntry = f.text == StudyText::Date || f.text == StudyText::PartNumber ||
                           f.text == StudyText::Characteristic;
      const bool inHeader = std::any_of(p.studyHeader.fields.begin(), p.studyHeader.fields.end(),
                                        [&](const HeaderField& h) { return h.text == f.text; });
      EXPECT_TRUE(inEntry != inHeader) << p.programName << " " << f.label;
    }
  }
}

TEST(StudyHeaderLayout, BytesNotWrittenKeepWhatTheRecordHeld) {
  const auto& p = linearity::linearityProgram();
  const std::string before = std::string(138, 'x') + "\x01\x02";
  const std::string bytes = composeStudyHeader(p.studyHeader, textOf, before);
  EXPECT_EQ(bytes.substr(138), "\x01\x02");
  EXPECT_EQ(bytes.substr(8, 8), std::string(8, ' '));
}

TEST_F(StudyFiles, FirstStudyDefaultsOfTheOtherPrograms) {
  struct Case {
    const StudyProgramDescription& (*program)();
    std::string lib, data, header;
  };
  const Case cases[] = {
      {accuracy::accuracyProgram, gageRecord("G", "", "", 'R'), "GAC-1.1",
       std::string(26, ' ') + "10" + std::string(112, ' ')},
      {linearity::linearityProgram, gageRecord("G"), "GIL-1.1",
       std::string(26, ' ') + "5 10" + std::string(108, ' ') + std::string(2, '\0')},
      {capability::type1Program, gageRecord("G"), "GCG-1.1",
       std::string(34, ' ') + "20  6   50" + std::string(96, ' ')},
  };
  // Each with its own method, which keeps the library's gage mark; the
  // header is the study file's first record.
  const auto check = [&]<class Method>(const Case& c) {
    gagetest::SessionRig<Method> rig(c.program());
    rig.session.workspace.gageNumber = "G";
    ASSERT_TRUE(rig.run("", gageSave));
    EXPECT_EQ(rig.read(c.program().libraryName), c.lib);
    EXPECT_EQ(rig.read(c.data).substr(0, workbench::kStudyRecordLength), c.header) << c.data;
  };
  check.operator()<accuracy::AccuracyMethod>(cases[0]);
  check.operator()<StudyMethod>(cases[1]);
  // MSR-CGK's study variation is a text of its method, not a count.
  check.operator()<capability::Type1Method>(cases[2]);
}

TEST_F(StudyFiles, AccuracyOnTheLongMethodLibraryReadsTheLongHeaderLayout) {
  // MSR-BIA with LibrarySelector "L" works on GLN- files: their header is
  // split with the long method's offsets, not with its own.
  gagetest::SessionRig<StudyMethod> rig(accuracy::accuracyProgram());
  rig.write("GLN-LIB", gageRecord("G-7"));
  rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "0", "05-06-2025", "P1"));
  const std::string header = pad("1.0", 8) + pad("2.0", 8) + pad("MM", 10) + "2 " + "5 " + "3 " +
                             pad("ME", 20) + pad("NOTE", 70) + pad("0.6", 8) + std::string(10, ' ');
  rig.write("GLN-1.1", header);
  rig.session.libraryInUse = accuracy::kLongMethodLibrary;
  ASSERT_TRUE(rig.run("", [](StudySession& s) { retrieveGage(s, 1, true); }));
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.studyNumber, 1);
  EXPECT_EQ(w.text(StudyText::PerformedBy), "ME");
  EXPECT_EQ(w.text(StudyText::Comment), "NOTE");
  EXPECT_EQ(w.text(StudyText::Process), "0.6");
  EXPECT_EQ(w.count(StudyText::Operators), 2);
  EXPECT_EQ(w.count(StudyText::Parts), 5);
  EXPECT_EQ(w.count(StudyText::Trials), 3);
}

}  // namespace
}  // namespace workbench
