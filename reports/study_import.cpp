#include "reports/study_import.h"

#include <algorithm>
#include <memory>

#include "accuracy/accuracy_program.h"
#include "type1/type1_computation.h"
#include "type1/type1_program.h"
#include "console/platform.h"
#include "console/virtual_console.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "reports/method_export.h"
#include "reports/readings_file.h"
#include "reports/report_error.h"
#include "reports/study_library.h"
#include "shortmethod/short_method_program.h"
#include "workbench/error_trap.h"
#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/numbers.h"
#include "workbench/save_lock.h"
#include "workbench/record_fields.h"
#include "workbench/study_files.h"

namespace reports {

namespace fs = std::filesystem;
using workbench::StudyText;

namespace {

std::string countText(int n) { return std::to_string(n); }

// ---------------------------------------------------------------------------
// Each program's readings

using CountTexts = std::map<StudyText, std::string>;

struct MethodImport {
  std::string code;
  const workbench::StudyProgramDescription& (*program)();
  std::unique_ptr<workbench::StudyMethod> (*method)();
  // Checks the readings and puts them into the method's measurement table;
  // `counts` receives the count texts they make.
  void (*take)(const ReadingsFile& file, const StudyImportOptions& options, workbench::StudyMethod& method,
               CountTexts& counts, std::vector<std::string>& notes);
  // Why the gage retrieved into the method cannot take readings from a
  // file; empty when it can. None: every gage can.
  std::string (*gageRefusal)(const workbench::StudyMethod& method) = nullptr;
};

void takeLong(const ReadingsFile& file, const StudyImportOptions&, workbench::StudyMethod& method, CountTexts& counts,
              std::vector<std::string>& notes) {
  file.requireColumns({"part", "operator", "trial", "reading"});
  const Cells c = cellsOf(file, "MSR-AVR",
                          {{"part", "parts", 1, longmethod::kMaxParts},
                           {"operator", "operators", 2, longmethod::kMaxOperators, true},
                           {"trial", "trials", 2, longmethod::kMaxTrials}},
                          true);
  auto& grid = static_cast<longmethod::LongMethod&>(method).grid;
  for (const Cell& cell : c.cells) grid.cell(cell.key[0], cell.key[1], cell.key[2]) = cell.text;
  counts = {{StudyText::Parts, countText(c.counts[0])},
            {StudyText::Operators, countText(c.counts[1])},
            {StudyText::Trials, countText(c.counts[2])}};
  notes = c.notes;
}

void takeShort(const ReadingsFile& file, const StudyImportOptions&, workbench::StudyMethod& method, CountTexts& counts,
               std::vector<std::string>& notes) {
  file.requireColumns({"part", "operator", "reading"}, {}, {{"trial", "1"}});
  const Cells c = cellsOf(file, "MSR-RNG",
                          {{"part", "parts", 1, shortmethod::kMaxParts},
                           {"operator", "operators", 2, shortmethod::kMaxOperators, true}},
                          false);
  auto& grid = static_cast<shortmethod::ShortMethod&>(method).grid;
  for (const Cell& cell : c.cells) grid.cell(cell.key[0], cell.key[1]) = cell.text;
  counts = {{StudyText::Parts, countText(c.counts[0])}, {StudyText::Operators, countText(c.counts[1])}};
  notes = c.notes;
}

void takeLinearity(const ReadingsFile& file, const StudyImportOptions&, workbench::StudyMethod& method,
                   CountTexts& counts, std::vector<std::string>& notes) {
  file.requireColumns({"part", "master", "trial", "reading"}, {}, {{"operator", ""}});
  const Cells c = cellsOf(file, "MSR-SLP",
                          {{"part", "parts", 1, linearity::kMaxParts}, {"trial", "trials", 1, linearity::kMaxTrials}},
                          false);
  auto& grid = static_cast<linearity::LinearityMethod&>(method).grid;
  for (const Cell& cell : c.cells) grid.cell(cell.key[1], cell.key[0]) = cell.text;
  // The master measurement of a part, the same on each of its rows.
  const int master = file.column("master");
  std::map<int, std::pair<std::string, int>> masters;  // part: text, line
  for (std::size_t i = 0; i < file.rows().size(); ++i) {
    const CsvRow& row = file.rows()[i];
    const int part = c.cells[i].key[0];
    const std::string text = readingText(file, row, master, false);
    const auto [it, fresh] = masters.emplace(part, std::make_pair(text, row.line));
    if (!fresh && it->second.first != text)
      file.fail(row, master,
                "part " + std::to_string(part) + " has the master " + it->second.first + " on line " +
                    std::to_string(it->second.second));
    grid.cell(linearity::kMasterRow, part) = text;
  }
  counts = {{StudyText::Parts, countText(c.counts[0])}, {StudyText::Trials, countText(c.counts[1])}};
  notes = c.notes;
}

// --master as a reading: at most 8 digits, sign and decimal point.
std::optional<std::string> masterOption(const StudyImportOptions& options) {
  if (!options.master) return std::nullopt;
  std::string master = workbench::trimTrailingBlanks(*options.master);
  if (master.size() > 8 || master.find_first_not_of("0123456789-+.") != std::string::npos)
    throw ReportError("--master \"" + master + "\" is not a reading of at most 8 digits, sign and decimal point");
  return master;
}

void takeAccuracy(const ReadingsFile& file, const StudyImportOptions& options, workbench::StudyMethod& method,
                  CountTexts& counts, std::vector<std::string>& notes) {
  file.requireColumns({"reading"}, {"trial", "master"}, {{"part", ""}, {"operator", ""}});
  const int n = static_cast<int>(file.rows().size());
  if (n < 1 || n > accuracy::kMaxMeasurements)
    file.fail("MSR-BIA takes 1 to " + std::to_string(accuracy::kMaxMeasurements) +
              " repeated measurements; the file has " + std::to_string(n));
  // The measurements in the order of the rows, or numbered by trial as the
  // readings export writes them.
  std::vector<std::string> texts;
  if (file.column("trial") >= 0) {
    const Cells c = cellsOf(file, "MSR-BIA", {{"trial", "repeated measurements", 1, accuracy::kMaxMeasurements}}, false);
    texts.resize(static_cast<std::size_t>(n));
    for (const Cell& cell : c.cells) texts[static_cast<std::size_t>(cell.key[0] - 1)] = cell.text;
    notes = c.notes;
  } else {
    int empty = 0;
    for (const CsvRow& row : file.rows()) {
      texts.push_back(readingText(file, row, file.column("reading"), false));
      if (texts.back().empty()) ++empty;
    }
    if (empty > 0) notes.push_back(emptyReadingsNote(empty));
  }
  // The master: the option, or the column with the same text on each row.
  std::optional<std::string> master = masterOption(options);
  if (const int column = file.column("master"); column >= 0)
    for (const CsvRow& row : file.rows()) {
      const std::string text = readingText(file, row, column, false);
      if (!master) master = text;
      if (text != *master)
        file.fail(row, column, "the master " + text + " is not the study's master " + *master);
    }
  if (!master) throw ReportError("MSR-BIA needs the master measurement: --master VALUE, or a column master");
  auto& study = static_cast<accuracy::AccuracyMethod&>(method).study;
  for (int i = 1; i <= n; ++i) study.text(i) = texts[static_cast<std::size_t>(i - 1)];
  study.text(accuracy::kMasterText) = *master;
  counts = {{StudyText::RepeatedMeasurements, countText(n)}};
}

// MSR-CGK: 10 to 50 readings of the master part in the order of the rows;
// the master's reference value is --master. K and the study variation are
// the template's (20 % and 6 sd unless given).
void takeType1(const ReadingsFile& file, const StudyImportOptions& options, workbench::StudyMethod& method,
               CountTexts& counts, std::vector<std::string>& notes) {
  file.requireColumns({"reading"}, {}, {{"part", ""}, {"operator", ""}, {"master", ""}});
  const int n = static_cast<int>(file.rows().size());
  constexpr int kFewest = 10;
  if (n < kFewest || n > capability::kMaxReadings)
    file.fail("MSR-CGK takes " + std::to_string(kFewest) + " to " + std::to_string(capability::kMaxReadings) +
              " readings; the file has " + std::to_string(n));
  const std::optional<std::string> reference = masterOption(options);
  if (!reference) throw ReportError("MSR-CGK needs the master's reference value: --master VALUE");
  auto& readings = static_cast<capability::Type1Method&>(method).readings;
  int empty = 0;
  for (int i = 1; i <= n; ++i) {
    readings.text(i) = readingText(file, file.rows()[static_cast<std::size_t>(i - 1)], file.column("reading"), false);
    if (readings.text(i).empty()) ++empty;
  }
  if (empty > 0) notes.push_back(emptyReadingsNote(empty));
  // K and the study variation as the study template takes them, checked
  // before anything is written.
  if (const auto k = options.texts.find(capability::kTolerancePercent); k != options.texts.end()) {
    const double v = workbench::valueOf(k->second);
    if (!(v >= 1.0 && v <= 50.0)) throw ReportError("--k-percent \"" + k->second + "\" is not within 1 to 50");
  }
  if (const auto l = options.texts.find(capability::kStudyVariation); l != options.texts.end())
    if (!capability::studyVariationTaken(l->second))
      throw ReportError("--study-variation \"" + l->second + "\" is not 4, 5.15 or 6");
  counts = {{capability::kPlannedReadings, countText(n)}, {capability::kReferenceValue, *reference}};
  for (const auto& [text, standard] : {std::pair{capability::kTolerancePercent, "20"}, {capability::kStudyVariation, "6"}})
    if (options.texts.count(text) == 0) counts[text] = standard;
}

std::string accuracyGageRefusal(const workbench::StudyMethod& method) {
  const auto& m = static_cast<const accuracy::AccuracyMethod&>(method);
  return accuracy::dataSourceOf(m) == accuracy::DataSource::LongMethodData
             ? "takes its readings from a long method study, not from a file"
             : "";
}

template <class M>
std::unique_ptr<workbench::StudyMethod> make() {
  return std::make_unique<M>();
}

// The programs a study can be imported into: its code, program description
// and method, and a take that reads the columns into its measurements.
const std::vector<MethodImport>& methodImports() {
  static const std::vector<MethodImport> methods = {
      {"AVR", longmethod::longMethodProgram, make<longmethod::LongMethod>, takeLong},
      {"RNG", shortmethod::shortMethodProgram, make<shortmethod::ShortMethod>, takeShort},
      {"BIA", accuracy::accuracyProgram, make<accuracy::AccuracyMethod>, takeAccuracy, accuracyGageRefusal},
      {"SLP", linearity::linearityProgram, make<linearity::LinearityMethod>, takeLinearity},
      {"CGK", capability::type1Program, make<capability::Type1Method>, takeType1},
  };
  return methods;
}

// The import of a program the export knows (the two list the same codes).
const MethodImport& methodImport(const MethodExport& program) {
  const std::vector<MethodImport>& methods = methodImports();
  const auto m = std::find_if(methods.begin(), methods.end(), [&](const MethodImport& i) { return i.code == program.code; });
  if (m == methods.end()) throw ReportError(program.code + " takes no import");
  return *m;
}

// The template texts as the study detail screen stores them: upper-case,
// printable, no wider than the field.
std::map<StudyText, std::string> templateTexts(const workbench::StudyProgramDescription& program,
                                               const StudyImportOptions& options) {
  std::map<StudyText, std::string> texts;
  for (const auto& [text, given] : options.texts) {
    const auto& fields = program.studyTemplate.fields;
    const StudyText wanted = text;  // a structured binding is not captured by clang 14
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.text == wanted; });
    if (field == fields.end())
      throw ReportError(program.programName + "'s study template has no field for the option giving \"" + given + "\"");
    const std::string label = workbench::trimTrailingBlanks(field->label.substr(0, field->label.find(':')));
    if (std::any_of(given.begin(), given.end(), [](char c) { return c < 32 || c > 126; }))
      throw ReportError(label + ": only printable characters");
    if (static_cast<int>(given.size()) > field->editWidth)
      throw ReportError(label + ": \"" + given + "\" is longer than its " + std::to_string(field->editWidth) +
                        " characters");
    texts[text] = upperCase(given);
  }
  return texts;
}

// The gage detail's fields: number and name of 15 characters, type of 20.
void checkGageTexts(const std::string& number, const std::string& name, const std::string& type) {
  const std::pair<const std::string*, std::pair<const char*, std::size_t>> fields[] = {
      {&number, {"gage number", 15}}, {&name, {"gage name", 15}}, {&type, {"gage type", 20}}};
  for (const auto& [text, what] : fields) {
    if (text->size() > what.second)
      throw ReportError(std::string(what.first) + " \"" + *text + "\" is longer than its " +
                        std::to_string(what.second) + " characters");
    if (std::any_of(text->begin(), text->end(), [](char c) { return c < 32 || c > 126; }))
      throw ReportError(std::string(what.first) + ": only printable characters");
  }
  if (number.find_first_not_of(' ') == std::string::npos) throw ReportError("the gage number is empty");
}

// What a save cut short had got to: the gage's record (a new gage's as
// chosen) and the studies its directory listed before the save.
struct SavedStudy {
  int gageRecord = 0;
  bool newGage = false;
  bool writing = false;  // the study's files are being written
  std::size_t studiesBefore = 0;
};

// The studies of the gage's directory chain as the programs and `list` read
// them: none for a new gage whose library record is not in use.
std::vector<int> listedStudies(workbench::StudySession& session, const SavedStudy& saving) {
  if (saving.newGage && !workbench::gageInUse(session, saving.gageRecord)) return {};
  return workbench::studyChain(workbench::readDirectoryEntries(session), workbench::kMaxStudyNumber);
}

// The study the save added to the directory, read back after a failure; 0
// when the directory lists none more than before (or cannot be read back).
int addedStudy(workbench::StudySession& session, const SavedStudy& saving) {
  if (!saving.writing) return 0;
  try {
    const std::vector<int> chain = listedStudies(session, saving);
    return chain.size() > saving.studiesBefore ? chain.back() : 0;
  } catch (const workbench::FileStepFault&) {
    return 0;
  }
}

// The import's account of a save that stopped at a failed file step: what
// failed, and what the directory holds now. What a save cut short left that
// nothing leads to is removed.
std::string saveStoppedMessage(workbench::StudySession& session, const SavedStudy& saving,
                               const workbench::FileStepFault& f) {
  if (f.location() == workbench::location::kSaveLockBusy)
    return "the data directory is in use by another program (its " + std::string(workbench::kSaveLockFile) +
           " is held): nothing was saved; try again when it is done";
  const workbench::Workspace& w = session.workspace;
  const std::string why = workbench::faultWords(f.code()) + (f.file().empty() ? "" : " (" + f.file() + ")");
  if (const int study = addedStudy(session, saving); study > 0)
    return "study " + std::to_string(study) + " of gage " + fileText(w.gageNumber) +
           " is saved with its readings, but the save stopped after it: " + why;
  if (saving.newGage && saving.gageRecord > 0) workbench::discardNewGageFiles(session, saving.gageRecord);
  return "nothing was saved: " + why;
}

}  // namespace

ImportedStudy importStudy(const fs::path& dataDirectory, std::string_view program, std::string_view gage,
                          std::string_view csv, const std::string& source, const StudyImportOptions& options,
                          console::FaultPlan* faults) {
  const MethodExport& files = methodExport(program);
  const MethodImport& m = methodImport(files);
  const workbench::StudyProgramDescription& description = m.program();
  const DataDirectory directory(dataDirectory);

  // Everything is checked before the first write.
  const CsvTable table = readCsv(csv, source);
  const ReadingsFile file(table, source);
  std::unique_ptr<workbench::StudyMethod> method = m.method();
  CountTexts counts;
  ImportedStudy result;
  m.take(file, options, *method, counts, result.notes);
  const std::map<StudyText, std::string> texts = templateTexts(description, options);
  if (options.newGage) checkGageTexts(std::string(gage), options.newGage->name, options.newGage->type);

  // The file steps show nothing and ask for no key: a failure comes back
  // as a FileStepFault and is told in the import's own words.
  console::VirtualConsole con;
  // The data directory is the host path as given, never read as a DOS name.
  console::FileSystem host(dataDirectory, dataDirectory, faults);
  console::Printer printer(dataDirectory / "LPT1");  // never opened: nothing is printed
  console::RecordingStarter starter;
  console::Platform platform{con, host, printer, starter};
  workbench::StudySession session(platform, description, *method);
  session.screenPrompts = false;
  session.config.dataPath = "\\";
  workbench::Workspace& w = session.workspace;

  SavedStudy saving{0, options.newGage.has_value()};
  try {
    const workbench::SaveLock lock(session);
    if (options.newGage) {
      for (const GageEntry& g : gagesOf(directory, files.files))
        if (sameGageNumber(g.gage.number, gage))
          throw ReportError("gage " + fileText(g.gage.number) + " is in the " + description.libraryName +
                            " library already (record " + std::to_string(g.record) + ")");
      w.gageStatus = workbench::kGageNew;
      // Without the blanks around it: the number the lookup finds it by.
      w.gageNumber = upperCase(trimmedField(gage));
      w.gageName = upperCase(options.newGage->name);
      w.gageType = upperCase(options.newGage->type);
      saving.gageRecord = workbench::takeNewGageRecord(session);
      if (saving.gageRecord == 0) throw ReportError(description.libraryName + " is full: no more gages can be added");
      // The first study of a new gage, as F5 of the gage detail starts it;
      // the template below is then that study's, as when typed on the study
      // detail.
      workbench::clearStudyPart(session);
      workbench::firstStudyDefaults(session);
    } else {
      const GageEntry g = findGage(directory, files.files, gage, ": --new-gage NAME TYPE creates it");
      workbench::retrieveGage(session, g.record, false);
      if (const std::string why = m.gageRefusal ? m.gageRefusal(*method) : ""; !why.empty())
        throw ReportError("gage " + fileText(g.gage.number) + " " + why);
      workbench::clearStudyPart(session);
      saving.gageRecord = g.record;
    }
    const workbench::GageRecord gageRecord = workbench::gageRecordInMemory(session);
    for (const auto& [text, value] : texts) w.text(text) = value;
    if (texts.count(StudyText::Date) == 0) w.studyDate = console::hostToday();
    for (const auto& [text, value] : counts) w.text(text) = value;
    if (!workbench::countsInRange(session)) throw ReportError("the counts of the readings are out of range");
    if (!method->studyTextsValid(session))
      throw ReportError("the study template's texts are not taken by " + description.programName);
    saving.studiesBefore = listedStudies(session, saving).size();
    saving.writing = true;
    // The study file whole with its readings before the directory names it,
    // and a new gage's library record last: cut short anywhere, nothing the
    // programs or `list` show is left half made.
    switch (workbench::writeStudy(session, workbench::StudyWrite::WithMeasurements)) {
      case workbench::StudySaveOutcome::DirectoryFull:
        throw ReportError("no more studies can be added to the directory of gage " + fileText(w.gageNumber));
      case workbench::StudySaveOutcome::GageChanged:
        throw ReportError("gage " + fileText(w.gageNumber) + " was changed by another program while it was read");
      case workbench::StudySaveOutcome::Saved: break;
    }
    if (options.newGage) workbench::writeNewGageRecord(session, gageRecord, workbench::location::kLibraryWriteGage);
  } catch (const workbench::FileStepFault& f) {
    throw ReportError(saveStoppedMessage(session, saving, f));
  } catch (const ReportError&) {
    if (saving.newGage && saving.gageRecord > 0) workbench::discardNewGageFiles(session, saving.gageRecord);
    throw;
  }
  result.gageRecord = w.gageRecordNumber;
  result.study = w.studyNumber;
  return result;
}

}  // namespace reports
