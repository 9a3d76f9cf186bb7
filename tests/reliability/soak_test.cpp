// A seeded random stream of keys through every screen of each program on
// the virtual back end. Before each key the program reads, what must always
// hold is checked: every file of the data directory reads with its layout,
// the gage in memory is in the library, and a study in memory is one the
// gage's list leads to. A run that ends is followed by the next (after a
// transfer, as LEDGPOST starts the program again). The seed of a failing
// run is printed; MSR_SOAK_SEED replays it, MSR_SOAK_STEPS sets the length.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "mainmenu/main_menu.h"
#include "program_rig.h"
#include "workbench/configuration.h"
#include "workbench/gage_library.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

unsigned long fromEnvironment(const char* name, unsigned long otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoul(v, nullptr, 10) : otherwise;
}

// How long one soak run goes on. By default a fixed number of keys, the
// same on every machine. MSR_SOAK_STEPS sets that number. MSR_SOAK_SECONDS
// gives the whole test a time budget instead, shared out evenly among its
// runs: each run goes on until its share is used, at least the default
// number of keys and at most MSR_SOAK_STEPS when that is set too, so that a
// fast machine soaks longer and a slow one no less than the default.
class SoakLength {
 public:
  SoakLength(long defaultSteps, int runs)
      : floor_(std::min(defaultSteps, static_cast<long>(fromEnvironment("MSR_SOAK_STEPS", defaultSteps)))),
        share_(std::chrono::duration<double>(static_cast<double>(fromEnvironment("MSR_SOAK_SECONDS", 0)) /
                                             std::max(runs, 1))) {
    const bool budget = share_.count() > 0;
    cap_ = static_cast<long>(fromEnvironment("MSR_SOAK_STEPS", budget ? 0 : defaultSteps));
    if (cap_ == 0) cap_ = std::numeric_limits<long>::max();
  }
  // Called as a run starts.
  void start() {
    deadline_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(share_);
  }
  // Whether the run has gone far enough after `steps` keys.
  bool done(long steps) const {
    if (steps >= cap_) return true;
    return share_.count() > 0 && steps >= floor_ && std::chrono::steady_clock::now() >= deadline_;
  }

 private:
  long floor_;
  long cap_ = 0;
  std::chrono::duration<double> share_;
  std::chrono::steady_clock::time_point deadline_{};
};

// Keys in the script notation, each with its weight: function keys and the
// keys of the fields often, Esc seldom enough that the stream gets deep into
// the screens before it leaves them; and now and then the few keys an
// operator types to retrieve gage 1 or to walk on to the report, so that the
// stream does not stay among empty screens once the gage is deleted.
class KeyStream {
 public:
  explicit KeyStream(const StudyProgramUnderTest& under) {
    auto& k = keys_;
    for (int f = 1; f <= 10; ++f) k.push_back({"{F" + std::to_string(f) + "}", 6});
    for (const char* name : {"Enter", "PgDn", "PgUp", "Up", "Down", "Left", "Right", "Home", "End", "Del", "Ins",
                             "Backspace", "CtrlLeft", "CtrlRight"})
      k.push_back({std::string("{") + name + "}", name == std::string("Enter") ? 8 : 2});
    for (char c = '0'; c <= '9'; ++c) k.push_back({std::string(1, c), 2});
    for (char c = 'A'; c <= 'Z'; ++c) k.push_back({std::string(1, c), 1});
    for (const char* c : {"Y", "N", "P", "D", "T", "R", ".", "-", " "}) k.push_back({c, 3});
    k.push_back({"{Esc}", 5});
    k.push_back({"{F4}1{Enter}Y", 3});
    k.push_back({"{F8}{PgDn}{PgDn}{F7}", 3});
    k.push_back({prepareKeys(under), 1});  // a new gage with a whole study
    std::vector<int> weights;
    for (const auto& key : k) weights.push_back(key.second);
    draw_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }
  std::string next(std::mt19937& random, std::size_t count) {
    std::string script;
    for (std::size_t i = 0; i < count; ++i) script += keys_[draw_(random)].first;
    return script;
  }

 private:
  std::vector<std::pair<std::string, int>> keys_;
  std::discrete_distribution<std::size_t> draw_;
};

// What must hold whenever the program waits for a key; empty when it does.
std::vector<std::string> invariantProblems(const ProgramRig& rig) {
  namespace wb = workbench;
  const fs::path data = rig.dir() / "DATA";
  std::vector<std::string> problems = testsupport::dataDirectoryProblems(data, rig.description());
  if (!rig.session) return problems;
  const wb::Workspace& w = rig.session->workspace;
  if (w.gageStatus != wb::kGageEdit || w.gageRecordNumber < 1) return problems;
  // The library the program works on at this moment: MSR-BIA's F2 holds a
  // gage of the long method's library while its lists are on the screen.
  const wb::LibraryFiles library = wb::activeLibrary(*rig.session);
  const auto gages = testsupport::fileRecords(testsupport::fileBytes(data / library.library),
                                              wb::kGageRecordLength);
  const auto n = static_cast<std::size_t>(w.gageRecordNumber);
  if (n > gages.size() || gages[n - 1][0] != wb::kGageInUse) {
    problems.push_back("the Workspace names gage " + std::to_string(n) + ", which " + library.library +
                       " does not hold");
    return problems;
  }
  if (w.studyLoaded && w.studyNumber > 0) {
    const auto records = testsupport::fileRecords(
        testsupport::fileBytes(data / (library.prefix + std::to_string(n) + ".IDX")),
        wb::kIndexRecordLength);
    wb::IndexEntries entries;
    for (std::size_t r = 1; r < records.size(); ++r) entries.push_back(wb::splitIndexEntry(records[r]));
    const auto chain = wb::studyChain(entries, wb::kMaxStudyNumber);
    if (std::find(chain.begin(), chain.end(), w.studyNumber) == chain.end())
      problems.push_back("the Workspace holds study " + std::to_string(w.studyNumber) + ", which the list does not");
  }
  return problems;
}

struct SoakFigures {
  long steps = 0;
  int runs = 0, transfers = 0;
  std::map<std::string, int> screens;  // title row -> times entered
};

// One soak of one program; false with the problem reported when an
// invariant broke or the program ended in a way it must not.
bool soak(const StudyProgramUnderTest& under, unsigned long seed, SoakLength& length, SoakFigures& figures) {
  // From a gage with a study that verifies, so that the stream also reaches
  // the method's report screens.
  testsupport::TempDirectory dir;
  if (!prepareProgramsDirectory(under, dir.path())) {
    ADD_FAILURE() << under.program().programName << ": the study to start from was not saved";
    return false;
  }
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  KeyStream stream(under);
  const std::string program = under.program().programName;
  std::optional<workbench::HandOffValues> resume;
  std::string lastTitle;
  length.start();
  while (!length.done(figures.steps)) {
    ProgramRig rig(under, dir.path());
    bool broken = false;
    rig.con.beforeRead = [&] {
      ++figures.steps;
      // The screen by its title (row 2 without the frame and the status word).
      std::string title = rig.con.row(2).substr(1, 60);
      title.erase(0, std::min(title.find_first_not_of(' '), title.size()));
      title.erase(title.find_last_not_of(' ') + 1);
      if (title != lastTitle) ++figures.screens[title];
      lastTitle = title;
      const auto problems = invariantProblems(rig);
      if (!problems.empty() && !broken) {
        broken = true;
        ADD_FAILURE() << program << " soak, seed " << seed << ", step " << figures.steps << ": " << problems[0]
                      << "\n" << rig.con.dump();
      }
      if (broken || length.done(figures.steps)) throw console::ScriptEnded();
    };
    Ending ending;
    try {
      ending = rig.run(stream.next(random, 2000), resume);
    } catch (const std::exception& e) {
      ADD_FAILURE() << program << " soak, seed " << seed << ", step " << figures.steps << ": escaped " << e.what();
      return false;
    }
    if (broken) return false;
    ++figures.runs;
    if (ending == Ending::Quit) {
      ADD_FAILURE() << program << " soak, seed " << seed << ", step " << figures.steps
                    << ": the program ended through the error trap\n" << rig.con.dump();
      return false;
    }
    resume.reset();
    if (ending == Ending::Transferred) {
      ++figures.transfers;
      resume = rig.handOff();
    }
  }
  return true;
}

TEST(Soak, RandomKeysThroughEveryScreenOfEveryStudyProgram) {
  const unsigned long fixedSeed = fromEnvironment("MSR_SOAK_SEED", 0);
  // Two seeds of their own for each program, unless one is to be replayed.
  const std::vector<unsigned long> seeds =
      fixedSeed ? std::vector<unsigned long>{fixedSeed} : std::vector<unsigned long>{1, 2};
  SoakLength length(6000, static_cast<int>(studyProgramsUnderTest().size() * seeds.size()));
  for (const StudyProgramUnderTest& under : studyProgramsUnderTest()) {
    for (unsigned long seed : seeds) {
      SoakFigures figures;
      const bool held = soak(under, seed, length, figures);
      std::printf("%s soak, seed %lu: %ld steps, %d runs, %d transfers, %zu screens:", under.program().programName.c_str(),
                  seed, figures.steps, figures.runs, figures.transfers, figures.screens.size());
      for (const auto& [title, times] : figures.screens) std::printf(" [%s] %d;", title.c_str(), times);
      std::printf("\n");
      if (!held) return;
    }
  }
}

// MSR-BIA's F2 after its own gage 1 was deleted: the long method's gage 1 is
// in memory while its study list is shown, and the accuracy gage made from
// it takes the free record 1. Every check holds at every key.
TEST(Soak, ChecksFollowTheLibraryOfF2) {
  const StudyProgramUnderTest& under = studyProgramsUnderTest().back();
  ASSERT_TRUE(under.readsLongMethodStudy);
  testsupport::TempDirectory dir;
  ASSERT_TRUE(prepareProgramsDirectory(under, dir.path()));
  ProgramRig rig(under, dir.path());
  std::vector<std::string> problems;
  bool longMethodGageShown = false;
  rig.con.beforeRead = [&] {
    for (const auto& p : invariantProblems(rig)) problems.push_back(p);
    const workbench::Workspace& w = rig.session->workspace;
    if (workbench::activeLibrary(*rig.session).library == "GLN-LIB" && w.gageStatus == workbench::kGageEdit &&
        w.gageRecordNumber == 1)
      longMethodGageShown = true;
  };
  EXPECT_EQ(rig.run("{F4}1{Enter}Y{F6}{F1}" + kUseLongMethodStudy + "{Enter}" + kLongMethodMasters + "{F5}{Esc}{Esc}Y"),
            Ending::Left);
  EXPECT_TRUE(longMethodGageShown);
  EXPECT_EQ(problems, std::vector<std::string>{});
  const auto gages = testsupport::fileRecords(testsupport::fileBytes(dir.path() / "DATA" / "GAC-LIB"),
                                              workbench::kGageRecordLength);
  ASSERT_EQ(gages.size(), 1u);
  EXPECT_EQ(gages[0][0], workbench::kGageInUse);
}

// MSR-HUB: the main menu, the Study menu and the data storage setup, with
// directories to choose among (relative ones only: no "\" or drive letter
// takes the probe out of the test's directory). CAL.PTH always names an existing directory
// and nothing is left beside it; a program started ends the run.
TEST(Soak, RandomKeysThroughTheMainMenu) {
  SoakLength length(8000, 1);
  const unsigned long seed = fromEnvironment("MSR_SOAK_SEED", 1);
  testsupport::TempDirectory dir;
  layOutProgramsDirectory(dir.path());
  fs::create_directory(dir.path() / "D2");
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  const std::vector<std::string> keys = {"{F1}", "{F2}", "{F3}", "{F4}", "{F9}", "{F10}", "{Esc}", "{Enter}",
                                         "{Del}", "{Backspace}", "{Left}", "{Right}", "{Home}", "{End}", "D",
                                         "A", "T", "2", "X", ".", "{Wait}",
                                         // now and then a setup typed through to one of the directories
                                         "{F3}{Home}{Del}{Del}{Del}{Del}{Del}D2{Enter}",
                                         "{F3}{Home}{Del}{Del}{Del}{Del}{Del}DATA{Enter}"};
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  long done = 0;
  int runs = 0;
  std::set<std::string> paths;
  length.start();
  while (!length.done(done)) {
    SteppedConsole con;
    console::FileSystem files(dir.path());
    console::Printer printer(dir.path() / "LPT1");
    console::RecordingStarter starter;
    console::Platform platform{con, files, printer, starter};
    std::string problem;
    con.beforeRead = [&] {
      ++done;
      const auto values = workbench::readInputFields(testsupport::fileBytes(dir.path() / "CAL.PTH"));
      if (values.empty() || !files.isDirectory(values[0]))
        problem = "CAL.PTH does not name a directory: " + testsupport::fileBytes(dir.path() / "CAL.PTH");
      else
        paths.insert(values[0]);
      for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().front() == '.') problem = "left behind: " + e.path().filename().string();
      if (!problem.empty() || length.done(done)) throw console::ScriptEnded();
    };
    std::string script;
    for (int i = 0; i < 500; ++i) script += keys[pick(random)];
    con.type(script);
    ++runs;
    try {
      mainmenu::runHub(platform);
    } catch (const console::ProgramStarted&) {
    } catch (const console::ScriptEnded&) {
    } catch (const std::exception& e) {
      problem = std::string("escaped ") + e.what();
    }
    ASSERT_EQ(problem, "") << "MSR-HUB soak, seed " << seed << ", step " << done << "\n" << con.dump();
  }
  std::printf("MSR-HUB soak, seed %lu: %ld steps, %d runs, %zu data paths saved\n", seed, done, runs, paths.size());
}

}  // namespace
}  // namespace reliability
