#include "reports/report_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>

#include "console/device_fault.h"
#include "reports/method_export.h"
#include "reports/report_error.h"
#include "reports/report_writers.h"
#include "type1/type1_study.h"
#include "reports/study_import.h"
#include "workbench/configuration.h"

namespace reports {

namespace fs = std::filesystem;

namespace {

// The suite directory the launcher uses: MSR_SUITE_DIR, else msr-suite
// under XDG_DATA_HOME (when absolute), else under ~/.local/share.
std::optional<fs::path> launcherSuiteDirectory() {
  if (const char* dir = std::getenv("MSR_SUITE_DIR"); dir && *dir) return fs::path(dir);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "msr-suite";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "msr-suite";
  return std::nullopt;
}

// The data directory CAL.PTH of a suite directory names.
fs::path dataDirectoryOf(const fs::path& suite) {
  console::FileSystem files(suite);
  workbench::SuiteConfiguration config;
  const fs::path pathFile = files.hostPath(workbench::kPathFile);
  if (const std::string kind = console::specialFileKind(pathFile); !kind.empty())
    throw ReportError(pathFile.string() + " is " + kind + ", not the data path file: name the data directory with --data DIR");
  if (!workbench::readPathFile(files, config) || !workbench::dataPathSet(config.dataPath))
    throw ReportError("CAL.PTH in " + suite.string() +
                      " is empty: set the data directory in MSR-HUB (F3), or name it with --data DIR");
  return files.hostPath(config.dataPath);
}

// The data directory of the suite directory we are in, else of the
// launcher's suite directory.
fs::path defaultDataDirectory() {
  const fs::path here = fs::current_path();
  if (console::FileSystem(here).exists(workbench::kPathFile)) return dataDirectoryOf(here);
  const auto suite = launcherSuiteDirectory();
  if (suite && console::FileSystem(*suite).exists(workbench::kPathFile)) return dataDirectoryOf(*suite);
  throw ReportError("no CAL.PTH in " + here.string() + (suite ? " nor in " + suite->string() : std::string()) +
                    ": start msr-report in the suite directory, or name the data directory with --data DIR");
}

// The most a readings file may hold: far more than the largest study.
constexpr std::size_t kMaxReadingsFile = 16 * 1024 * 1024;

// A readings file as given on the command line; a read error or a file
// larger than any study's readings is a ReportError naming it.
std::string readReadingsFile(const std::string& name) {
  std::string text;
  try {
    text = console::readHostFile(name, kMaxReadingsFile + 1, true);
  } catch (const console::DeviceFault& e) {
    throw ReportError("cannot read " + name + ": " + e.what());
  }
  if (text.size() > kMaxReadingsFile)
    throw ReportError(name + " is larger than " + std::to_string(kMaxReadingsFile) + " bytes: not a readings file");
  return text;
}

void listGages(const DataDirectory& dir, const MethodExport& m, std::ostream& out) {
  out << std::left << std::setw(8) << "RECORD" << std::setw(17) << "GAGE NUMBER" << std::setw(17) << "GAGE NAME"
      << "GAGE TYPE\n";
  for (const GageEntry& g : gagesOf(dir, m.files))
    out << std::setw(8) << g.record << std::setw(17) << fileText(g.gage.number) << std::setw(17)
        << fileText(g.gage.name) << fileText(g.gage.type) << "\n";
}

void listStudies(const DataDirectory& dir, const MethodExport& m, const GageEntry& g, std::ostream& out) {
  out << std::left << std::setw(9) << "STUDY #" << std::setw(12) << "DATE" << std::setw(22) << "PART NUMBER"
      << "CHAR. MEASURED\n";
  for (const StudyEntry& s : studiesOf(dir, m.files, g.record))
    out << std::setw(9) << s.number << std::setw(12) << fileText(s.entry.date) << std::setw(22)
        << fileText(s.entry.partNumber) << fileText(s.entry.characteristic) << "\n";
}

int studyNumber(const std::string& text) {
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || n < 1 || n > 999) throw ReportError("study number " + text + " is not 1 to 999");
  return n;
}

void writeOut(const std::string& text, const std::string& file, std::ostream& out) {
  if (file.empty()) {
    out << text;
    return;
  }
  // Whole or not at all: a temporary file renamed over the target.
  const fs::path target(file), temporary = target.string() + ".tmp";
  {
    std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
    f << text;
    f.close();
    if (!f) {
      std::error_code ec;
      fs::remove(temporary, ec);
      throw ReportError("cannot write " + file);
    }
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    throw ReportError("cannot write " + file);
  }
}

}  // namespace

int runReportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, std::istream& in) {
  CLI::App app{"msr-report: study reports of the MSR suite as CSV, JSON or HTML", "msr-report"};
  app.set_version_flag("--version", std::string("msr-report ") + MSR_VERSION);
  std::string data;
  app.add_option("--data", data, "data directory (default: the DataPath of CAL.PTH here)");
  app.require_subcommand(1);

  std::string program, gage, study, output;
  ExportOptions options;
  auto positional = [&](CLI::App* c, bool needStudy) {
    c->add_option("PROGRAM", program, "AVR, RNG, BIA, SLP or CGK")->required();
    c->add_option("GAGE", gage, "gage number as on the screens")->required(needStudy);
    c->add_option("STUDY", study, "study number")->required(needStudy);
  };
  auto methodOptions = [&](CLI::App* c) {
    c->add_option("--alpha", options.anova.alphaToRemoveInteraction,
                  "ANOVA: pool the interaction when its p-value is above this (default 0.05)")
        ->check(CLI::Range(0.0, 1.0));
    c->add_option("--multiplier", options.anova.studyVariationMultiplier,
                  "standard deviations of the study variation: 5.15 (default) or 6")
        ->check(CLI::IsMember({5.15, 6.0}));
    c->add_option("--k-percent", options.type1.tolerancePercent,
                  "Type 1 study: share of the tolerance for the gage, percent (default 20)")
        ->check(CLI::Range(0.1, 100.0));
    c->add_option("--spread", options.type1.spreadInDeviations,
                  "Type 1 study: spread in standard deviations (default 6)")
        ->check(CLI::Range(1.0, 12.0));
    c->add_option("-o,--output", output, "write to FILE instead of standard output");
  };
  CLI::App* list = app.add_subcommand("list", "the gages of a program's library, or the studies of a gage");
  list->add_option("PROGRAM", program, "AVR, RNG, BIA, SLP or CGK")->required();
  list->add_option("GAGE", gage, "gage number as on the screens");
  CLI::App* exportCommand = app.add_subcommand("export", "every reading and figure of a study as CSV or JSON");
  positional(exportCommand, true);
  bool csv = false, json = false, readings = false;
  auto* csvFlag = exportCommand->add_flag("--csv", csv, "CSV, one row a figure or table cell");
  auto* jsonFlag = exportCommand->add_flag("--json", json, "JSON")->excludes(csvFlag);
  exportCommand->add_flag("--readings", readings, "with --csv: the readings, one row a reading")->excludes(jsonFlag);
  methodOptions(exportCommand);
  CLI::App* html = app.add_subcommand("html", "a self-contained HTML report with charts");
  positional(html, true);
  methodOptions(html);
  CLI::App* importCommand = app.add_subcommand("import", "a new study of a gage from a CSV file of its readings");
  std::string readingsFile;
  StudyImportOptions importOptions;
  std::vector<std::string> newGage;
  importCommand->add_option("PROGRAM", program, "AVR, RNG, BIA, SLP or CGK")->required();
  importCommand->add_option("GAGE", gage, "gage number as on the screens")->required();
  importCommand->add_option("FILE", readingsFile, "the CSV file, - for standard input")->required();
  importCommand->add_option("--new-gage", newGage, "create the gage first, with this name and type")
      ->expected(2)
      ->type_name("NAME TYPE");
  const std::pair<const char*, workbench::StudyText> templateOptions[] = {
      {"--date", workbench::StudyText::Date},
      {"--part-number", workbench::StudyText::PartNumber},
      {"--characteristic", workbench::StudyText::Characteristic},
      {"--unit", workbench::StudyText::Unit},
      {"--min-spec", workbench::StudyText::MinimumSpec},
      {"--max-spec", workbench::StudyText::MaximumSpec},
      {"--tolerance", workbench::StudyText::Tolerance},
      {"--process", workbench::StudyText::Process},
      {"--k-percent", capability::kTolerancePercent},
      {"--study-variation", capability::kStudyVariation},
      {"--performed-by", workbench::StudyText::PerformedBy},
      {"--comment", workbench::StudyText::Comment},
  };
  for (const auto& [name, text] : templateOptions)
    importCommand->add_option_function<std::string>(
        name, [&importOptions, text = text](const std::string& v) { importOptions.texts[text] = v; },
        name == std::string_view("--date") ? "study template text: the study date (today's, MM-DD-YYYY, when not given)"
                                           : "study template text");
  importCommand->add_option_function<std::string>(
      "--master", [&importOptions](const std::string& v) { importOptions.master = v; },
      "BIA: the master measurement; CGK: the master's reference value");

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help and --version end well
    err << "msr-report: " << utf8Message(e.what()) << "\nRun with --help for more information.\n";
    return 2;
  }
  if (exportCommand->parsed() && csv == json) {
    err << "msr-report: export needs --csv or --json\n";
    return 2;
  }
  if (readings && !csv) {
    err << "msr-report: --readings needs --csv\n";
    return 2;
  }

  try {
    const MethodExport& m = methodExport(program);
    const fs::path dataDirectory = data.empty() ? defaultDataDirectory() : fs::path(data);
    const DataDirectory dir(dataDirectory);
    if (importCommand->parsed()) {
      if (newGage.size() == 2) importOptions.newGage = NewGage{newGage[0], newGage[1]};
      std::string csvText;
      if (readingsFile == "-") {
        csvText.assign(std::istreambuf_iterator<char>(in), {});
      } else {
        csvText = readReadingsFile(readingsFile);
      }
      const ImportedStudy imported =
          importStudy(dataDirectory, program, gage, csvText, readingsFile == "-" ? "standard input" : readingsFile,
                      importOptions);
      for (const std::string& note : imported.notes) err << "msr-report: note: " << utf8Message(note) << "\n";
      out << imported.study << "\n";
      return 0;
    }
    if (list->parsed()) {
      if (gage.empty())
        listGages(dir, m, out);
      else
        listStudies(dir, m, findGage(dir, m.files, gage), out);
      // What could be read is listed; a library cut short is still a fault.
      if (const auto damage = libraryDamage(dir, m.files)) {
        err << "msr-report: " << *damage << "\n";
        return 1;
      }
      return 0;
    }
    const GageEntry g = findGage(dir, m.files, gage);
    const StudyFile s = readStudy(dir, m.files, g.record, studyNumber(study));
    const StudyReport report = m.build(s, GageInfo{g.record, g.gage}, options);
    writeOut(html->parsed() ? htmlReport(report)
             : csv          ? (readings ? csvReadings(report) : csvReport(report))
                            : jsonReport(report),
             output, out);
    return 0;
  } catch (const ReportError& e) {
    err << "msr-report: " << utf8Message(e.message()) << "\n";
  } catch (const console::DeviceFault& e) {
    err << "msr-report: " << utf8Message(e.what()) << "\n";
  }
  return 1;
}

}  // namespace reports
