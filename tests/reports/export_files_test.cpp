// The exports as other tools and other people meet them: read by a JSON
// Schema validator and by pandas, from files in code page 437, from a study
// cut short, and with texts a spreadsheet would run as formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "command_run.h"
#include "reports/csv_table.h"
#include "reports/method_export.h"
#include "longmethod/long_computation.h"
#include "manual_long_study.h"
#include "planted_study.h"
#include "temp_directory.h"
#include "type1_master_study.h"
#include "workbench/gage_record.h"

namespace reports {
namespace {

namespace fs = std::filesystem;
using reportstest::CommandRun;
using reportstest::figure;
using reportstest::Json;
using reportstest::run;
using reportstest::section;
using workbench::StudyText;

std::vector<std::string> exportOf(const fs::path& dir, const std::string& format, const std::string& program,
                                  const std::string& gage = "G-1") {
  std::vector<std::string> arguments = {"--data", dir.string(), "export"};
  if (format == "readings") {
    arguments.insert(arguments.end(), {"--csv", "--readings"});
  } else {
    arguments.push_back("--" + format);
  }
  arguments.insert(arguments.end(), {program, gage, "1"});
  return arguments;
}

std::string exported(const fs::path& dir, const std::string& format, const std::string& program,
                     const std::string& gage = "G-1") {
  const CommandRun r = format == "html" ? run({"--data", dir.string(), "html", program, gage, "1"})
                                        : run(exportOf(dir, format, program, gage));
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// GLN-1.1 with the header and only the first `parts` part records.
void cutLongStudy(const fs::path& dir, std::size_t parts) {
  fs::resize_file(dir / "GLN-1.1", workbench::kStudyRecordLength * (1 + parts));
}

struct PlantedExample {
  const char* name;
  const char* program;
  std::function<void(const fs::path&)> plant;
};

const std::vector<PlantedExample>& examples() {
  static const std::vector<PlantedExample> all = {
      {"long", "AVR",
       [](const fs::path& d) { reportstest::plantLongStudy(d, testsupport::kManualLongStudy, {"-3.0", "3.0", ""}); }},
      {"long-cut", "AVR",
       [](const fs::path& d) {
         reportstest::plantLongStudy(d, testsupport::kManualLongStudy, {"-3.0", "3.0", "6"});
         cutLongStudy(d, 4);
       }},
      {"long-deleted", "AVR",
       [](const fs::path& d) {
         auto readings = testsupport::kManualLongStudy;
         for (auto& op : readings)
           for (auto& trial : op) trial[2] = "DELETED";  // part 3
         reportstest::plantLongStudy(d, readings, {"-3.0", "3.0", ""});
       }},
      {"short", "RNG",
       [](const fs::path& d) {
         reportstest::plantShortStudy(d, reportstest::kRangeMethodExample, {{StudyText::Process, "0.4662"}});
       }},
      {"accuracy", "BIA",
       [](const fs::path& d) {
         reportstest::plantRawAccuracyStudy(d, reportstest::kRawReadings, "5.95",
                                            {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
       }},
      {"accuracy-long-method-data", "BIA",
       [](const fs::path& d) { reportstest::plantLongMethodDataAccuracyStudy(d, {{StudyText::Process, "0.50"}}); }},
      {"type1", "CGK",
       [](const fs::path& d) {
         reportstest::plantType1Study(d, testsupport::kType1MasterReadings, "5.000", "4.9", "5.1");
       }},
      {"nested", "NST",
       [](const fs::path& d) {
         reportstest::plantNestedStudy(d, {{{"1.20", "1.22"}, {"1.30", "1.31"}}, {{"1.21", "1.23"}, {"1.32", "1.30"}}},
                                       {{StudyText::MinimumSpec, "1.0"}, {StudyText::MaximumSpec, "1.5"},
                                        {nested::kHistoricalDeviation, "0.05"}, {nested::kStudyVariation, "5.15"}});
       }},
      {"attribute", "ATT",
       [](const fs::path& d) {
         const fs::path file = d / "ratings.csv";
         reportstest::writeFile(file, reportstest::kAttributeRatings);
         std::vector<std::string> args = {"--data", d.string(), "import", "ATT", "G-1", file.string()};
         args.insert(args.end(), reportstest::kAttributeTemplate.begin(), reportstest::kAttributeTemplate.end());
         EXPECT_EQ(run(args).status, 0);
         fs::remove(file);
       }},
      {"linearity", "SLP",
       [](const fs::path& d) {
         reportstest::plantLinearityStudy(d, reportstest::kPublishedLinearityStudy, {{StudyText::Process, "6"}});
       }},
  };
  return all;
}

TEST(ExportsForOtherTools, EveryExportValidatesAgainstTheSchemaAndLoadsInPandasWithNumericColumns) {
  // Every program the tool exports is among the examples.
  for (const MethodExport& m : methodExports()) {
    const bool planted = std::any_of(examples().begin(), examples().end(),
                                     [&](const PlantedExample& e) { return e.program == m.code; });
    EXPECT_TRUE(planted) << m.program << " has no planted example";
  }
  testsupport::TempDirectory out;
  for (const PlantedExample& e : examples()) {
    testsupport::TempDirectory dir;
    e.plant(dir.path());
    for (const auto& [format, suffix] : {std::pair{"json", ".json"}, {"csv", "-figures.csv"}, {"readings", "-readings.csv"}})
      std::ofstream(out.path() / (std::string(e.name) + suffix), std::ios::binary)
          << exported(dir.path(), format, e.program);
  }
  const std::string command = reportstest::python() + " '" MSR_SOURCE_DIR "/tests/reports/check_exports.py' '" MSR_SOURCE_DIR
                              "/reports/schema/study-report.schema.json' '" + out.path().string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "python3-jsonschema or python3-pandas not installed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << command;
}

// The manual's study cut to its header and 4 of its 10 parts.
TEST(DamagedStudyExport, AStudyCutShortNamesWhatIsMissingKeepsTheScreenFiguresAndHasNoAnova) {
  testsupport::TempDirectory dir;
  reportstest::plantLongStudy(dir.path(), testsupport::kManualLongStudy, {"-3.0", "3.0", ""});
  cutLongStudy(dir.path(), 4);
  const Json j = Json::parse(exported(dir.path(), "json", "AVR"));

  EXPECT_FALSE(j["study"]["complete"]);
  const auto notes = j["study"]["dataNotes"].get<std::vector<std::string>>();
  ASSERT_GE(notes.size(), 6u);
  EXPECT_EQ(notes[0], "record 6 (part 5) is missing from the study file: its readings are blank");
  EXPECT_EQ(notes[5], "record 11 (part 10) is missing from the study file: its readings are blank");

  // The screen reads the same file: parts 5 to 10 blank, counted as 0.
  longmethod::LongMeasurementGrid grid;
  grid.clear({3, 10, 3});
  for (int p = 1; p <= 4; ++p)
    for (int o = 1; o <= 3; ++o)
      for (int t = 1; t <= 3; ++t)
        grid.cell(p, o, t) = testsupport::kManualLongStudy[static_cast<std::size_t>(o - 1)]
                                                          [static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(p - 1)];
  const auto screen = longmethod::computeLongStudy(grid, {3, 10, 3}, {"-3.0", "3.0", ""});
  const Json& results = section(j, "results");
  EXPECT_EQ(static_cast<float>(figure(results, "ev")["value"].get<double>()), screen.results[longmethod::kEV]);
  EXPECT_EQ(static_cast<float>(figure(results, "grr")["value"].get<double>()), screen.results[longmethod::kGageRR]);

  // No ANOVA of blanks taken for zeros.
  const Json& anova = section(j, "anova");
  const Json& p = figure(anova, "anova.interaction.p");
  EXPECT_TRUE(p["value"].is_null());
  EXPECT_EQ(p["reason"], "54 blank cells, first part 5, operator A, trial 1");
  EXPECT_TRUE(anova["tables"].empty());
}

TEST(DamagedStudyExport, BlankCellsAndAHeaderTheRecordsDoNotMatchAreNamed) {
  testsupport::TempDirectory dir;
  auto readings = testsupport::kManualLongStudy;
  readings[1][2][1] = "";  // operator B, trial 3, part 2
  reportstest::plantLongStudy(dir.path(), readings, {"-3.0", "3.0", ""});
  const Json whole = Json::parse(exported(dir.path(), "json", "AVR"));
  EXPECT_EQ(whole["study"]["dataNotes"][0], "blank reading: part 2, operator B, trial 3");
  EXPECT_EQ(figure(section(whole, "anova"), "anova.ndc")["reason"], "blank cell part 2, operator B, trial 3");

  // The header counts 5 parts, the file holds 10.
  std::fstream f(dir.path() / "GLN-1.1", std::ios::in | std::ios::out | std::ios::binary);
  std::string header(workbench::kStudyRecordLength, ' ');
  f.read(header.data(), static_cast<std::streamsize>(header.size()));
  std::map<StudyText, std::string> texts;
  workbench::splitStudyHeader(longmethod::longMethodProgram().studyHeader, header,
                              [&](StudyText t, std::string v) { texts[t] = std::move(v); });
  texts[StudyText::Parts] = "5";
  f.seekp(0);
  f << workbench::composeStudyHeader(longmethod::longMethodProgram().studyHeader, [&](StudyText t) { return texts[t]; },
                                     header);
  f.close();
  const Json cut = Json::parse(exported(dir.path(), "json", "AVR"));
  EXPECT_EQ(cut["study"]["dataNotes"][0], "the study file holds 5 data records beyond what its header counts");
}

// A DOS "µm" (E6 6D) and "Prüf" (81) as migrated files hold them.
TEST(CodePage437Export, EveryFormatWritesTheFilesTextsAsUtf8) {
  testsupport::TempDirectory dir;
  reportstest::plantShortStudy(dir.path(), reportstest::kRangeMethodExample, {{StudyText::Unit, "\xE6m"}});
  reportstest::writeFile(dir.path() / "GSH-LIB",
                         workbench::composeGageRecord({'A', "G-1", "PR\x81" "F", "0-25 \xE6m", std::nullopt}));
  for (const char* format : {"json", "csv", "readings", "html"}) {
    SCOPED_TRACE(format);
    const std::string out = exported(dir.path(), format, "RNG");
    if (std::string(format) != "readings") {
      EXPECT_NE(out.find("\xC2\xB5m"), std::string::npos);
      EXPECT_NE(out.find("PR\xC3\xBC" "F"), std::string::npos);
    }
    EXPECT_EQ(out.find("\xE6m"), std::string::npos);
  }
  EXPECT_EQ(Json::parse(exported(dir.path(), "json", "RNG"))["study"]["texts"]["unit"]["text"], "\xC2\xB5m");
  EXPECT_NE(run({"--data", dir.path().string(), "list", "RNG"}).out.find("PR\xC3\xBC" "F"), std::string::npos);
}

TEST(CsvExport, TextsASpreadsheetWouldRunAsFormulasAreWrittenAsTextAndNumbersStayNumbers) {
  testsupport::TempDirectory dir;
  reportstest::plantLongStudy(dir.path(), testsupport::kManualLongStudy, {"-3.0", "3.0", ""});
  reportstest::writeFile(dir.path() / "GLN-LIB",
                         workbench::composeGageRecord({'A', "=1+2", "+CMD", "@SUM(1;2)", std::nullopt}));
  const std::string figures = exported(dir.path(), "csv", "AVR", "=1+2");
  EXPECT_NE(figures.find("Study,gage.number,Gage Number,,,,'=1+2,\r\n"), std::string::npos);
  EXPECT_NE(figures.find(",'+CMD,"), std::string::npos);
  EXPECT_NE(figures.find(",'@SUM(1;2),"), std::string::npos);
  EXPECT_NE(figures.find("Study,study.minimum_spec,Minimum Spec.,,,-3,-3.0,\r\n"), std::string::npos);
  const std::string readings = exported(dir.path(), "readings", "AVR", "=1+2");
  EXPECT_NE(readings.find("'=1+2,1,1,A,2,0.41,false\r\n"), std::string::npos);
  EXPECT_NE(readings.find("'=1+2,1,2,A,1,-0.56,false\r\n"), std::string::npos);
}

// An inch mark in a gage's texts: each CSV reads back field for field, by
// our own reader and by any other that keeps to quoting with doubled quotes.
TEST(CsvExport, QuotesInsideTextsReadBackAsTheyStand) {
  testsupport::TempDirectory dir;
  reportstest::plantLongStudy(dir.path(), testsupport::kManualLongStudy, {"-3.0", "3.0", ""});
  reportstest::writeFile(dir.path() / "GLN-LIB",
                         workbench::composeGageRecord({'A', "G\"1", "1/2\" PLUG", "\"GO\", NO GO", std::nullopt}));
  const CsvTable figures = readCsv(exported(dir.path(), "csv", "AVR", "G\"1"), "figures");
  std::map<std::string, std::string> texts;
  for (const CsvRow& row : figures.rows) texts[row.fields.at(1)] = row.fields.at(6);
  EXPECT_EQ(texts["gage.number"], "G\"1");
  EXPECT_EQ(texts["gage.name"], "1/2\" PLUG");
  EXPECT_EQ(texts["gage.type"], "\"GO\", NO GO");
  const CsvTable readings = readCsv(exported(dir.path(), "readings", "AVR", "G\"1"), "readings");
  ASSERT_EQ(readings.rows.size(), 90u);
  for (const CsvRow& row : readings.rows) EXPECT_EQ(row.fields.at(0), "G\"1");
}

}  // namespace
}  // namespace reports
