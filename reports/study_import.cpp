#include "reports/study_import.h"

#include <algorithm>
#include <memory>

#include "console/platform.h"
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

// The console of a save run without a terminal: a save that needs the
// operator (a device prompt of the ErrorTrap, a notice) ends the run with
// what it shows instead of waiting for a key.
class BatchConsole : public console::Console {
 public:
  bool keyWaiting() override { return false; }
  console::KeyValue readKey() override {
    present();
    std::string shown;
    for (const std::string& m : messages_) shown += (shown.empty() ? "" : "; ") + m;
    for (int r = 1; shown.empty() && r < console::kRows; ++r) shown = trimmedField(screen_.rowText(r));
    throw ReportError("the save stopped: " + (shown.empty() ? std::string("the program asked for a key") : shown));
  }
  // Keeps each message row 25 shows (a wait for the save lock, the device
  // message), without the keys of the device prompt.
  void present() override {
    std::string row = workbench::trimTrailingBlanks(screen_.rowText(console::kRows));
    const std::string prompt = workbench::ErrorTrap::kDevicePromptSuffix;
    if (row.size() >= prompt.size() && row.compare(row.size() - prompt.size(), prompt.size(), prompt) == 0)
      row = workbench::trimTrailingBlanks(row.substr(0, row.size() - prompt.size()));
    while (!row.empty() && row.back() == ',') row.pop_back();
    if (!row.empty() && (messages_.empty() || messages_.back() != row)) messages_.push_back(trimmedField(row));
  }
  std::string today() override { return console::hostToday(); }
  void shutdown() override {}

 private:
  std::vector<std::string> messages_;
};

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

}  // namespace

ImportedStudy importStudy(const fs::path& dataDirectory, std::string_view program, std::string_view gage,
                          std::string_view csv, const std::string& source, const StudyImportOptions& options) {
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

  BatchConsole con;
  console::FileSystem host(dataDirectory);
  console::Printer printer(dataDirectory / "LPT1");  // never opened: nothing is printed
  console::RecordingStarter starter;
  console::Platform platform{con, host, printer, starter};
  workbench::StudySession session(platform, description, *method);
  session.config.dataPath = fs::absolute(dataDirectory).string();
  workbench::Workspace& w = session.workspace;

  const workbench::SaveLock lock(session);
  if (options.newGage) {
    for (const GageEntry& g : gagesOf(directory, files.files))
      if (sameGageNumber(g.gage.number, gage))
        throw ReportError("gage " + fileText(g.gage.number) + " is in the " + description.libraryName +
                          " library already (record " + std::to_string(g.record) + ")");
    if (workbench::firstFreeRecord(workbench::readLibrary(session, workbench::location::kLibraryReadFree)) > workbench::kMaxGages)
      throw ReportError(description.libraryName + " is full: no more gages can be added");
    w.gageStatus = workbench::kGageNew;
    // Without the blanks around it: the number the lookup finds it by.
    w.gageNumber = upperCase(trimmedField(gage));
    w.gageName = upperCase(options.newGage->name);
    w.gageType = upperCase(options.newGage->type);
    // The gage with its first study, as F5 of the gage detail saves it; the
    // template below is then that study's, as when typed on the study detail.
    workbench::gageSave(session);
  } else {
    const GageEntry g = findGage(directory, files.files, gage, ": --new-gage NAME TYPE creates it");
    workbench::retrieveGage(session, g.record, false);
    if (const std::string why = m.gageRefusal ? m.gageRefusal(*method) : std::string(); !why.empty())
      throw ReportError("gage " + fileText(g.gage.number) + " " + why);
    workbench::clearStudyPart(session);
  }
  for (const auto& [text, value] : texts) w.text(text) = value;
  if (texts.count(StudyText::Date) == 0) w.studyDate = con.today();
  for (const auto& [text, value] : counts) w.text(text) = value;
  if (!workbench::countsInRange(session)) throw ReportError("the counts of the readings are out of range");
  if (!method->studyTextsValid(session))
    throw ReportError("the study template's texts are not taken by " + description.programName);
  if (workbench::writeStudy(session) == workbench::StudySaveOutcome::DirectoryFull)
    throw ReportError("no more studies can be added to the directory of gage " + fileText(w.gageNumber));
  // The study is in the directory now; measurements that fail to be
  // written leave it without them, as a save cut short on the data entry
  // screen does, and the message says so.
  try {
    workbench::saveStudyData(session);
  } catch (const ReportError& e) {
    throw ReportError("study " + std::to_string(w.studyNumber) + " of gage " + fileText(w.gageNumber) +
                      " is saved without its readings: " + e.what());
  }
  result.gageRecord = w.gageRecordNumber;
  result.study = w.studyNumber;
  return result;
}

}  // namespace reports
