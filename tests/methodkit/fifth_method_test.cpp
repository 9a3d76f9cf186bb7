// A method the suite does not have, plugged in the way methodkit/README.md
// tells: its row of a program table (the suite's rows and its own), its own
// description from that row (template, header layout, screens, an option
// menu key of its own), a grid of readings, a pure computation and a report
// of two pages. It runs through the option menu, the gage detail and save,
// the study detail, the data entry, the report, print and transfer with the
// framework as it stands, and LEDGPOST's stand-in resumes it by that table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "methodkit/entry_position.h"
#include "methodkit/grid_entry.h"
#include "methodkit/report_flow.h"
#include "outside/stand_ins.h"
#include "study_program_run.h"
#include "virtual_platform.h"
#include "workbench/field_editor.h"
#include "workbench/gage_record.h"
#include "workbench/hand_off.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"
#include "workbench/study_program.h"
#include "workbench/suite_programs.h"

namespace methodkit {
namespace {

using workbench::StudySession;
using workbench::StudyText;

constexpr int kMaxReadings = 5;
constexpr std::size_t kReadingWidth = 8;

// The method's row, and the suite's program table with it.
constexpr workbench::SuiteProgram kFifthRow{"MSR-FTH", "GFT-", "GFT-LIB", 9, "FIFTH METHOD",
                                            {10, 4, console::key::kF6, "<F6> Fifth Method", 910}};

const std::vector<workbench::SuiteProgram>& programTable() {
  static const std::vector<workbench::SuiteProgram> table = [] {
    std::vector<workbench::SuiteProgram> rows(workbench::suitePrograms().begin(), workbench::suitePrograms().end());
    rows.push_back(kFifthRow);
    return rows;
  }();
  return table;
}

const workbench::StudyProgramDescription& fifthProgram() {
  static const workbench::StudyProgramDescription program = [] {
    workbench::StudyProgramDescription p = workbench::describeStudyProgram(kFifthRow);
    p.optionMenuRow8 = "<F2> Count Key  ";
    p.optionMenuKeys = {{console::key::kF2, 0}};
    // A text of the method's own: the reference value of the master.
    p.studyTemplate.fields = workbench::templateFields(
        workbench::commonTemplateStart(),
        {workbench::countField(StudyText::RepeatedMeasurements, "Number of Readings (2-5):", 9, 1),
         {StudyText::MethodText1, "Reference Value:", 10, 2, 10, 30, 8, 8, workbench::FieldType::Numeric}});
    p.studyTemplate.counts = {{StudyText::RepeatedMeasurements, 2, kMaxReadings, "3"}};
    p.studyHeader.fields = {{StudyText::Unit, 0, 10},
                            {StudyText::RepeatedMeasurements, 10, 2},
                            {StudyText::PerformedBy, 12, 20},
                            {StudyText::Comment, 32, 70},
                            {StudyText::MethodText1, 102, 8}};
    p.studyHeader.blanks = {{110, 30}};
    workbench::drawnScreen(p.screens[3], "READINGS ENTRY", {{19, 2, "<F5> Save"}});
    workbench::drawnReportScreen(p.screens[7], 3, "VARIABLE MEASUREMENT SYSTEM STUDY", "FIFTH REPORT",
                                 "<P> Print  <T> Transfer  <A> Readings");
    workbench::drawnReportScreen(p.screens[8], 3, "VARIABLE MEASUREMENT SYSTEM STUDY", "FIFTH READINGS",
                                 "<P> Print");
    return p;
  }();
  return program;
}

using Readings = std::array<std::string, kMaxReadings>;

// The computation: the mean of the first n readings.
float meanOf(const Readings& readings, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += workbench::valueOf(readings[static_cast<std::size_t>(i)]);
  return static_cast<float>(sum / n);
}

struct FifthMethod : workbench::StudyMethod {
  Readings readings{};
  EntryPosition position;
  int ownKeys = 0;
  int libraryInOwnKey = -1;

  static int count(const StudySession& s) {
    return std::clamp(s.workspace.count(StudyText::RepeatedMeasurements), 2, kMaxReadings);
  }

  void clearMeasurements(StudySession&) override { readings = {}; }
  int dataRecordCount(const StudySession&) const override { return 1; }
  void splitDataRecord(StudySession&, int, std::string_view record) override {
    for (std::size_t i = 0; i < readings.size(); ++i)
      readings[i] = workbench::trimTrailingBlanks(std::string(record.substr(i * kReadingWidth, kReadingWidth)));
  }
  void composeDataRecord(const StudySession&, int, std::string& record) const override {
    record.resize(workbench::kStudyRecordLength, '\0');
    for (std::size_t i = 0; i < readings.size(); ++i)
      record.replace(i * kReadingWidth, kReadingWidth, (readings[i] + std::string(kReadingWidth, ' ')).substr(0, kReadingWidth));
  }
  std::string infoLineText(const StudySession& s, int screen) const override {
    return screen == 3 ? studyLabel(s) + "    READING: " + std::to_string(position.part) : "";
  }
  // A first study's reference is 5.0; no study is saved without one.
  void firstStudyTexts(StudySession& s) override { s.workspace.text(StudyText::MethodText1) = "5.0"; }
  bool studyTextsValid(const StudySession& s) const override {
    return !workbench::trimTrailingBlanks(s.workspace.text(StudyText::MethodText1)).empty();
  }
  void optionMenuKey(StudySession& s, char) override {
    ++ownKeys;
    libraryInOwnKey = s.libraryInUse;
  }
  void dataEntry(StudySession& s) override;
  void report(StudySession& s) override;
};

class ReadingsGrid : public GridEntry {
 public:
  ReadingsGrid(FifthMethod& method, int n) : method_(method), n_(n) {}
  const GridLayout& layout() const override {
    static const GridLayout kLayout{.columnStep = 20, .exitKeys = workbench::exit_keys::kGrid};
    return kLayout;
  }
  int rows() const override { return n_; }
  int columns() const override { return 1; }
  std::string& cell(const GridCell& at) override { return method_.readings.at(static_cast<std::size_t>(at.row - 1)); }
  void drawLabels(StudySession& s, int) override { s.screen().printAt(4, 2, "READING"); }
  void showPosition(const GridCell& at) override { method_.position.part = at.row; }
  void clear() override { method_.readings = {}; }

 private:
  FifthMethod& method_;
  int n_;
};

void FifthMethod::dataEntry(StudySession& s) {
  ReadingsGrid grid(*this, count(s));
  gridDataEntry(s, grid);
}

void FifthMethod::report(StudySession& s) {
  float mean = 0;
  const int n = count(s);
  MethodReport r;
  r.firstPage = [&](const ReportTexts&) {
    mean = meanOf(readings, n);
    ReportPage page;
    page.layout.push_back({12, true, {margin("Mean:"), at(20, workbench::numberText(mean))}});
    page.printout = [layout = page.layout](const ReportTexts& t) { return studyPrintout(t, layout); };
    return page;
  };
  r.pages.push_back({"A", [&](const ReportTexts&) {
                       ReportPage page;
                       page.screen = 8;
                       for (int i = 1; i <= n; ++i)
                         page.layout.push_back(
                             {4 + i, true, {margin("Reading " + std::to_string(i) + ":"), at(20, readings[i - 1])}});
                       page.printout = [layout = page.layout](const ReportTexts&) { return reportPaperLines(layout); };
                       page.formFeed = FormFeed::OnItsOwnLine;
                       return page;
                     }});
  r.resultLines = [&] { return std::array<std::string, 5>{"MEAN " + workbench::numberText(mean), "", "", "", ""}; };
  r.printLocation = 901;
  r.transferLocation = 902;
  showReport(s, r);
}

// From the option menu: gage G-5 saved with its first study, the study's
// template with four readings saved, its readings typed in and saved.
// The cursor is on the reference value before the F5 of the study.
const std::string kGageAndTemplate =
    "{F1}G-5{Enter}GAUGE{Esc}{F5}{F7}{Enter}P-1{Enter}OD{Enter}MM{Enter}{Del}{Del}4{Enter}";
const std::string kGageAndStudy = kGageAndTemplate + "{F5}";
const std::string kReadings = "{F7}1.0{Enter}2.0{Enter}3.0{Enter}6.0{F5}{Esc}{Esc}";

struct FifthRun {
  FifthRun() {
    p.writeFile("CAL.PTH", "\"DATA\"\r\n");
    std::filesystem::create_directory(p.dir.path() / "DATA");
  }
  testsupport::RunOutcome go(const std::string& script, std::optional<workbench::HandOffValues> resume = {}) {
    return p.run(script, [&](console::Platform& platform) {
      return workbench::runStudyProgram(platform, fifthProgram(), method, resume);
    });
  }
  testsupport::VirtualPlatform p;
  FifthMethod method;
};

TEST(FifthMethod, EntryScreenShowsTheGridAndTheMethodsInfoLine) {
  FifthRun run;
  const testsupport::RunOutcome o = run.go(kGageAndStudy + "{F7}1.0{Enter}");
  ASSERT_TRUE(o.waiting);
  EXPECT_EQ(run.p.con.text(2, 9, 14), "READINGS ENTRY");
  EXPECT_EQ(run.p.con.text(17, 2, 14), "GAGE #: G-5   ");
  EXPECT_EQ(run.p.con.text(17, 35, 24), "STUDY #: 1    READING: 2");
  EXPECT_EQ(run.p.con.text(5, 20, 3), "1.0");
}

TEST(FifthMethod, AStudyWithoutItsReferenceIsNotSaved) {
  FifthRun run;
  const testsupport::RunOutcome o = run.go(kGageAndTemplate + "{Del}{Del}{Del}{F5}");
  ASSERT_TRUE(o.waiting);
  EXPECT_NE(run.p.con.row(2).find("INVALID DATA"), std::string::npos);
  // The first study as the gage save wrote it, with its reference.
  EXPECT_EQ(run.p.readFile("DATA/GFT-1.1").substr(0, 12), std::string(10, ' ') + "3 ");
  EXPECT_EQ(run.p.readFile("DATA/GFT-1.1").substr(102, 8), "5.0     ");
}

TEST(FifthMethod, ThroughGageStudyEntryReportPrintAndTransfer) {
  FifthRun run;
  const testsupport::RunOutcome o = run.go(kGageAndStudy + kReadings + "{F2}{F8}APx{Esc}PT");
  EXPECT_EQ(o.started, "LEDGPOST");

  // The gage, its first study and its readings in the program's own files.
  EXPECT_EQ(run.p.readFile("DATA/GFT-LIB"), workbench::composeGageRecord({'A', "G-5", "GAUGE", "", std::nullopt}));
  const std::string study = run.p.readFile("DATA/GFT-1.1");
  ASSERT_EQ(study.size(), 2 * workbench::kStudyRecordLength);
  EXPECT_EQ(study.substr(0, 12), "MM        4 ");
  EXPECT_EQ(study.substr(102, 8), "5.0     ");
  EXPECT_EQ(study.substr(140, 40), "1.0     2.0     3.0     6.0             ");

  // The method's own option menu key, on the program's own library.
  EXPECT_EQ(run.method.ownKeys, 1);
  EXPECT_EQ(run.method.libraryInOwnKey, 0);

  // P on the readings page printed that page; Esc went back to the first
  // page, whose P printed the report with its head.
  const std::vector<std::string> printed = run.p.printedLines();
  ASSERT_GE(printed.size(), 6u);
  EXPECT_EQ(printed[0], "Reading 1:         1.0");
  EXPECT_EQ(printed[3], "Reading 4:         6.0");
  EXPECT_EQ(printed[4], "\f");
  EXPECT_NE(std::find_if(printed.begin(), printed.end(),
                         [](const std::string& l) { return l.find("VARIABLE MEASUREMENT SYSTEM STUDY") != l.npos; }),
            printed.end());
  EXPECT_EQ(printed[printed.size() - 2], "Mean:" + std::string(14, ' ') + " 3");
  EXPECT_EQ(printed.back(), "\f");
  EXPECT_EQ(run.p.con.text(3, 9, 12), "FIFTH REPORT");
  EXPECT_EQ(run.p.con.text(12, 2, 20), "Mean:" + std::string(14, ' ') + "3");

  // T handed the result line to LEDGPOST.
  const std::string handOff = run.p.readFile(workbench::kHandOffFile);
  EXPECT_NE(handOff.find("MEAN  3"), std::string::npos);

  // LEDGPOST finds the program by its resume flag in the program table and
  // starts it again with RESUME: the gage and study are in memory again.
  const testsupport::RunOutcome posted = run.p.run(
      "{Enter}", [&](console::Platform& platform) { return outside::runLedgpostOver(platform, programTable()); });
  EXPECT_EQ(posted.started, "MSR-FTH");
  EXPECT_EQ(posted.args, std::vector<std::string>{workbench::kResumeArgument});
  FifthMethod resumed;
  testsupport::VirtualPlatform& p = run.p;
  const testsupport::RunOutcome again = p.run("{F8}", [&](console::Platform& platform) {
    return workbench::runStudyProgram(platform, fifthProgram(), resumed, workbench::decodeHandOff(handOff));
  });
  EXPECT_TRUE(again.waiting);
  EXPECT_EQ(p.con.text(3, 9, 12), "FIFTH REPORT");
  EXPECT_EQ(p.con.text(12, 2, 20), "Mean:" + std::string(14, ' ') + "3");
  EXPECT_EQ(resumed.readings[3], "6.0");
}

}  // namespace
}  // namespace methodkit
