// The transfer as the operator runs it: the form filled in, C to the backup
// question, a key at the end; the files of both directories afterwards, and
// after a transfer broken off at any file operation and RELOCATR started
// again.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "relocation/transfer_journal.h"
#include "relocation/transfer_plan.h"
#include "relocator_fixture.h"
#include "workbench/record_fields.h"

namespace reloctest {
namespace {

using console::FaultOp;

std::string records(const std::string& tag, int from, int to) {
  std::string out;
  for (int g = from; g <= to; ++g) out += gageRecord(tag, g);
  return out;
}

// What a transfer of gages start to end from DATA to NEW must leave, worked
// out on the snapshot alone: the moved files take the numbers after NEW's
// last gage, the later ones close the gap, the records follow.
Snapshot expectedAfter(const Snapshot& before, int start, int end) {
  const int n = end - start + 1;
  const auto count = [&](const std::string& lib) {
    const auto it = before.find(lib);
    return it == before.end() ? 0 : static_cast<int>(it->second.size() / 100);
  };
  const int total = count("DATA/GAGE-LIB"), newCount = count("NEW/GAGE-LIB");
  Snapshot after;
  for (const auto& [name, bytes] : before) {
    std::string target = name;
    for (const std::string prefix : {"G-", "GSP-", "LDGP-"}) {
      const std::string head = "DATA/" + prefix;
      if (name.rfind(head, 0) != 0) continue;
      const int g = std::stoi(name.substr(head.size()));
      if (g >= start && g <= end) target = "NEW/" + prefix + std::to_string(newCount + g - start + 1);
      if (g > end && g <= total) target = head + std::to_string(g - n);
    }
    after[target] = bytes;
  }
  const std::string old = before.at("DATA/GAGE-LIB");
  std::string kept, moved;
  for (int g = 1; g <= total; ++g) {
    const std::string rec = old.substr(static_cast<std::size_t>(g - 1) * 100, 100);
    if (g < start || g > end)
      kept += rec;
    else
      moved += appended(rec);
  }
  after["DATA/GAGE-LIB"] = kept;
  after["NEW/GAGE-LIB"] = (before.count("NEW/GAGE-LIB") ? before.at("NEW/GAGE-LIB") : "") + moved;
  return after;
}

class TransferTest : public RelocatorTest {};

TEST_F(TransferTest, TenGagesFourOnTheNewPathThreeToFiveMoved) {
  library("DATA", "OLD", 10);
  library("NEW", "NEW", 4);
  auto r = relocate(formKeys("3", "5", "new") + "C");
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->message(), "Gage File Transfer Complete.   Any Key to Continue" + std::string(28, ' '));
  EXPECT_TRUE(r->colours(17, 2, 10, 0));

  Snapshot expected{{"CAL.PTH", "\"DATA\"\r\n"}};
  for (const std::string prefix : {"G-", "GSP-", "LDGP-"}) {
    for (int g = 1; g <= 2; ++g) expected["DATA/" + prefix + std::to_string(g)] = gageFile(prefix, "OLD", g);
    for (int g = 3; g <= 7; ++g) expected["DATA/" + prefix + std::to_string(g)] = gageFile(prefix, "OLD", g + 3);
    for (int g = 1; g <= 4; ++g) expected["NEW/" + prefix + std::to_string(g)] = gageFile(prefix, "NEW", g);
    for (int g = 5; g <= 7; ++g) expected["NEW/" + prefix + std::to_string(g)] = gageFile(prefix, "OLD", g - 2);
  }
  expected["DATA/GAGE-LIB"] = records("OLD", 1, 2) + records("OLD", 6, 10);
  expected["NEW/GAGE-LIB"] = records("NEW", 1, 4) + appended(gageRecord("OLD", 3)) +
                             appended(gageRecord("OLD", 4)) + appended(gageRecord("OLD", 5));
  EXPECT_EQ(snapshot(), expected);  // no GAGE-LIB.BAK, no journal

  // Any key: CERTLOG.
  auto done = relocate("x");
  EXPECT_TRUE(done->waiting);  // the next run shows the form again
  auto finished = relocate(formKeys("3", "5", "new") + "Cx");
  EXPECT_EQ(finished->started, "CERTLOG");
}

TEST_F(TransferTest, RangesAndDirectories) {
  struct Case {
    const char* what;
    int total, newCount, start, end;
    std::set<int> withoutOptional;  // gages of DATA without GSP- and LDGP- files
    bool staleBackup = false;
    std::set<int> deleted = {};       // deleted gages of DATA, their files gone
    std::set<int> deletedKept = {};   // deleted gages of DATA that kept their files
  };
  const Case cases[] = {
      {"the last gages (end = N): nothing renumbered", 10, 4, 8, 10, {}},
      {"all gages: the current library is left empty", 6, 2, 1, 6, {}},
      {"a new directory without GAGE-LIB", 5, 0, 2, 3, {}},
      {"gages without GSP- and LDGP- files, moved and renumbered", 8, 3, 2, 4, {3, 6}},
      {"one gage", 3, 1, 2, 2, {}},
      {"a GAGE-LIB.BAK from before is left alone", 4, 1, 1, 2, {}, true},
      {"deleted gages after the range keep their place, with or without files", 9, 2, 2, 3, {}, false, {5, 9}, {7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.path() / "DATA");
    fs::remove_all(dir.path() / "NEW");
    fs::create_directory(dir.path() / "DATA");
    fs::create_directory(dir.path() / "NEW");
    std::set<int> deleted = c.deleted;
    deleted.insert(c.deletedKept.begin(), c.deletedKept.end());
    library("DATA", "OLD", c.total, c.withoutOptional, deleted);
    for (const int g : c.deleted)
      for (const std::string prefix : {"G-", "GSP-", "LDGP-"}) fs::remove(dir.path() / ("DATA/" + prefix + std::to_string(g)));
    if (c.newCount > 0) library("NEW", "NEW", c.newCount);
    if (c.staleBackup) write("DATA/GAGE-LIB.BAK", "an older library");
    const Snapshot before = snapshot();

    auto r = relocate(transferKeys(std::to_string(c.start), std::to_string(c.end), "NEW"));
    EXPECT_EQ(r->started, "CERTLOG");
    EXPECT_EQ(snapshot(), expectedAfter(before, c.start, c.end));
  }
}

TEST_F(TransferTest, ProgressLinesOnRow17) {
  library("DATA", "OLD", 5);
  // The fault stops the transfer at the renumbering of gage 4 (the seventh
  // rename, after three files each of gages 2 and 3), so the line of that
  // step stays on the screen.
  faults.failNth(FaultOp::Rename, 7, 71);
  auto r = relocate(formKeys("2", "3", "NEW") + "C");
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->con.text(17, 2, 35), "Updating Gage File  4 " + std::string(13, ' '));
  EXPECT_EQ(r->row(25), "DISK NOT READY, <F10> CONTINUE, <esc> QUIT TO DOS");

  fs::remove_all(dir.path() / "DATA");
  fs::create_directory(dir.path() / "DATA");
  library("DATA", "OLD", 5);
  faults.failNth(FaultOp::Rename, 1, 71);
  auto moving = relocate(formKeys("2", "3", "NEW") + "C");
  EXPECT_EQ(moving->con.text(17, 2, 20), "Moving Gage File  2 ");
  EXPECT_TRUE(moving->colours(17, 2, 10, 0));
}

// What the terminal shows on row 17 at each file operation of the transfer:
// each step's line from the moment the step starts, not only the backup
// question until the end.
TEST_F(TransferTest, EachProgressLineIsShownAsItsStepStarts) {
  library("DATA", "OLD", 5);
  RelocatorRun run(dir.path(), root, &faults);
  std::vector<std::string> shown;
  bool inTransfer = false;
  faults.setObserver([&](FaultOp op) {
    if (op == FaultOp::Rename) inTransfer = true;
    const std::string row17 = workbench::trimTrailingBlanks(run.con.shownText(17, 2, 78));
    if (inTransfer && (shown.empty() || shown.back() != row17)) shown.push_back(row17);
  });
  run.run(formKeys("2", "3", "NEW") + "C");
  faults.clear();
  ASSERT_TRUE(run.waiting);
  const std::vector<std::string> expected = {"Moving Gage File  2",  "Moving Gage File  3",
                                             "Updating Current Gage Library file", "Updating Gage File  4",
                                             "Updating Gage File  5"};
  // The line of each step stands from its first operation on; a shorter
  // line leaves the end of the one before, as on the seed's screen.
  std::vector<std::string> heads;
  for (const std::string& line : shown)
    for (const std::string& e : expected)
      if (line.starts_with(e) && (heads.empty() || heads.back() != e)) heads.push_back(e);
  EXPECT_EQ(heads, expected);
  EXPECT_EQ(workbench::trimTrailingBlanks(run.con.shownText(17, 2, 78)),
            "Gage File Transfer Complete.   Any Key to Continue");
}

// A run broken off by a fault at one file operation: Esc at the device
// prompt (the program ends as if killed there), Esc after the disk-full
// notice (the main routine starts again), or a failure that is not of the
// device class (message 5 or the system error stop, then a key).

class InterruptionTest : public RelocatorTest {
 protected:
  // A fault on reading CAL.PTH leaves the data path "\": its files then go
  // to this directory, not to the root of the machine.
  void SetUp() override {
    RelocatorTest::SetUp();
    root = elsewhere.path();
  }
  testsupport::TempDirectory elsewhere;
  void layOut() {
    fs::remove_all(dir.path() / "DATA");
    fs::remove_all(dir.path() / "NEW");
    fs::create_directory(dir.path() / "DATA");
    fs::create_directory(dir.path() / "NEW");
    library("DATA", "OLD", 6, {2});
    library("NEW", "NEW", 2);
  }
  const std::string keys = transferKeys("2", "3", "NEW") + "{Esc}";
};

constexpr FaultOp kFileOps[] = {FaultOp::Open,  FaultOp::Read,          FaultOp::Write,
                                FaultOp::Remove, FaultOp::Rename,       FaultOp::MakeDirectory,
                                FaultOp::RemoveDirectory};

TEST_F(InterruptionTest, BrokenOffAtEveryFileOperationAndCompletedAtTheNextStart) {
  layOut();
  const Snapshot initial = snapshot();
  ASSERT_EQ(relocate(keys)->started, "CERTLOG");
  const Snapshot final = snapshot();
  ASSERT_EQ(final, expectedAfter(initial, 2, 3));

  int broken = 0;
  for (const int code : {71, 61, 53}) {
    for (const FaultOp op : kFileOps) {
      for (int nth = 1; nth < 100; ++nth) {
        SCOPED_TRACE("code " + std::to_string(code) + ", operation " + std::to_string(static_cast<int>(op)) +
                     ", number " + std::to_string(nth));
        layOut();
        faults.failNth(op, nth, code);
        auto first = relocate(keys);
        faults.clear();
        const Snapshot afterFirst = snapshot();
        if (first->started == "CERTLOG" && afterFirst == final) break;  // no fault at this number: all seen
        ++broken;
        // A full disk restarts the program, which finishes the transfer at once.
        if (code == 61) {
          EXPECT_TRUE(afterFirst == initial || afterFirst == final);
        }

        auto second = relocate(answeringJournal(""));
        const Snapshot afterSecond = snapshot();
        if (afterFirst != initial && afterFirst != final) {
          EXPECT_EQ(afterSecond, final);
          EXPECT_EQ(second->con.text(17, 2, 47), "Interrupted transfer of gages 2 to 3 completed.");
        }
        if (afterSecond == initial) {
          ASSERT_EQ(relocate(answeringJournal(keys))->started, "CERTLOG");
          EXPECT_EQ(snapshot(), final);
        } else {
          EXPECT_EQ(afterSecond, final);
        }
      }
    }
  }
  EXPECT_GT(broken, 60);  // the loops did reach the transfer's operations
}

TEST_F(InterruptionTest, CompletionBrokenOffAgainIsCompletedLater) {
  layOut();
  const Snapshot initial = snapshot();
  const Snapshot final = expectedAfter(initial, 2, 3);
  for (const FaultOp op : kFileOps) {
    for (int nth = 1; nth < 100; ++nth) {
      SCOPED_TRACE("operation " + std::to_string(static_cast<int>(op)) + ", number " + std::to_string(nth));
      layOut();
      // Broken off in the renumbering (the sixth rename).
      faults.failNth(FaultOp::Rename, 6, 71);
      relocate(keys);
      faults.failNth(op, nth, 71);
      auto second = relocate(answeringJournal("{Esc}"));
      faults.clear();
      const bool broke = second->exitStatus.has_value();
      relocate(answeringJournal(""));
      EXPECT_EQ(snapshot(), final);
      if (!broke) break;
    }
  }
}

TEST_F(InterruptionTest, FilesChangedSinceTheBreakAreLeftAsTheyAre) {
  // Broken off at a rename (at the sixth, after G-4 was renumbered; at the
  // first, moving G-2, before any record was appended); then a file still to be
  // renumbered disappears, a name still to be given is taken, the new
  // directory's library is changed under the records to be appended, or
  // the current library is changed before it is rewritten whole.
  struct Change {
    const char* what;
    int brokenAtRename;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"G-6 removed", 6, [&] { fs::remove(dir.path() / "DATA/G-6"); }},
      {"G-3 put back", 6, [&] { write("DATA/G-3", "put here meanwhile"); }},
      {"a gage added to NEW", 1, [&] { write("NEW/GAGE-LIB", read("NEW/GAGE-LIB") + gageRecord("NEW", 3)); }},
      {"NEW's library removed", 6, [&] { fs::remove(dir.path() / "NEW/GAGE-LIB"); }},
      {"a gage taken out of NEW", 1, [&] {
         const std::string lib = read("NEW/GAGE-LIB");
         write("NEW/GAGE-LIB", lib.substr(0, lib.size() - 100));
       }},
      {"a gage added to DATA before its library was rebuilt", 1,
       [&] { write("DATA/GAGE-LIB", read("DATA/GAGE-LIB") + gageRecord("OLD", 7)); }},
      {"a gage added to DATA after its library was rebuilt", 6,
       [&] { write("DATA/GAGE-LIB", read("DATA/GAGE-LIB") + gageRecord("OLD", 5)); }},
      {"the current library removed", 6, [&] { fs::remove(dir.path() / "DATA/GAGE-LIB"); }},
      {"a kept gage's record changed", 6, [&] {
         std::string lib = read("DATA/GAGE-LIB");
         lib[101] = '*';
         write("DATA/GAGE-LIB", lib);
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    layOut();
    faults.failNth(FaultOp::Rename, c.brokenAtRename, 71);
    relocate(keys);
    ASSERT_TRUE(fs::exists(dir.path() / "DATA/RELOCATR.JNL"));
    c.make();
    const Snapshot before = snapshot();
    auto r = relocate(answeringJournal(""));
    ASSERT_TRUE(r->waiting);
    EXPECT_EQ(r->message().substr(0, 42), "Interrupted transfer cannot be completed: ");
    EXPECT_EQ(relocate(answeringJournal("x"))->started, "CERTLOG");
    EXPECT_EQ(snapshot(), before);  // the journal kept, nothing else done
  }
}

TEST_F(InterruptionTest, LongNameOfTheFileAtFaultKeepsItsEnd) {
  const std::string longDir = "NEW-DIRECTORY-WITH-A-LONG-NAME";  // the whole field
  fs::remove_all(dir.path() / "DATA");
  fs::create_directory(dir.path() / "DATA");
  fs::create_directory(dir.path() / longDir);
  library("DATA", "OLD", 4);
  faults.failNth(FaultOp::Rename, 4, 71);
  relocate(transferKeys("2", "3", longDir) + "{Esc}");
  write(longDir + "/GAGE-LIB", gageRecord("NEW", 1) + gageRecord("NEW", 2));  // gages put there since
  auto r = relocate(answeringJournal(""));
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->message(), "Interrupted transfer cannot be completed: ...RECTORY-WITH-A-LONG-NAME\\GAGE-LIB");
}

// A journal put in the data directory by hand (or damaged into another
// whole journal) is completed only when its plan is one the form could have
// passed: otherwise row 17 names what is wrong and nothing changes.
TEST_F(InterruptionTest, PlantedJournalPassesTheFormsChecksBeforeAnyChange) {
  struct Case {
    const char* what;
    std::function<void(relocation::TransferPlan&)> plant;
    std::string fault;
  };
  using relocation::Directory;
  const Case cases[] = {
      {"a new path that does not exist", [](auto& p) { p.newPath = "NOWHERE\\"; }, "new path does not exist"},
      {"a new path that is a file", [](auto& p) { p.newPath = "CAL.PTH\\"; }, "new path is not a directory"},
      {"the current path itself, spelt otherwise", [](auto& p) { p.newPath = "DATA\\..\\DATA\\"; },
       "new path is the current path"},
      {"a new path without its separator", [](auto& p) { p.newPath = "NEW"; }, "new path not as checked"},
      {"a moved gage given another number", [](auto& p) { p.renames[0].to = "G-9"; }, "rename of G-2 not as planned"},
      {"a moved gage renamed within the current path",
       [](auto& p) { p.renames[0].toDirectory = Directory::Current; }, "rename of G-2 not as planned"},
      {"a later gage moved to the new path", [](auto& p) { p.renames.back().toDirectory = Directory::New; },
       "rename of LDGP-6 not as planned"},
      {"a gage's G- file left out", [](auto& p) { p.renames.erase(p.renames.begin()); }, "no rename of G-2"},
      {"a rename of a file beyond the library",
       [](auto& p) { p.renames.push_back({Directory::Current, "G-9", Directory::Current, "G-7", 9}); },
       "rename of G-9 not as planned"},
      {"the new library a link to the current one",
       [&](auto&) {
         fs::remove(dir.path() / "NEW/GAGE-LIB");
         fs::create_symlink("../DATA/GAGE-LIB", dir.path() / "NEW/GAGE-LIB");
       },
       "GAGE-LIB on new path is a link or not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut();
    console::FileSystem files(dir.path());
    auto plan = relocation::planTransfer(files, "DATA\\", "NEW\\", 2, 3, 6).plan;
    ASSERT_TRUE(plan);
    c.plant(*plan);
    write("DATA/RELOCATR.JNL", relocation::encodeJournal(*plan));
    const Snapshot before = snapshot();
    auto r = relocate("");
    ASSERT_TRUE(r->waiting);
    EXPECT_EQ(workbench::trimTrailingBlanks(r->message()), "RELOCATR.JNL refused: " + c.fault + ".  Any Key");
    EXPECT_EQ(relocate("x")->started, "CERTLOG");
    EXPECT_EQ(snapshot(), before);  // not a file moved or written, no lock file made
  }
}

// A journal that passes the checks, but names a directory the operator
// never chose (put there by hand, or left by another run): row 17 says what
// it would complete and asks; N or Esc leave it and every file as they are
// and go to CERTLOG, Y completes it.
TEST_F(InterruptionTest, AJournalIsCompletedOnlyWhenTheOperatorSaysSo) {
  const auto plant = [&] {
    layOut();
    fs::create_directory(dir.path() / "LAB2");
    console::FileSystem files(dir.path());
    const auto plan = relocation::planTransfer(files, "DATA\\", "LAB2\\", 2, 3, 6).plan;
    ASSERT_TRUE(plan);
    write("DATA/RELOCATR.JNL", relocation::encodeJournal(*plan));
  };
  const std::string question = "Complete Transfer of Gages 2 to 3 to LAB2\\ ? (Y/N)";
  for (const char* answer : {"N", "{Esc}"}) {
    SCOPED_TRACE(answer);
    plant();
    const Snapshot before = snapshot();
    auto asked = relocate("");
    ASSERT_TRUE(asked->waiting);
    EXPECT_EQ(workbench::trimTrailingBlanks(asked->message()), question);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(relocate(std::string("x") + answer)->started, "CERTLOG");  // other keys are not an answer
    EXPECT_EQ(snapshot(), before);
  }
  plant();
  auto completed = relocate("Y");
  ASSERT_TRUE(completed->waiting);  // in the form
  EXPECT_EQ(workbench::trimTrailingBlanks(completed->message()), "Interrupted transfer of gages 2 to 3 completed.");
  EXPECT_FALSE(fs::exists(dir.path() / "DATA/RELOCATR.JNL"));
  EXPECT_TRUE(fs::exists(dir.path() / "LAB2/GAGE-LIB"));
}

// The files as the programs see them: the hidden temporary file a killed
// text write may leave beside its target left out.
Snapshot visible(Snapshot s) {
  std::erase_if(s, [](const auto& entry) { return fs::path(entry.first).filename().string().starts_with("."); });
  return s;
}

TEST_F(InterruptionTest, KilledAtAnyMomentAndCompletedAtTheNextStart) {
  const auto layOutLarge = [&] {
    fs::remove_all(dir.path() / "DATA");
    fs::remove_all(dir.path() / "NEW");
    fs::create_directory(dir.path() / "DATA");
    fs::create_directory(dir.path() / "NEW");
    library("DATA", "OLD", 30, {4, 9, 17});
    library("NEW", "NEW", 3);
  };
  const std::string script = transferKeys("5", "12", "NEW");
  // RELOCATR in a child process, killed after the delay (or run to its end).
  const auto runKilledAfter = [&](std::chrono::microseconds delay) {
    const pid_t child = ::fork();
    if (child == 0) {
      RelocatorRun run(dir.path());
      run.run(script);
      ::_exit(run.started == "CERTLOG" ? 0 : 1);
    }
    if (delay.count() > 0) {
      std::this_thread::sleep_for(delay);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  };

  layOutLarge();
  const Snapshot initial = snapshot();
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(runKilledAfter(std::chrono::microseconds(0)), 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
  const Snapshot final = snapshot();
  ASSERT_EQ(final, expectedAfter(initial, 5, 12));

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> at(1, whole.count());
  int midway = 0;
  for (int attempt = 0; attempt < 30; ++attempt) {
    const long delay = at(random);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", killed after " + std::to_string(delay) + " us");
    layOutLarge();
    runKilledAfter(std::chrono::microseconds(delay));
    const Snapshot killed = visible(snapshot());
    if (killed != initial && killed != final) ++midway;
    relocate(answeringJournal(""));
    const Snapshot restarted = visible(snapshot());
    if (restarted == initial) {
      relocate(answeringJournal(script));
      EXPECT_EQ(visible(snapshot()), final);
    } else {
      EXPECT_EQ(restarted, final);
    }
  }
  EXPECT_GT(midway, 0);
}

TEST_F(InterruptionTest, FullDiskRestartsTheMainRoutineWhichCompletesTheTransfer) {
  layOut();
  const Snapshot final = expectedAfter(snapshot(), 2, 3);
  faults.failNth(FaultOp::Rename, 6, 61);
  auto full = relocate(formKeys("2", "3", "NEW") + "C");
  ASSERT_TRUE(full->waiting);
  EXPECT_EQ(full->row(25), "Data Disk is Full.  Esc to Continue.");

  layOut();
  faults.failNth(FaultOp::Rename, 6, 61);
  auto restarted = relocate(formKeys("2", "3", "NEW") + "Cx{F10}{Esc}");
  ASSERT_TRUE(restarted->waiting);  // in the form again
  EXPECT_EQ(restarted->row(25), "");
  const std::string completed = "Interrupted transfer of gages 2 to 3 completed.";
  EXPECT_EQ(restarted->message(), completed + std::string(78 - completed.size(), ' '));
  EXPECT_EQ(restarted->con.text(6, 2, 34), "No. Gages on Current Data Path: 4 ");
  EXPECT_EQ(snapshot(), final);
}

TEST_F(InterruptionTest, FirstMoveRefusedLeavesNothingToComplete) {
  // A move across file systems that looked like one (74), or any refusal of
  // the first rename: message 5, and the directories as they were.
  for (const int code : {74, 75}) {
    layOut();
    const Snapshot initial = snapshot();
    faults.failNth(FaultOp::Rename, 1, code);
    auto r = relocate(formKeys("2", "3", "NEW") + "C");
    ASSERT_TRUE(r->waiting);
    EXPECT_EQ(r->message().substr(0, 59), "Gage file missing on current path, cannot perform transfer.");
    EXPECT_EQ(snapshot(), initial);
    // Refused later, the journal stays for the next start.
    faults.failNth(FaultOp::Rename, 2, code);
    relocate(formKeys("2", "3", "NEW") + "Cx");
    EXPECT_TRUE(fs::exists(dir.path() / "DATA/RELOCATR.JNL"));
    EXPECT_TRUE(relocate(answeringJournal(""))->waiting);
    EXPECT_EQ(snapshot(), expectedAfter(initial, 2, 3));
  }
}

TEST_F(InterruptionTest, DeviceFaultRetriedWithF10CarriesOn) {
  layOut();
  const Snapshot final = expectedAfter(snapshot(), 2, 3);
  // The second rename moves G-3; the sixth write check or write is the
  // first record appended to NEW's library (after four checks that the
  // libraries and directories can be written, and the journal).
  for (const auto& [op, nth] : {std::pair{FaultOp::Rename, 2}, std::pair{FaultOp::Write, 6}}) {
    layOut();
    faults.failNth(op, nth, 71);
    auto r = relocate(formKeys("2", "3", "NEW") + "C{F10}x");
    EXPECT_EQ(r->started, "CERTLOG");
    EXPECT_EQ(snapshot(), final);
  }
}

}  // namespace
}  // namespace reloctest
