#pragma once
// One run of a study program on the virtual back end, as the program runs
// from start-up until it leaves, quits or hands over: a programs' directory
// with CAL.CNF, CAL.PTH and the data directory DATA, the key script, and a
// hook called whenever the program waits for a key (the moments at which
// the soak checks its invariants and the fault tests arm their faults).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "console/device_fault.h"
#include "console/files.h"
#include "console/platform.h"
#include "console/printer.h"
#include "console/program_start.h"
#include "console/virtual_console.h"
#include "data_directory_check.h"
#include "study_programs.h"
#include "workbench/error_trap.h"
#include "workbench/hand_off.h"
#include "workbench/save_lock.h"
#include "workbench/study_program.h"

namespace reliability {

// Runs body in a process of its own, which ends with body's result.
inline pid_t startProcess(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  return child;
}

inline bool endedWell(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SteppedConsole : public console::VirtualConsole {
 public:
  // Called each time the program asks for a key, before it gets one.
  std::function<void()> beforeRead;
  int keysRead() const { return reads_; }
  console::KeyValue readKey() override {
    if (beforeRead) beforeRead();
    ++reads_;
    return VirtualConsole::readKey();
  }

 private:
  int reads_ = 0;
};

enum class Ending { Left, Transferred, Quit, ScriptEnded };

// A programs' directory as the install lays it out, with an empty DATA.
inline void layOutProgramsDirectory(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "DATA");
  std::ofstream(dir / "CAL.CNF", std::ios::binary) << "\"QUALITY LAB\"\r\nRESULTS\r\nC\r\n";
  std::ofstream(dir / "CAL.PTH", std::ios::binary) << "\"DATA\"\r\n";
}

// Every file under the programs' directory, by its path from there.
inline std::map<std::string, std::string> allFiles(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dir))
    if (f.is_regular_file())
      files[std::filesystem::relative(f.path(), dir).generic_string()] = testsupport::fileBytes(f.path());
  return files;
}

// What the operator can reach of a study program's files: every file that
// is not the program's, byte for byte; its library; and for each gage in use
// the header of its directory and the entry and file of every study of its
// chain. A file or entry nothing leads to (what an interrupted save or a
// failed removal may leave) is not part of it.
inline std::map<std::string, std::string> visibleFiles(const std::map<std::string, std::string>& files,
                                                       const workbench::StudyProgramDescription& program) {
  namespace wb = workbench;
  const auto bytesOf = [&](const std::string& name) {
    const auto it = files.find("DATA/" + name);
    return it == files.end() ? std::string() : it->second;
  };
  std::map<std::string, std::string> visible;
  for (const auto& [name, bytes] : files)
    if (name.rfind("DATA/" + program.filePrefix, 0) != 0) visible[name] = bytes;
  const auto gages = testsupport::fileRecords(bytesOf(program.libraryName), wb::kGageRecordLength);
  for (std::size_t g = 0; g < gages.size(); ++g) {
    if (gages[g][0] != wb::kGageInUse) continue;
    const std::string stem = program.filePrefix + std::to_string(g + 1);
    const auto records = testsupport::fileRecords(bytesOf(stem + ".IDX"), wb::kIndexRecordLength);
    if (records.empty()) continue;
    wb::IndexEntries entries;
    for (std::size_t r = 1; r < records.size(); ++r) entries.push_back(wb::splitIndexEntry(records[r]));
    const std::vector<int> chain = wb::studyChain(entries, wb::kMaxStudyNumber);
    // The header as the programs read it: from the chain where it has one.
    visible[stem + ".IDX header"] =
        chain.empty() ? records[0]
                      : wb::composeIndexHeader({static_cast<int>(chain.size()), chain.back()});
    for (int study : chain) {
      std::string entry = records[static_cast<std::size_t>(study)];
      // The chain ends at its last study whether its next link reads 0 or
      // names a deleted entry (a deletion of the last study cut short after
      // marking it).
      if (study == chain.back()) entry.replace(6, 3, "0  ");
      visible[stem + ".IDX entry " + std::to_string(study)] = entry;
      visible[stem + "." + std::to_string(study)] = bytesOf(stem + "." + std::to_string(study));
    }
  }
  return visible;
}

class ProgramRig {
 public:
  ProgramRig(const StudyProgramUnderTest& under, std::filesystem::path dir)
      : dir_(std::move(dir)), description_(under.program()), method_(under.makeMethod()) {}

  // Runs the program once with the keys typed ahead.
  Ending run(const std::string& script, std::optional<workbench::HandOffValues> resume = std::nullopt) {
    con.type(script);
    workbench::StudySession s(platform, description_, *method_);
    if (resume) s.handOff = *resume;
    if (saveLockPatience) s.saveLockPatience = *saveLockPatience;
    session = &s;
    struct Reset {
      ProgramRig& rig;
      ~Reset() {
        rig.session = nullptr;
        rig.files.closeAll();
      }
    } reset{*this};
    for (;;) {
      try {
        workbench::startUp(s);
        workbench::optionMenu(s);
        return Ending::Left;  // the program would start MSR-HUB now
      } catch (const workbench::RestartProgram&) {
        s.handOff.resumeFlag = 0;
        files.closeAll();
        ++restarts;
      } catch (const workbench::QuitToDos&) {
        return Ending::Quit;
      } catch (const console::ProgramStarted& started) {
        return started.name == "LEDGPOST" ? Ending::Transferred : Ending::Left;
      } catch (const console::ScriptEnded&) {
        return Ending::ScriptEnded;
      }
    }
  }

  // The HandOffValues LEDGPOST would hand back after a transfer.
  std::optional<workbench::HandOffValues> handOff() {
    return workbench::decodeHandOff(testsupport::fileBytes(dir_ / workbench::kHandOffFile));
  }

  const std::filesystem::path& dir() const { return dir_; }
  const workbench::StudyProgramDescription& description() const { return description_; }

 private:
  std::filesystem::path dir_;
  const workbench::StudyProgramDescription& description_;
  std::unique_ptr<workbench::StudyMethod> method_;

 public:
  SteppedConsole con;
  // What the tests make fail, or watch, in the program's file operations.
  console::FaultPlan faults;
  console::FileSystem files{dir_, faults};
  console::Printer printer{dir_ / "LPT1", &faults};
  console::RecordingStarter starter{&faults};
  console::Platform platform{con, files, printer, starter};
  // How long a save waits for the save lock another program holds; the
  // program's own patience when none is set.
  std::optional<std::chrono::milliseconds> saveLockPatience;
  // The session while the program runs, for the checks made from beforeRead.
  workbench::StudySession* session = nullptr;
  int restarts = 0;
};

// The save paths every study program shares, then the method's own; each
// starts from the OptionMenu of a fresh start on the files of `prepareKeys`,
// after an undisturbed run of `setup` (the files the save works on).
struct SavePath {
  std::string name;
  std::string setup;
  std::string reach;
  std::string save;
  std::string finish;
  // Whether the operator, finding the save undone after a restart, does it
  // again with the same keys; a deletion cut short has already taken the
  // study out of the list, and the same keys would delete another.
  bool redone = true;
  // Whether a file that cannot be removed is noted on the screen and left
  // behind (the gage's deletion) rather than handed to the ErrorTrap.
  bool removalsNoted = false;
};

// Gage record 1 with its first study, and the method's template and
// measurements on it; the program is left at the end.
inline std::string prepareKeys(const StudyProgramUnderTest& under) {
  return "{F1}G-1{Enter}FIRST{Esc}{F5}{F7}" + under.prepare + "{Esc}{Esc}";
}

// The files of one programs directory copied over another's.
inline void copyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy(from, to,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// The files a save path starts from: the prepared directory copied into
// `start`, then the path's setup run on them undisturbed.
inline void setUpSavePath(const StudyProgramUnderTest& under, const std::filesystem::path& prepared,
                          const std::filesystem::path& start, const SavePath& path) {
  copyInto(prepared, start);
  if (path.setup.empty()) return;
  ProgramRig rig(under, start);
  ASSERT_EQ(rig.run(path.setup), Ending::Left) << under.program().programName << " " << path.name;
}

inline std::vector<SavePath> savePaths(const StudyProgramUnderTest& under) {
  // After a restart the UnsavedGageFlag stays set and the retrieve asks
  // first; elsewhere the OptionMenu passes over the Y.
  const std::string gage1 = "{F4}1{Enter}Y";
  std::vector<SavePath> paths = {
      {"new gage", "", "{F1}G-2{Enter}SECOND{Esc}", "{F5}", "{Esc}"},
      {"gage", "", gage1 + "{F1}{Enter}RENAMED{Esc}", "{F5}", "{Esc}"},
      {"new study", "", gage1 + "{F7}{F1}", "{F5}", "{Esc}{Esc}Y"},
      {"study", "", gage1 + "{F7}{Enter}PART-9", "{F5}", "{Esc}{Esc}Y"},
      {"delete study", gage1 + "{F7}{F1}{F5}{Esc}{Esc}Y", gage1 + "{F7}", "{F6}Y", "{Esc}{Esc}Y", false},
      {"delete first study", gage1 + "{F7}{F1}{F5}{Esc}{Esc}Y", gage1 + "{F7}{F4}1{Enter}Y", "{F6}Y", "{Esc}{Esc}Y",
       false},
      {"delete gage", "", gage1, "{F6}{F1}", "{Esc}", false, true},
  };
  // The last study deleted with its measurements: study 2, made with the
  // keys of the method's first save path (its measurements' save).
  if (!under.savePaths.empty()) {
    const MethodSavePath& m = under.savePaths.front();
    paths.push_back({"delete last study with measurements",
                     gage1 + "{F7}{F1}{F5}{Esc}" + m.reach + m.save + m.finish + "{Esc}Y", gage1 + "{F7}", "{F6}Y",
                     "{Esc}{Esc}Y", false});
  }
  for (const MethodSavePath& m : under.savePaths)
    paths.push_back({m.name, m.setup, gage1 + m.reach, m.save, m.finish + "{Esc}Y"});
  return paths;
}

// The programs' directory with the files every save path starts from: for a
// program that reads a long method study, MSR-AVR's gage 1 and its study
// first; then the program's own gage 1 of `prepareKeys`. False when a run
// did not end as it should.
inline bool prepareProgramsDirectory(const StudyProgramUnderTest& under, const std::filesystem::path& dir) {
  layOutProgramsDirectory(dir);
  if (under.readsLongMethodStudy) {
    const StudyProgramUnderTest& longMethod = studyProgramsUnderTest().front();
    ProgramRig rig(longMethod, dir);
    if (rig.run(prepareKeys(longMethod)) != Ending::Left) return false;
  }
  ProgramRig rig(under, dir);
  return rig.run(prepareKeys(under)) == Ending::Left;
}

// The files of the data directory that belong to no program's save but
// the one under test (another program's, as the long method's for F2):
// none may change.
inline std::map<std::string, std::string> othersFiles(const std::map<std::string, std::string>& files,
                                                      const workbench::StudyProgramDescription& program) {
  std::map<std::string, std::string> others;
  for (const auto& [name, bytes] : files)
    if (name.rfind("DATA/", 0) == 0 && name.rfind("DATA/" + program.filePrefix, 0) != 0 &&
        name != std::string("DATA/") + workbench::kSaveLockFile)
      others[name] = bytes;
  return others;
}

// The keys of a script; a {Wait} (the point at which no key is waiting) is none.
inline std::size_t keyCount(std::string script) {
  for (std::size_t at; (at = script.find("{Wait}")) != std::string::npos;) script.erase(at, 6);
  return console::parseKeyScript(script).size();
}

// Watches the file operations of one save: `onOperation` is called for each
// operation the program makes from the moment it reads the first key of the
// save until it asks for the key after it (the keys typed before being
// `reach`), through the fault plan of the program's platform, which it
// clears when it goes.
class SaveWatch {
 public:
  SaveWatch(ProgramRig& rig, const SavePath& path, std::function<void(console::FaultOp)> onOperation)
      : SaveWatch(rig.con, rig.faults, keyCount(path.reach), keyCount(path.save), std::move(onOperation)) {}
  SaveWatch(SteppedConsole& con, console::FaultPlan& faults, std::size_t reachKeys, std::size_t saveKeys,
            std::function<void(console::FaultOp)> onOperation)
      : faults_(faults), first_(static_cast<int>(reachKeys)), after_(first_ + static_cast<int>(saveKeys)) {
    con.beforeRead = [this, &con] {
      const int reads = con.keysRead();
      if (reads == first_) watching_ = true;
      if (reads == after_) watching_ = false;
      if (afterRead) afterRead();
    };
    faults_.setObserver([this, onOperation](console::FaultOp op) {
      if (watching_) onOperation(op);
    });
  }
  ~SaveWatch() { faults_.clear(); }
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;
  // Also called at every key read.
  std::function<void()> afterRead;

 private:
  console::FaultPlan& faults_;
  int first_, after_;
  bool watching_ = false;
};

}  // namespace reliability
