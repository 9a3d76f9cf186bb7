// msr-report import: a study read from a CSV file is the study the programs
// would have saved from the same readings typed in, and a file that does not
// pass the entry screens' checks changes nothing and says where it fails.

#include "reports/study_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "command_run.h"
#include "manual_long_study.h"
#include "planted_study.h"
#include "reports/method_export.h"
#include "reports/report_command.h"
#include "temp_directory.h"
#include "type1_master_study.h"
#include "virtual_platform.h"
#include "workbench/gage_library.h"
#include "workbench/save_lock.h"
#include "workbench/screen_colours.h"

#include <sys/wait.h>
#include <unistd.h>

namespace reports {
namespace {

namespace fs = std::filesystem;
using reportstest::CommandRun;
using reportstest::run;
using workbench::StudyText;

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every file of a directory with its bytes, but for the empty file of the
// save lock, which any save that takes the lock creates.
std::map<std::string, std::string> filesOf(const fs::path& dir) {
  // Keyed by file name, so comparing two results does not depend on the order in which the
  // directory lists its entries. Names and bytes both count: a file added, removed or changed
  // makes the maps differ.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != "SAVE.LCK") files[e.path().filename().string()] = fileBytes(e.path());
  return files;
}

// Runs the command in this process with `input` as its standard input, for imports whose file
// argument is "-". The result has the same form as that of `run`, so tests can mix the two.
CommandRun runWithInput(std::vector<std::string> arguments, const std::string& input) {
  std::ostringstream out, err;
  std::istringstream in(input);
  const int status = runReportCommand(arguments, out, err, in);
  return {status, out.str(), err.str()};
}

// The template of the planted studies, as import options.
std::vector<std::string> plantedTemplate(std::vector<std::string> own) {
  // The options every planted study shares; `own` adds those of the single program behind them.
  // They include --new-gage, so they suit an import into a directory that does not hold the gage
  // yet.
  std::vector<std::string> a = {"--new-gage", "MICROMETER", "0-25 MM", "--date", "12-01-2026", "--part-number", "pn-7",
                                "--characteristic", "DIAMETER"};
  a.insert(a.end(), own.begin(), own.end());
  return a;
}

// Writes readings indexed [operator][trial][part] as one row per cell, with CRLF line ends. For
// example readings[1][0][2] becomes "G-1,1,3,B,1,<reading>,false": the indices count from 0, the
// parts and trials of the file from 1, and operators become letters from A.
std::string tidyLongCsv(const reportstest::Readings& readings) {
  std::string csv = "gage,study,part,operator,trial,reading,deleted\r\n";
  for (std::size_t o = 0; o < readings.size(); ++o)
    for (std::size_t t = 0; t < readings[o].size(); ++t)
      for (std::size_t p = 0; p < readings[o][t].size(); ++p)
        csv += "G-1,1," + std::to_string(p + 1) + "," + std::string(1, static_cast<char>('A' + o)) + "," +
               std::to_string(t + 1) + "," + readings[o][t][p] + ",false\r\n";
  return csv;
}

// One program's study in two forms: `plant` writes it into a directory through the test fixtures,
// while `csv` and `options` are what an import needs to arrive at the same study. A change to the
// texts planted must be made in `options` too, or the exports compared will differ.
struct RoundTrip {
  const char* program;
  // A plain function pointer, so the lambdas given here can't capture; each names its readings and
  // texts itself.
  void (*plant)(const fs::path& dir);
  std::string csv;
  std::vector<std::string> options;
};

std::vector<RoundTrip> roundTrips() {
  // In each row of this study element 0 is the part's master and the readings follow from element
  // 1. The inner loop therefore starts at 1, and its index is also the trial number.
  const auto& lin = reportstest::kPublishedLinearityStudy;
  std::string linearityCsv = "part,master,trial,reading\n";
  for (std::size_t p = 0; p < lin.size(); ++p)
    for (std::size_t t = 1; t < lin[p].size(); ++t)
      linearityCsv += std::to_string(p + 1) + "," + lin[p][0] + "," + std::to_string(t) + "," + lin[p][t] + "\n";
  // The short method and the raw readings in the shape of the readings
  // export: every column of it, those of other methods empty.
  std::string shortCsv = "gage,study,part,operator,trial,reading,deleted\n";
  // Two operators measure five parts once each, so every row has trial 1. The second operator's
  // name holds a comma and is quoted, which makes the import read a separator inside a quoted
  // field.
  for (std::size_t o = 0; o < 2; ++o)
    for (std::size_t p = 0; p < 5; ++p)
      shortCsv += "G-1,1," + std::to_string(p + 1) + "," + (o == 0 ? "ANN" : "\"BO, JR\"") + ",1," +
                  reportstest::kRangeMethodExample[o][p] + ",false\n";
  std::string rawCsv = "gage,study,part,operator,trial,master,reading,deleted\n";
  // The index is unsigned, so the test comes before the decrement and the body sees size - 1 down
  // to 0. The last reading is thus written first with the highest trial number, and only the trial
  // column can restore the order.
  for (std::size_t i = reportstest::kRawReadings.size(); i-- > 0;)  // rows in any order
    rawCsv += "G-1,1,,," + std::to_string(i + 1) + ",5.95," + reportstest::kRawReadings[i] + ",false\n";
  std::string type1Csv = "reading\n";
  for (const std::string& reading : testsupport::kType1MasterReadings) type1Csv += reading + "\n";
  // The options repeat the texts each fixture plants. The master is an option for CGK alone, whose
  // file has just a reading column; the files of BIA and SLP carry it in a master column.
  return {
      {"AVR",
       [](const fs::path& d) { reportstest::plantLongStudy(d, testsupport::kManualLongStudy, {"-3.0", "3.0", ""}); },
       tidyLongCsv(testsupport::kManualLongStudy),
       {"--unit", "mm", "--min-spec", "-3.0", "--max-spec", "3.0", "--performed-by", "QA LAB"}},
      {"RNG",
       [](const fs::path& d) {
         reportstest::plantShortStudy(d, reportstest::kRangeMethodExample, {{StudyText::Process, "0.4662"}});
       },
       shortCsv,
       {"--process", "0.4662"}},
      {"BIA",
       [](const fs::path& d) {
         reportstest::plantRawAccuracyStudy(d, reportstest::kRawReadings, "5.95",
                                            {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
       },
       rawCsv,
       {"--min-spec", "5.0", "--max-spec", "7.0"}},
      {"SLP",
       [](const fs::path& d) {
         reportstest::plantLinearityStudy(d, reportstest::kPublishedLinearityStudy, {{StudyText::Process, "6"}});
       },
       linearityCsv,
       {"--process", "6"}},
      {"CGK",
       [](const fs::path& d) { reportstest::plantType1Study(d, testsupport::kType1MasterReadings, "5.000", "4.9", "5.1"); },
       type1Csv,
       {"--master", "5.000", "--min-spec", "4.9", "--max-spec", "5.1"}},
      // Each operator's own parts, labelled 7 and 3 under both and given in
      // no order: KIM's part 7 is operator A's part 1.
      {"NST",
       [](const fs::path& d) {
         // Readings are indexed [operator][part][repeat]. The file has no trial column, so repeats
         // follow the order of their rows: KIM's part 7 gets 1.20 and then 1.22. Part 7 comes
         // first for both operators, so numbering the parts by sorted label instead of first
         // appearance would swap them and fail the comparison.
         reportstest::plantNestedStudy(d, {{{"1.20", "1.22"}, {"1.30", "1.31"}}, {{"1.21", "1.23"}, {"1.32", "1.30"}}},
                                       {{StudyText::MinimumSpec, "1.0"}, {StudyText::MaximumSpec, "1.5"},
                                        {nested::kHistoricalDeviation, "0.05"}, {nested::kStudyVariation, "5.15"}});
       },
       "operator,part,reading\nKIM,7,1.20\nLEE,7,1.21\nKIM,3,1.30\nKIM,7,1.22\nLEE,3,1.32\nLEE,7,1.23\n"
       "KIM,3,1.31\nLEE,3,1.30\n",
       {"--min-spec", "1.0", "--max-spec", "1.5", "--historical-sd", "0.05", "--study-variation", "5.15"}},
  };
}

// The study written by the programs' record layouts and the one imported
// from its readings export the same texts and figures, to the last digit.
TEST(StudyImport, GivesTheStudyOfTheSameReadingsTypedInForEachProgram) {
  for (const RoundTrip& t : roundTrips()) {
    SCOPED_TRACE(t.program);
    // Fresh directories for each program, so gage G-1 and study number 1 are right in both and
    // nothing carries over from the previous round.
    testsupport::TempDirectory typed, imported;
    t.plant(typed.path());
    const fs::path csv = imported.path() / "readings.csv";
    reportstest::writeFile(csv, t.csv);
    std::vector<std::string> args = {"--data", imported.path().string(), "import", t.program, "G-1", csv.string()};
    for (const std::string& o : plantedTemplate(t.options)) args.push_back(o);
    const CommandRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Standard output carries the number of the new study and nothing else; notes go to the error
    // stream.
    EXPECT_EQ(r.out, "1\n");
    // Comparing the whole export in both forms covers the template texts and computed figures as
    // well as the readings.
    for (const char* form : {"--json", "--csv"}) {
      const CommandRun a = run({"--data", typed.path().string(), "export", form, t.program, "G-1", "1"});
      const CommandRun b = run({"--data", imported.path().string(), "export", form, t.program, "G-1", "1"});
      ASSERT_EQ(a.status, 0) << a.err;
      EXPECT_EQ(a.out, b.out) << form;
    }
  }
}

// Every program's readings export imports as it stands, with the study's
// template texts and no more: the imported study exports the same figures.
// The long method's study has a deleted part.
TEST(StudyImport, EveryProgramsReadingsExportImportsAsItIs) {
  // Starts from the shared list and adds two trips. Their `csv` stays empty because this test
  // feeds the import with the readings export of the planted study and never looks at that field.
  std::vector<RoundTrip> trips = roundTrips();
  trips.push_back({"AVR",
                   [](const fs::path& d) {
                     // Works on a copy of the manual's readings. Index 2 is part 3, and it is
                     // marked in every trial of every operator, so the part is deleted as a whole.
                     auto readings = testsupport::kManualLongStudy;
                     for (auto& op : readings)
                       for (auto& trial : op) trial[2] = "DELETED";
                     reportstest::plantLongStudy(d, readings, {"-3.0", "3.0", ""});
                   },
                   "",
                   {"--unit", "mm", "--min-spec", "-3.0", "--max-spec", "3.0", "--performed-by", "QA LAB"}});
  // An attribute study as typed in by the import of its ratings.
  trips.push_back({"ATT",
                   [](const fs::path& d) {
                     // There is no record fixture here: the study to be exported is itself made by
                     // an import. What this trip proves is that the ratings survive export and a
                     // second import, not that they match a study written another way.
                     std::vector<std::string> args = {"--data", d.string(), "import", "ATT", "G-1", "-"};
                     args.insert(args.end(), reportstest::kAttributeTemplate.begin(),
                                 reportstest::kAttributeTemplate.end());
                     EXPECT_EQ(runWithInput(args, reportstest::kAttributeRatings).status, 0);
                   },
                   "",
                   {"--accept", "G"}});
  // Ties the list above to the methods that can be exported: a method added to methodExports()
  // fails here until a round trip with its code exists.
  for (const MethodExport& m : methodExports()) {
    const bool tried = std::any_of(trips.begin(), trips.end(), [&](const RoundTrip& t) { return t.program == m.code; });
    EXPECT_TRUE(tried) << m.program;
  }
  for (const RoundTrip& t : trips) {
    SCOPED_TRACE(t.program);
    testsupport::TempDirectory typed, imported;
    t.plant(typed.path());
    const CommandRun exported = run({"--data", typed.path().string(), "export", "--csv", "--readings", t.program, "G-1", "1"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    std::vector<std::string> args = {"--data", imported.path().string(), "import", t.program, "G-1", "-"};
    const std::vector<std::string> options = plantedTemplate(t.options);
    // Drops --master together with its value. On "--master", "5.000", "--min-spec" the inner
    // increment steps to the value and the loop's own increment to "--min-spec", so the option
    // pairs behind it stay intact.
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i] == "--master") {
        ++i;  // the export's master column gives it
        continue;
      }
      args.push_back(options[i]);
    }
    // The exported text goes in unchanged through standard input, including whichever columns the
    // export writes for this program.
    const CommandRun r = runWithInput(args, exported.out);
    ASSERT_EQ(r.status, 0) << r.err;
    const CommandRun a = run({"--data", typed.path().string(), "export", "--json", t.program, "G-1", "1"});
    const CommandRun b = run({"--data", imported.path().string(), "export", "--json", t.program, "G-1", "1"});
    EXPECT_EQ(a.out, b.out);
  }
}

// A spreadsheet's CSV where the decimal separator is a comma: fields
// between semicolons, readings with decimal commas and blanks around them.
// The study is the one of the same readings with decimal points.
TEST(StudyImport, ASemicolonFileWithDecimalCommasGivesTheStudyOfTheSameReadings) {
  const std::string comma = tidyLongCsv(testsupport::kManualLongStudy);
  std::string semicolon;
  // Each character is mapped once from the original text. Replacing in two passes over the same
  // string would not do: points turned into commas first would then become semicolons with the
  // rest.
  for (const char c : comma) semicolon += c == ',' ? ';' : c == '.' ? ',' : c;
  // Only readings that start with "0," get the blank. The replacement makes ";0," into "; 0,",
  // four characters long, so the search goes on at `at` + 4, just behind it.
  for (std::size_t at = semicolon.find(";0,"); at != std::string::npos; at = semicolon.find(";0,", at + 4))
    semicolon.replace(at, 1, "; ");  // " 0,29" where the file had 0.29
  // Makes sure the rewriting took effect: part 1, operator A, trial 1 must have the blank and the
  // decimal comma. Otherwise the test could pass without trying either.
  ASSERT_NE(semicolon.find(";1;A;1; 0,29;false"), std::string::npos) << semicolon.substr(0, 200);
  testsupport::TempDirectory a, b;
  for (const auto& [dir, csv] : {std::pair{&a, comma}, {&b, semicolon}}) {
    const CommandRun r = runWithInput({"--data", dir->path().string(), "import", "AVR", "G-1", "-", "--new-gage", "N",
                                       "T", "--date", "01-02-2027"},
                                      csv);
    ASSERT_EQ(r.status, 0) << r.err;
  }
  EXPECT_EQ(filesOf(a.path()), filesOf(b.path()));
  // The first part's record starts at byte 140 and its first cell one byte later, 8 characters
  // wide. The reading is stored with a decimal point, without the blank before it, and filled up
  // with blanks on the right.
  EXPECT_EQ(fileBytes(b.path() / "GLN-1.1").substr(141, 8), "0.29    ");
}

// The range verification of MSR-AVR (F8) with gage 1 retrieved from the
// data directory, its last study with it, paged on to operator B: the
// manual's study stops there at part 4, whose range is above the UCL.
std::string longReportScreen(const fs::path& data) {
  // The study is copied into a DATA directory of the virtual platform, so the program under test
  // works on the copy and the caller's directory stays as it was.
  testsupport::VirtualPlatform p;
  fs::create_directory(p.dir.path() / "DATA");
  for (const auto& e : fs::directory_iterator(data)) fs::copy(e.path(), p.dir.path() / "DATA" / e.path().filename());
  longmethod::LongMethod method;
  workbench::StudySession session(p.platform, longmethod::longMethodProgram(), method);
  session.config.dataPath = "DATA";
  session.colours = workbench::screenColoursFor("");
  workbench::retrieveGage(session, 1, true);
  // If the gage came without its study, the screen would show no ranges; this says so here and not
  // through a puzzling difference in the dump.
  EXPECT_TRUE(session.workspace.dataLoaded);
  p.runScript("{PgDn}{PgDn}{F7}", [&] { method.report(session); });
  return p.con.dump();
}

// What the operator sees: the imported study opens in MSR-AVR and its
// ranges are judged as those of the same study typed in.
TEST(StudyImport, OpensInTheStudyProgramWithTheFiguresOfTheTypedStudy) {
  testsupport::TempDirectory typed, imported;
  reportstest::plantLongStudy(typed.path(), testsupport::kManualLongStudy, {"-3.0", "3.0", ""});
  std::vector<std::string> args = {"--data", imported.path().string(), "import", "AVR", "G-1", "-"};
  for (const std::string& o : plantedTemplate({"--unit", "MM", "--min-spec", "-3.0", "--max-spec", "3.0",
                                               "--performed-by", "QA LAB"}))
    args.push_back(o);
  ASSERT_EQ(runWithInput(args, tidyLongCsv(testsupport::kManualLongStudy)).status, 0);
  const std::string screen = longReportScreen(typed.path());
  // The typed study's screen is held against known figures before the two screens are compared.
  // Without that, two screens equally blank or wrong would count as a match.
  EXPECT_NE(screen.find("RB =  0.51            UCL =  0.88"), std::string::npos) << screen;
  EXPECT_NE(screen.find(">UCL"), std::string::npos) << screen;
  EXPECT_EQ(longReportScreen(imported.path()), screen);
}

// While another program saves, the import waits as the programs do, then
// stops with what it saw and writes nothing.
TEST(StudyImport, WaitsForTheSaveLockOfAnotherProgramThenStopsWithoutWriting) {
  testsupport::TempDirectory dir;
  reportstest::plantLongStudy(dir.path(), {{{"1"}, {"1"}}, {{"1"}, {"1"}}}, {"", "", ""});
  // Taken before the lock holder starts. The lock file is left out by filesOf, so its creation by
  // the child does not count as a change.
  const auto before = filesOf(dir.path());
  // The pipe lets the child report when it has the lock. The import must not start earlier, or it
  // could save before the lock is taken.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  // The child takes the lock, reports and keeps `files` alive while it sleeps. It leaves through
  // _exit, which runs no destructors, so it neither goes on with the test nor cleans up the
  // directory the parent still uses.
  if (holder == 0) {
    console::FileSystem files(dir.path());
    const bool locked = files.tryLock(workbench::kSaveLockFile);
    const char c = locked ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    ::sleep(6);
    ::_exit(0);
  }
  char c = 0;
  // Blocks until the child has tried for the lock; 'n' means it failed, and the test stops since
  // there would be nothing to wait for.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  // A valid file for the existing gage, so the lock is the one thing that can stop it. The import
  // has to give up within the child's 6 seconds; if it waited longer, the lock would be released
  // and the study saved.
  const CommandRun r = runWithInput({"--data", dir.path().string(), "import", "AVR", "G-1", "-"},
                                    "part,operator,trial,reading\n1,A,1,1\n1,A,2,1\n1,B,1,1\n1,B,2,1\n");
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "msr-report: the data directory is in use by another program (its SAVE.LCK is held): nothing was saved; "
            "try again when it is done\n");
  EXPECT_EQ(filesOf(dir.path()), before);
}

// Letters or names, a file or standard input: the same readings give the
// same files byte for byte; a second import adds study 2 behind study 1.
TEST(StudyImport, OperatorNamesAndStandardInputGiveTheSameFilesAndAFurtherStudyIsChained) {
  // Two operators, two trials, two parts. The last cell, operator B's second trial of part 2, is
  // empty on purpose: the row is there without a reading, which is accepted with a note, whereas a
  // missing row is an error.
  const reportstest::Readings readings = {{{"0.35", "1.2"}, {"0.40", "1.1"}}, {{"0.3", "1.25"}, {"0.45", ""}}};
  std::string byName = "operator,part,trial,reading\n";
  for (const char* row : {"KIM,1,1,0.35", "KIM,2,1,1.2", "KIM,1,2,0.40", "KIM,2,2,1.1", "LEE,1,1,0.3", "LEE,2,1,1.25",
                          "LEE,1,2,0.45", "LEE,2,2,"})
    byName += std::string(row) + "\n";
  testsupport::TempDirectory a, b;
  reportstest::writeFile(a.path() / "r.csv", tidyLongCsv(readings));
  // The file's gage column says G-1 but the study goes to G-2: the gage named on the command line
  // decides.
  const CommandRun first = run({"--data", a.path().string(), "import", "AVR", "G-2", (a.path() / "r.csv").string(),
                                "--new-gage", "BORE GAGE", "0-50", "--date", "01-02-2027"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.err.find("1 reading is empty"), std::string::npos) << first.err;
  const CommandRun second = runWithInput({"--data", b.path().string(), "import", "AVR", "G-2", "-", "--new-gage",
                                          "BORE GAGE", "0-50", "--date", "01-02-2027"},
                                         byName);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.err.find("msr-report: note: operators are letters in the study: KIM is A, LEE is B\n"),
            std::string::npos)
      << second.err;
  EXPECT_EQ(first.err.find("operators are letters"), std::string::npos) << first.err;
  // The CSV was written into the data directory itself and would otherwise be a difference between
  // the two directories.
  fs::remove(a.path() / "r.csv");
  EXPECT_EQ(filesOf(a.path()), filesOf(b.path()));

  // Part 1 of the study: the reserved bytes zero as in a file the program
  // creates, operator cells of 8 characters in the trial blocks.
  const std::string data = fileBytes(a.path() / "GLN-1.1");
  // Records of 140 bytes: one in front for the study, then one for each of the two parts.
  ASSERT_EQ(data.size(), 3u * 140u);
  const std::string part1 = data.substr(140, 140);
  EXPECT_EQ(part1[0], '\0');
  // A part's record is one byte, then a block of 40 bytes per trial, with room for five operator
  // cells. Trial 1 starts at 1, trial 2 at 41 and trial 3 at 81, so the blocks end at 121 and
  // leave 19 bytes. Within a block the cells go by operator: 0.35 for A, 0.3 for B.
  EXPECT_EQ(part1.substr(1, 16), "0.35    0.3     ");
  EXPECT_EQ(part1.substr(41, 16), "0.40    0.45    ");
  EXPECT_EQ(part1.substr(121), std::string(19, '\0'));
  EXPECT_EQ(data.substr(26, 6), "2 2 2 ");  // operators, parts, trials

  // No --new-gage this time: the gage exists and is found although program and number are in lower
  // case. The date "x" is shown as "X" by the list below.
  const CommandRun again = runWithInput({"--data", b.path().string(), "import", "avr", "g-2", "-", "--date", "x"}, byName);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "2\n");
  const CommandRun list = run({"--data", b.path().string(), "list", "AVR", "G-2"});
  EXPECT_NE(list.out.find("\n1        01-02-2027"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("\n2        X   "), std::string::npos) << list.out;
  // Compares the part records alone, from byte 140 on: study 2 has the same readings in a file of
  // its own.
  EXPECT_EQ(fileBytes(b.path() / "GLN-1.2").substr(140), data.substr(140));
}

// `options` go behind the file argument, and `message` is a piece of the error text, not all of
// it, so a case can leave out the rest of a long message.
struct BadFile {
  const char* program;
  std::string csv;
  std::vector<std::string> options;
  const char* message;
};

// A file that fails leaves the data directory as it was and says where.
TEST(StudyImport, ABadFileChangesNothingAndNamesItsLineAndColumn) {
  const std::string head = "part,operator,trial,reading\n";
  const std::string good = "1,A,1,1\n1,A,2,'-\n1,B,1,1\n1,B,2,1\n";  // "'-": the export's guard of a lone "-"
  // Each case breaks one rule and is otherwise acceptable, so that no other check answers first.
  // Operator letters count by their place in the alphabet: "1,D,1,1" after A and B already makes 4
  // operators. Whether a comma may be a decimal comma depends on the separator: "0,29" is refused
  // in a comma file, while in a semicolon file only "1.234,5" with both marks is.
  const BadFile cases[] = {
      {"AVR", head + good + "1,A,2,2\n", {}, "line 6, column 4 (reading): this cell was given on line 3 already"},
      {"AVR", head + "1,A,1,1\n1,A,2,1\n1,B,1,1\n", {}, "no reading for part 1, operator B, trial 2"},
      {"AVR", head + good + "2,A,1,1.25e3\n", {}, "line 6, column 4 (reading): \"1.25e3\" is not a reading"},
      {"AVR", head + good + "2,A,1,123456789\n", {}, "line 6, column 4 (reading): \"123456789\" is longer than the 8"},
      {"AVR", head + good + "11,A,1,1\n", {}, "line 6, column 1 (part): \"11\" is not one of the parts 1 to 10"},
      {"AVR", head + "1,A,1,1\n1,A,2,1\n", {}, "MSR-AVR takes 2 to 3 operators; the file has 1"},
      {"AVR", head + good + "1,D,1,1\n", {}, "line 6, column 2 (operator): operator D makes 4 operators"},
      {"AVR", head + good + "1,A,4,1\n", {}, "line 6, column 3 (trial): \"4\" is not one of the trials 1 to 3"},
      {"AVR", head + good + "1,A\n", {}, "line 6: 2 fields, the header has 4"},
      {"AVR", head + good + "1,A,1,\"1\n", {}, "line 6: a quote is not closed"},
      {"AVR", head + good + "2,A,1,0,29\n", {}, "line 6: 5 fields, the header has 4: a decimal comma in a reading? where "
                                                "commas separate the fields a reading takes a decimal point"},
      {"AVR", head + good + "2,A,1,\"0,29\"\n", {}, "line 6, column 4 (reading): \"0,29\" has a decimal comma: where"},
      {"AVR", "part;operator;trial;reading\n1;A;1;1\n1;A;2;1.234,5\n", {},
       "line 3, column 4 (reading): \"1.234,5\" is not a reading: one decimal comma or point only"},
      {"AVR", "part,operator,reading\n1,A,1\n", {}, "the header has no column trial"},
      {"AVR", "part,operator,trial,reading,note\n1,A,1,1,x\n", {}, "line 1, column 5 (note): column note is not one"},
      {"AVR", head + good, {"--tolerance", "1"}, "MSR-AVR's study template has no field"},
      {"AVR", head + good, {"--part-number", "123456789012345678901"}, "Part Number: \"123456789012345678901\" is longer"},
      {"SLP", "part,master,trial,reading\n1,2.0,1,2.1\n1,2.5,2,2.0\n", {},
       "line 3, column 2 (master): part 1 has the master 2.0 on line 2"},
      {"BIA", "reading\n1\n", {}, "MSR-BIA needs the master measurement"},
      {"BIA", "reading\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", {"--master", "1"}, "1 to 10 repeated measurements"},
      {"RNG", "part,operator,reading\n1,A,DELETED\n1,B,1\n", {}, "\"DELETED\" is not a reading"},
      {"RNG", "part,operator,trial,reading\n1,A,1,1\n1,B,2,1\n", {}, "line 3, column 3 (trial): \"2\": the study has no trials"},
      {"BIA", "trial,master,reading\n1,5.95,1\n2,5.9,1\n", {}, "line 3, column 2 (master): the master 5.9 is not"},
      {"BIA", "trial,reading\n1,1\n3,1\n", {"--master", "1"}, "no reading for trial 2"},
      {"CGK", "reading\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", {"--master", "5"}, "MSR-CGK takes 10 to 50 readings"},
      {"CGK", "reading\n1\n2\n0..1\n4\n5\n6\n7\n8\n9\n10\n", {"--master", "5"},
       "line 4, column 1 (reading): \"0..1\" is not a number"},
      {"CGK", "reading\n1\n2\n3\n4\n5\n6\n7\n8\n9\n'-\n", {"--master", "5"},
       "line 11, column 1 (reading): \"-\" is not a number"},
      {"CGK", "trial,master,reading\n1,5,1\n2,5,1-3\n3,5,1\n4,5,1\n5,5,1\n6,5,1\n7,5,1\n8,5,1\n9,5,1\n10,5,1\n", {},
       "line 3, column 3 (reading): \"1-3\" is not a number"},
      {"CGK", "reading\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", {}, "MSR-CGK needs the master's reference value"},
      {"CGK", "reading\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", {"--master", "5", "--study-variation", "5"},
       "--study-variation \"5\" is not 4, 5.15 or 6"},
      {"CGK", "reading\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", {"--master", "5", "--k-percent", "60"},
       "--k-percent \"60\" is not within 1 to 50"},
      {"NST", "operator,part,reading\nA,1,1\nA,1,2\nA,2,1\nA,2,2\nB,1,1\nB,1,2\nB,2,1\n", {},
       "operator \"B\", part \"2\" has 1 reading, operator \"A\", part \"1\" 2: every part has as many readings"},
      {"NST", "operator,part,reading\nA,1,1\nA,1,2\nA,2,1\nA,2,2\nB,1,1\nB,1,2\n", {},
       "operator \"B\" has 1 part, operator \"A\" 2: every operator measures as many parts"},
      {"NST", "operator,part,reading\nA,1,1\nA,1,2\nA,2,1\nA,2,2\nB,1,1\nB,1,2\nB,2,1\nB,2,2\n",
       {"--study-variation", "4"}, "--study-variation \"4\" is not 6 or 5.15"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.message);
    testsupport::TempDirectory dir;
    // AVR cases run against a gage with a study, so a failure must leave existing files alone. The
    // others start from an empty directory and ask for a new gage, so `before` is empty and a
    // failed import must not leave even the gage behind.
    if (std::string(c.program) == "AVR")
      reportstest::plantLongStudy(dir.path(), {{{"1"}, {"1"}}, {{"1"}, {"1"}}}, {"", "", ""});
    const auto before = filesOf(dir.path());
    std::vector<std::string> args = {"--data", dir.path().string(), "import", c.program, "G-1", "-"};
    if (std::string(c.program) != "AVR") args.insert(args.end(), {"--new-gage", "N", "T"});
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CommandRun r = runWithInput(args, c.csv);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(filesOf(dir.path()), before);
  }
}

TEST(StudyImport, RefusesAGageNumberTakenOrMissingAndAGageOfLongMethodData) {
  testsupport::TempDirectory dir;
  reportstest::plantLongStudy(dir.path(), {{{"1"}, {"1"}}, {{"1"}, {"1"}}}, {"", "", ""});
  const auto before = filesOf(dir.path());
  const std::string csv = "part,operator,trial,reading\n1,A,1,1\n1,A,2,1\n1,B,1,1\n1,B,2,1\n";
  // The lower-case g-1 must meet the stored G-1; a second gage under the same number could not be
  // told from the first by its number.
  const CommandRun taken =
      runWithInput({"--data", dir.path().string(), "import", "AVR", "g-1", "-", "--new-gage", "N", "T"}, csv);
  EXPECT_EQ(taken.status, 1);
  EXPECT_NE(taken.err.find("gage G-1 is in the GLN-LIB library already"), std::string::npos) << taken.err;
  // A leading blank names the same gage, as in the lookup of list and export.
  const CommandRun blank =
      runWithInput({"--data", dir.path().string(), "import", "AVR", " G-1", "-", "--new-gage", "N", "T"}, csv);
  EXPECT_EQ(blank.status, 1);
  EXPECT_NE(blank.err.find("gage G-1 is in the GLN-LIB library already"), std::string::npos) << blank.err;
  const CommandRun missing = runWithInput({"--data", dir.path().string(), "import", "AVR", "G-9", "-"}, csv);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "msr-report: no gage G-9 in MSR-AVR: --new-gage NAME TYPE creates it\n");
  // One comparison after all three refusals: none of them may have touched the library or the
  // study.
  EXPECT_EQ(filesOf(dir.path()), before);

  // A new gage is kept under the number it is found by.
  ASSERT_EQ(
      runWithInput({"--data", dir.path().string(), "import", "AVR", "  g-7 ", "-", "--new-gage", "N", "T"}, csv).status,
      0);
  // Typed as "  g-7 ", the number is kept without its blanks and in capitals, in place 2 behind
  // G-1. The list and export that follow find both gages by the plain spelling.
  EXPECT_NE(run({"--data", dir.path().string(), "list", "AVR"}).out.find("\n2       G-7              N"),
            std::string::npos);
  EXPECT_EQ(run({"--data", dir.path().string(), "list", "AVR", "G-1"}).status, 0);
  EXPECT_EQ(run({"--data", dir.path().string(), "export", "--json", "AVR", "G-7", "1"}).status, 0);

  // An accuracy gage of long method data takes no readings from a file.
  testsupport::TempDirectory accuracyDir;
  // 'L' plants the gage as one of long method data. The import below passes a master and a
  // well-formed reading, so only the kind of gage stands in its way.
  reportstest::plantStudy(accuracyDir.path(), accuracy::accuracyProgram(), {}, {}, 'L');
  const auto accuracyBefore = filesOf(accuracyDir.path());
  const CommandRun longData =
      runWithInput({"--data", accuracyDir.path().string(), "import", "BIA", "G-1", "-", "--master", "1"}, "reading\n1\n");
  EXPECT_EQ(longData.status, 1);
  EXPECT_NE(longData.err.find("takes its readings from a long method study"), std::string::npos) << longData.err;
  EXPECT_EQ(filesOf(accuracyDir.path()), accuracyBefore);
}

// --data names a host directory as it is spelt: a backslash is a character
// of its name, not a DOS separator, so the study goes into that directory
// and nowhere else.
TEST(StudyImport, ADataDirectoryWithABackslashInItsNameIsTheDirectoryNamed) {
  const std::string csv = "part,operator,trial,reading\n1,A,1,1\n1,A,2,1\n1,B,1,1\n1,B,2,1\n";
  // The second name is the telling one: read with DOS separators, "d\..\out" would lead to the
  // directory "out" beside it.
  for (const char* name : {"lab\\2024", "d\\..\\out"}) {
    SCOPED_TRACE(name);
    testsupport::TempDirectory top;
    const fs::path data = top.path() / name;
    fs::create_directories(data);
    // This directory exists beforehand so that a study sent there by mistake would be saved and
    // noticed by the is_empty check, not fail for want of a directory.
    fs::create_directories(top.path() / "out");
    const CommandRun r =
        runWithInput({"--data", data.string(), "import", "AVR", "G-1", "-", "--new-gage", "N", "T"}, csv);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    EXPECT_TRUE(fs::exists(data / "GLN-LIB"));
    EXPECT_TRUE(fs::exists(data / "GLN-1.1"));
    EXPECT_TRUE(fs::is_empty(top.path() / "out"));
    // Reading the study back with the same spelling shows that list takes the name as literally as
    // import does.
    const CommandRun listed = run({"--data", data.string(), "list", "AVR", "G-1"});
    EXPECT_EQ(listed.status, 0) << listed.err;
  }
}

}  // namespace
}  // namespace reports
