#include "outside/stand_ins.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/device_fault.h"
#include "console/keys.h"
#include "outside/certlog_library.h"
#include "outside/ledgpost_log.h"
#include "workbench/configuration.h"
#include "workbench/field_editor.h"
#include "workbench/hand_off.h"
#include "workbench/save_lock.h"
#include "workbench/screen_colours.h"
#include "workbench/suite_programs.h"

namespace outside {

namespace {


std::string mainMenuName() {
  return std::string(workbench::mainMenuProgram().name);
}

void plainScreen(console::Screen& s) {
  workbench::screenColoursFor("").plain(s);
  s.clear();
}

// A one-line message on row 25, wiping out the one before.
void message(console::Screen& s, std::string_view text) {
  std::string line(text);
  line.resize(79, ' ');
  s.printAt(25, 1, line);
}

// Replaces this program with the named one; when that cannot be done, says
// so on row 25 and returns.
void start(console::Platform& p, const std::string& name, const std::vector<std::string>& args = {}) {
  p.files.closeAll();
  const int code = p.starter.start(name, args);
  message(p.console.screen(), name + " could not be started (error " + std::to_string(code) + ").");
}

// Waits for Esc and starts MSR-HUB, as often as the start fails.
[[noreturn]] void backToMainMenuOnEsc(console::Platform& p) {
  for (;;) {
    if (console::isEsc(workbench::getKey(p.console))) start(p, mainMenuName());
  }
}

}  // namespace

namespace {

constexpr int kListTop = 11;
constexpr int kListRows = 13;

// The data directory from CAL.PTH and its gages, a page of them at a time.
void showLibrary(console::Platform& p, const std::string& dataPath, std::size_t& first) {
  auto& s = p.console.screen();
  for (int row = 9; row <= 24; ++row) s.printAt(row, 1, std::string(80, ' '));
  std::vector<ListedGage> gages;
  try {
    gages = listGages(p.files, dataPath);
  } catch (const console::DeviceFault& f) {
    s.printAt(9, 1, "The gage library could not be read (error " + std::to_string(f.code()) + ").");
    return;
  }
  // The last page is always full.
  if (first + kListRows > gages.size()) first = gages.size() > kListRows ? gages.size() - kListRows : 0;
  s.printAt(9, 1, "Data path: " + dataPath + "   Gages: " + std::to_string(gages.size()));
  s.printAt(10, 1, "Gage   Record" + std::string(36, ' ') + "Files");
  for (std::size_t i = first; i < gages.size() && i < first + kListRows; ++i)
    s.printAt(kListTop + static_cast<int>(i - first), 1, listLine(gages[i]));
  if (gages.size() > kListRows) s.printAt(24, 1, "<PgDn>/<PgUp> More gages");
}

// A change of the library, made while holding the data directory's lock as
// every program that writes there does (a transfer of RELOCATR reads the
// library again under it). A lock that stays held is said on row 25 and
// nothing is written. The change returns its message for row 25.
template <class Change>
void writeUnderLock(console::Platform& p, const std::string& dataPath, const std::string& done, Change&& change) {
  auto& s = p.console.screen();
  const std::string lock = workbench::dataFileName(dataPath, workbench::kSaveLockFile);
  try {
    if (!workbench::waitForDataLock(p.console, [&] { return p.files.tryLock(lock); }, workbench::kSaveLockPatience)) {
      message(s, "The gage could not be " + done + ": data in use by another program.");
      return;
    }
    const std::string text = change();
    p.files.unlock();
    message(s, text);
  } catch (const console::DeviceFault& f) {
    p.files.unlock();
    message(s, "The gage could not be " + done + " (error " + std::to_string(f.code()) + ").");
  }
}

}  // namespace

int runCertlog(console::Platform& p) {
  auto& s = p.console.screen();
  plainScreen(s);
  s.printAt(1, 1, "CERTLOG - calibration");
  s.printAt(2, 1, "Stand-in for the calibration program; not part of this suite.");
  s.printAt(4, 1, "<R>    Relocate gage files (RELOCATR)");
  s.printAt(5, 1, "<A>    Add a sample gage with G-, GSP- and LDGP- files");
  s.printAt(6, 1, "<G>    Add a sample gage with a G- file only");
  s.printAt(7, 1, "<D>    Delete the last gage (record marked D, its files removed)");
  s.printAt(8, 1, "<Esc>  Back to the main menu (MSR-HUB)");
  workbench::SuiteConfiguration config;
  const bool havePath = workbench::readPathFile(p.files, config) && workbench::dataPathSet(config.dataPath);
  std::size_t first = 0;
  if (havePath)
    showLibrary(p, config.dataPath, first);
  else  // the suite's line without its "Any Key": R and Esc still work here
    s.printAt(9, 1, std::string(workbench::kNoDataDirectorySet));
  for (;;) {
    const console::KeyValue k = workbench::getKey(p.console);
    if (k == "R") start(p, std::string(workbench::relocationProgram().name));
    if (console::isEsc(k)) start(p, mainMenuName());
    if (!havePath) continue;
    if (k == "A" || k == "G") {
      writeUnderLock(p, config.dataPath, "added", [&] {
        const long g = addSampleGage(p.files, config.dataPath, p.console.today(), k == "A");
        first = static_cast<std::size_t>(g);  // the last page
        return "Gage " + std::to_string(g) + " added.";
      });
    }
    if (k == "D") {
      writeUnderLock(p, config.dataPath, "deleted", [&] {
        const long g = deleteLastGage(p.files, config.dataPath);
        return g == 0 ? std::string("No gage to delete.") : "Gage " + std::to_string(g) + " deleted.";
      });
    }
    const char code = console::extendedCode(k);
    if (code == console::key::kPgDn) first += kListRows;
    if (code == console::key::kPgUp) first = first > kListRows ? first - kListRows : 0;
    showLibrary(p, config.dataPath, first);
  }
}

int runOutersel(console::Platform& p) {
  plainScreen(p.console.screen());
  p.console.shutdown();
  return 0;
}

int runLedgpost(console::Platform& p) { return runLedgpostOver(p, workbench::suitePrograms()); }

int runLedgpostOver(console::Platform& p, std::span<const workbench::SuiteProgram> programs) {
  auto& s = p.console.screen();
  plainScreen(s);
  s.printAt(1, 1, "LEDGPOST - results received");
  s.printAt(2, 1, "Stand-in for the results program; not part of this suite.");

  std::optional<workbench::HandOffValues> received;
  std::string problem;
  try {
    received = workbench::decodeHandOff(p.files.readText(workbench::kHandOffFile));
    if (!received) problem = std::string(workbench::kHandOffFile) + " is incomplete or garbled.";
  } catch (const console::DeviceFault& f) {
    problem = f.code() == console::fault::kFileNotFound
                  ? std::string("No results were handed over: ") + workbench::kHandOffFile + " is missing."
                  : std::string(workbench::kHandOffFile) + " could not be read (error " +
                        std::to_string(f.code()) + ").";
  }
  if (!received) {
    s.printAt(4, 1, problem);
    message(s, "<Esc> Back to the main menu (MSR-HUB)");
    backToMainMenuOnEsc(p);
  }

  const workbench::HandOffValues& v = *received;
  struct Shown {
    const char* label;
    std::string value;
  };
  const Shown shown[] = {
      {" 1 Data path      : ", v.dataPath},
      {" 2 Report heading : ", v.reportHeading},
      {" 3 Display mode   : ", v.displayMode},
      {" 4 Hand-off line  : ", v.handOffLine},
      {" 5 Resume flag    : ", std::to_string(v.resumeFlag)},
      {" 6 Gage record    : ", std::to_string(v.gageRecordNumber)},
      {" 7 Study position : ", std::to_string(v.studyPosition)},
      {" 8 Result line 0  : ", v.resultLines[0]},
      {" 9 Result line 1  : ", v.resultLines[1]},
      {"10 Result line 2  : ", v.resultLines[2]},
      {"11 Result line 3  : ", v.resultLines[3]},
      {"12 Result line 4  : ", v.resultLines[4]},
      {"13 Study date     : ", v.studyDate},
  };
  int row = 4;
  for (const auto& line : shown) s.printAt(row++, 1, line.label + line.value);

  try {
    std::string log = p.files.exists(kLedgpostLog) ? p.files.readText(kLedgpostLog, console::kLargeTextLimit) : std::string();
    log += formatLogBlock(p.console.today(), v);
    p.files.writeText(kLedgpostLog, log);
    s.printAt(18, 1, std::string("Logged to ") + kLedgpostLog + ".");
  } catch (const console::DeviceFault& f) {
    s.printAt(18, 1, std::string(kLedgpostLog) + " could not be written (error " +
                         std::to_string(f.code()) + ").");
  }

  const std::string program = workbench::studyProgramForResumeFlag(v.resumeFlag, programs);
  if (program.empty()) {
    s.printAt(20, 1, "The resume flag " + std::to_string(v.resumeFlag) + " names no study program.");
    message(s, "<Esc> Back to the main menu (MSR-HUB)");
    backToMainMenuOnEsc(p);
  }
  s.printAt(20, 1, "Any key: back to " + program + ".");
  workbench::getKey(p.console);
  for (;;) {
    start(p, program, {workbench::kResumeArgument});
    s.printAt(21, 1, "<Esc> Back to the main menu (MSR-HUB), any other key: try again.");
    if (console::isEsc(workbench::getKey(p.console))) {
      start(p, mainMenuName());
      backToMainMenuOnEsc(p);
    }
  }
}

}  // namespace outside
