#include "reports/report_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "console/device_fault.h"
#include "reports/method_export.h"
#include "reports/overview_command.h"
#include "reports/pdf_print.h"
#include "reports/report_error.h"
#include "reports/report_writers.h"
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

// ---------------------------------------------------------------------------
// The methods' own options

// An option of one or more programs, as the command line takes it.
struct GivenOption {
  std::string name;
  CLI::Option* option = nullptr;
  double value = 0.0;
};

// Every program's options on a command that exports, each once, its help
// naming the programs that take it.
std::vector<GivenOption>& addMethodOptions(CLI::App* command, std::vector<GivenOption>& given) {
  std::map<std::string, std::string> help;
  std::vector<std::string> order;
  for (const MethodExport& m : methodExports())
    for (const ReportOption& o : m.side.options) {
      if (!help.count(o.name)) order.push_back(o.name);
      help[o.name] += (help[o.name].empty() ? "" : "; ") + m.code + ": " + o.help;
    }
  given.reserve(order.size());
  for (const std::string& name : order) {
    given.push_back({name});
    given.back().option = command->add_option(name, given.back().value, help[name]);
  }
  return given;
}

// The values of the program's options: the ones given, checked against its
// ranges, and the standard ones. A ReportError (status 2) for an option the
// program does not take or a value outside its range.
ReportOptionValues optionValues(const MethodExport& m, const std::vector<GivenOption>& given) {
  ReportOptionValues values(m.side.options);
  std::vector<std::string> foreign;
  for (const GivenOption& g : given) {
    if (g.option->count() == 0) continue;
    const auto own = std::find_if(m.side.options.begin(), m.side.options.end(),
                                  [&](const ReportOption& o) { return o.name == g.name; });
    if (own == m.side.options.end()) {
      foreign.push_back(g.name);
      continue;
    }
    if (!own->takes(g.value))
      throw ReportError(g.name + " " + sevenDigits(g.value) + " is not " + own->range());
    values.set(g.name, g.value);
  }
  if (!foreign.empty()) {
    std::string names;
    for (const std::string& f : foreign) names += (names.empty() ? "" : ", ") + f;
    throw ReportError(m.code + " takes no " + names +
                      (m.side.foreignOptions.empty() ? "" : ": " + m.side.foreignOptions));
  }
  return values;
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

// A command line the tool understands but does not take: status 2.
struct Refusal : ReportError {
  using ReportError::ReportError;
};

// ---------------------------------------------------------------------------
// The commands

struct Common {
  std::string data;
  std::string program, gage;
};

// The data directory named with --data, else the suite's.
fs::path dataDirectoryOf(const Common& c) { return c.data.empty() ? defaultDataDirectory() : fs::path(c.data); }

// list PROGRAM [GAGE]
struct ListCommand {
  CLI::App* app = nullptr;

  void add(CLI::App& top, Common& c) {
    app = top.add_subcommand("list", "the gages of a program's library, or the studies of a gage");
    app->add_option("PROGRAM", c.program, programCodes())->required();
    app->add_option("GAGE", c.gage, "gage number as on the screens");
  }
  int run(const Common& c, std::ostream& out, std::ostream& err) const {
    const MethodExport& m = methodExport(c.program);
    const DataDirectory dir(dataDirectoryOf(c));
    if (c.gage.empty())
      listGages(dir, m, out);
    else
      listStudies(dir, m, findGage(dir, m.files, c.gage), out);
    // What could be read is listed; a library cut short is still a fault.
    if (const auto damage = libraryDamage(dir, m.files)) {
      err << "msr-report: " << *damage << "\n";
      return 1;
    }
    return 0;
  }
};

// export --csv|--json [--readings] PROGRAM GAGE STUDY, html PROGRAM GAGE STUDY
// and pdf PROGRAM GAGE STUDY -o FILE
struct ExportCommand {
  CLI::App* exportApp = nullptr;
  CLI::App* htmlApp = nullptr;
  CLI::App* pdfApp = nullptr;
  std::string study, output;
  bool csv = false, json = false, readings = false;
  std::vector<GivenOption> exportOptions, htmlOptions, pdfOptions;

  void positional(CLI::App* command, Common& c) {
    command->add_option("PROGRAM", c.program, programCodes())->required();
    command->add_option("GAGE", c.gage, "gage number as on the screens")->required();
    command->add_option("STUDY", study, "study number")->required();
    command->add_option("-o,--output", output, "write to FILE instead of standard output");
  }
  void add(CLI::App& top, Common& c) {
    exportApp = top.add_subcommand("export", "every reading and figure of a study as CSV or JSON");
    positional(exportApp, c);
    auto* csvFlag = exportApp->add_flag("--csv", csv, "CSV, one row a figure or table cell");
    auto* jsonFlag = exportApp->add_flag("--json", json, "JSON")->excludes(csvFlag);
    exportApp->add_flag("--readings", readings, "with --csv: the readings, one row a reading")->excludes(jsonFlag);
    addMethodOptions(exportApp, exportOptions);
    htmlApp = top.add_subcommand("html", "a self-contained HTML report with charts");
    positional(htmlApp, c);
    addMethodOptions(htmlApp, htmlOptions);
    pdfApp = top.add_subcommand("pdf", "the HTML report printed to PDF (-o FILE) by a headless Chromium");
    positional(pdfApp, c);
    addMethodOptions(pdfApp, pdfOptions);
  }
  bool parsed() const { return exportApp->parsed() || htmlApp->parsed() || pdfApp->parsed(); }
  // What the parser cannot say itself; empty when the line is whole.
  std::string incomplete() const {
    if (exportApp->parsed() && csv == json) return "export needs --csv or --json";
    if (readings && !csv) return "--readings needs --csv";
    if (pdfApp->parsed() && output.empty()) return "pdf needs -o FILE";
    return "";
  }
  int run(const Common& c, std::ostream& out) const {
    const MethodExport& m = methodExport(c.program);
    ReportOptionValues options;
    try {
      options = optionValues(m, htmlApp->parsed() ? htmlOptions : pdfApp->parsed() ? pdfOptions : exportOptions);
    } catch (const ReportError& e) {
      throw Refusal(e.what());
    }
    const DataDirectory dir(dataDirectoryOf(c));
    const GageEntry g = findGage(dir, m.files, c.gage);
    const StudyFile s = readStudy(dir, m.files, g.record, studyNumberOf(study));
    const StudyReport report = exportStudy(m, s, g, options);
    if (pdfApp->parsed()) {
      printToPdf(htmlReport(report), output);
      return 0;
    }
    writeOut(htmlApp->parsed() ? htmlReport(report)
             : csv             ? (readings ? csvReadings(report) : csvReport(report))
                               : jsonReport(report),
             output, out);
    return 0;
  }
};

// import PROGRAM GAGE FILE [--new-gage NAME TYPE] [template texts] [--master VALUE]
struct ImportCommand {
  CLI::App* app = nullptr;
  std::string file;
  StudyImportOptions options;
  std::vector<std::string> newGage;
  // The options of one program or a few, as given.
  std::map<std::string, CLI::Option*> ownOptions;
  std::map<std::string, std::string> ownValues;

  void add(CLI::App& top, Common& c) {
    app = top.add_subcommand("import", "a new study of a gage from a CSV file of its readings");
    std::string columns;
    for (const MethodExport& m : methodExports())
      if (m.side.import.take) columns += (columns.empty() ? "" : "; ") + m.code + ": " + m.side.import.columns;
    app->add_option("PROGRAM", c.program, programCodes())->required();
    app->add_option("GAGE", c.gage, "gage number as on the screens")->required();
    app->add_option("FILE", file, "the CSV file, - for standard input; its columns, " + columns)->required();
    app->add_option("--new-gage", newGage, "create the gage first, with this name and type")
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
        {"--performed-by", workbench::StudyText::PerformedBy},
        {"--comment", workbench::StudyText::Comment},
    };
    for (const auto& [name, text] : templateOptions) textOption(name, text, name == std::string_view("--date")
                                                                              ? "study template text: the study date "
                                                                                "(today's, MM-DD-YYYY, when not given)"
                                                                              : "study template text");
    // The template texts of a method's own, and what --master is to each.
    // Two methods may name the same option for a text each keeps in a
    // field of its own: the value is kept by the option's name and goes to
    // the field of the program imported into (run).
    std::map<std::string, std::string> masterHelp, ownHelp;
    for (const MethodExport& m : methodExports()) {
      for (const ImportTextOption& o : m.side.import.textOptions)
        ownHelp[o.name] += (ownHelp[o.name].empty() ? "" : "; ") + m.code + ": " + o.help;
      if (!m.side.import.masterHelp.empty()) masterHelp["--master"] += (masterHelp["--master"].empty() ? "" : "; ") +
                                                                        m.code + ": " + m.side.import.masterHelp;
    }
    for (const auto& [name, help] : ownHelp)
      ownOptions[name] = app->add_option_function<std::string>(
          name, [this, name = name](const std::string& v) { ownValues[name] = v; }, help);
    if (masterHelp.count("--master"))
      ownOptions["--master"] = app->add_option_function<std::string>(
          "--master", [this](const std::string& v) { options.master = v; }, masterHelp["--master"]);
  }
  CLI::Option* textOption(const std::string& name, workbench::StudyText text, const std::string& help) {
    return app->add_option_function<std::string>(
        name, [this, text](const std::string& v) { options.texts[text] = v; }, help);
  }
  // Refuses an option of another program's own.
  void checkOwnOptions(const MethodExport& m) const {
    for (const auto& entry : ownOptions) {
      // A copy, not the structured binding: clang 14 captures no binding in a lambda.
      const auto& name = entry.first;
      if (entry.second->count() == 0) continue;
      const auto& own = m.side.import.textOptions;
      const bool taken = name == "--master" ? !m.side.import.masterHelp.empty()
                                            : std::any_of(own.begin(), own.end(),
                                                          [&](const ImportTextOption& o) { return o.name == name; });
      if (!taken) throw Refusal(m.code + " takes no " + name);
    }
  }
  int run(const Common& c, std::istream& in, std::ostream& out, std::ostream& err) {
    const MethodExport& method = methodExport(c.program);
    checkOwnOptions(method);
    for (const ImportTextOption& o : method.side.import.textOptions)
      if (const auto given = ownValues.find(o.name); given != ownValues.end()) options.texts[o.text] = given->second;
    const fs::path dataDirectory = dataDirectoryOf(c);
    if (newGage.size() == 2) options.newGage = NewGage{newGage[0], newGage[1]};
    std::string csvText;
    if (file == "-") {
      csvText.assign(std::istreambuf_iterator<char>(in), {});
    } else {
      csvText = readReadingsFile(file);
    }
    const ImportedStudy imported =
        importStudy(dataDirectory, c.program, c.gage, csvText, file == "-" ? "standard input" : file, options);
    for (const std::string& note : imported.notes) err << "msr-report: note: " << utf8Message(note) << "\n";
    out << imported.study << "\n";
    return 0;
  }
};

}  // namespace

int runReportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, std::istream& in) {
  CLI::App app{"msr-report: study reports of the MSR suite as CSV, JSON or HTML", "msr-report"};
  app.set_version_flag("--version", std::string("msr-report ") + MSR_VERSION);
  Common common;
  app.add_option("--data", common.data, "data directory (default: the DataPath of CAL.PTH here)");
  app.require_subcommand(1);
  ListCommand list;
  ExportCommand exporting;
  ImportCommand importing;
  OverviewCommandLine lab;
  list.add(app, common);
  exporting.add(app, common);
  importing.add(app, common);
  lab.add(app);

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help and --version end well
    err << "msr-report: " << utf8Message(e.what()) << "\nRun with --help for more information.\n";
    return 2;
  }
  if (const std::string missing = exporting.incomplete(); !missing.empty()) {
    err << "msr-report: " << missing << "\n";
    return 2;
  }

  try {
    if (importing.app->parsed()) return importing.run(common, in, out, err);
    if (list.app->parsed()) return list.run(common, out, err);
    if (lab.parsed()) return lab.run(dataDirectoryOf(common), out, err);
    return exporting.run(common, out);
  } catch (const Refusal& e) {
    err << "msr-report: " << utf8Message(e.message()) << "\n";
    return 2;
  } catch (const ReportError& e) {
    err << "msr-report: " << utf8Message(e.message()) << "\n";
  } catch (const console::DeviceFault& e) {
    err << "msr-report: " << utf8Message(e.what()) << "\n";
  }
  return 1;
}

}  // namespace reports
