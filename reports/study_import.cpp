#include "reports/study_import.h"

#include <algorithm>
#include <memory>

#include "console/platform.h"
#include "console/virtual_console.h"
#include "methodkit/readings_file.h"
#include "reports/method_export.h"
#include "reports/report_error.h"
#include "reports/study_library.h"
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
  const ImportSide& m = files.side.import;
  if (!m.take) throw ReportError(files.code + " takes no import");
  const workbench::StudyProgramDescription& description = *files.description;
  const DataDirectory directory(dataDirectory);

  // Everything is checked before the first write.
  const CsvTable table = readCsv(csv, source);
  const ReadingsFile file(table, source);
  std::unique_ptr<workbench::StudyMethod> method = files.makeMethod();
  ImportedStudy result;
  const ImportedReadings taken = m.take(file, {options.texts, options.master}, *method);
  const std::map<StudyText, std::string>& counts = taken.texts;
  result.notes = taken.notes;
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
      if (const std::string why = m.gageRefusal ? m.gageRefusal(*method) : std::string(); !why.empty())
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
