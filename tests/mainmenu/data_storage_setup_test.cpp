// The Data storage setup of MSR-HUB: the entry rows, the directory probe,
// CAL.PTH, and the failures of the probe and of the write.

#include "mainmenu/data_storage_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hub_fixture.h"

namespace hubtest {
namespace {

namespace fs = std::filesystem;
using console::FaultOp;

const std::string kClearField = "{Del}{Del}{Del}{Del}";  // the field starts with DATA
const std::string kCalPth = "\"DATA\"\r\n";
const std::string kBlankArea(58, ' ');
const std::string kMissing = "SUBDIRECTORY SPECIFIED DOES NOT EXIST";
const std::string kPromptSuffix = " <F10> CONTINUE, <esc> QUIT TO DOS";

std::string filled(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), '\xFE');
}

class SetupTest : public HubTest {
 protected:
  void SetUp() override {
    fs::create_directory(dir.path() / "DATA");
    fs::create_directory(dir.path() / "DATA2");
    writeFile("CAL.PTH", kCalPth);
  }

  // The setup on its own, called on the main menu of a hub that has
  // started up; returns with the hub's state when the setup returns.
  struct Direct {
    Direct(const fs::path& d, console::FaultPlan& faults) : run(d, &faults), hub(run.platform) {}
    HubRun run;
    mainmenu::HubState hub;
  };
  std::unique_ptr<Direct> setupAlone(std::string_view script) {
    auto d = std::make_unique<Direct>(dir.path(), faults);
    mainmenu::startUp(d->hub);
    mainmenu::redrawMainMenu(d->hub);
    d->run.con.type(script);
    mainmenu::dataStorageSetup(d->hub);
    return d;
  }
  void expectEntryRowsBlanked(const HubRun& h) {
    for (int r = 12; r <= 14; ++r) EXPECT_EQ(h.con.text(r, 20, 58), kBlankArea) << "row " << r;
  }
};

TEST_F(SetupTest, EntryRowsOnTheMainMenu) {
  auto h = hub("{Wait}{F3}");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->con.text(12, 20, 41), "Enter DIR: " + filled("DATA", 30));
  EXPECT_EQ(h->con.text(13, 31, 47), "NOTE: If new subdirectory, then must be created");
  EXPECT_EQ(h->con.text(14, 31, 26), "      Prior to data entry.");
  EXPECT_TRUE(h->colours(12, 20, 15, 9));
  EXPECT_TRUE(h->colours(12, 31, 15, 9));
  EXPECT_TRUE(h->colours(13, 31, 15, 9));
  EXPECT_EQ(h->con.screen().cursorRow(), 12);
  EXPECT_EQ(h->con.screen().cursorCol(), 31);
  // The main menu stays around it.
  EXPECT_EQ(h->con.text(2, 9, 13), "GAGE ANALYSIS");
  EXPECT_EQ(h->con.text(7, 15, 16), "<F1> Calibration");
}

TEST_F(SetupTest, ExistingDirectoryIsAcceptedAndSaved) {
  // Lower case typed, trailing blanks typed: stored in upper case, without them.
  auto h = hub("{Wait}{F3}" + kClearField + "data2   {Enter}");
  ASSERT_TRUE(h->waiting);  // the main menu waits for the next key
  EXPECT_EQ(readFile("CAL.PTH"), "\"DATA2\"\r\n");
  EXPECT_EQ(h->con.text(23, 2, 57), "Current Data Directory: DATA2" + std::string(28, ' '));
  expectEntryRowsBlanked(*h);
  EXPECT_EQ(h->trimmed(25), "");
  // Not drawn again: the mark of the Enter (the 14th key) stands.
  EXPECT_TRUE(h->con.marked(14));
  EXPECT_EQ(h->con.text(7, 15, 16), "<F1> Calibration");
}

TEST_F(SetupTest, AcceptedPathsAndTheirSeparator) {
  struct Case {
    std::string typed;
    std::string path;
    std::string separator;
  };
  const Case cases[] = {
      {"data2", "DATA2", "\\"},
      {"data2\\", "DATA2\\", ""},
      // A bare drive letter is that drive's root; on this host C:\ is the
      // root directory, which exists.
      {"c:", "C:\\", ""},
      {"c:   ", "C:\\", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto d = setupAlone(kClearField + c.typed + "{Enter}");
    EXPECT_EQ(d->hub.config.dataPath, c.path);
    EXPECT_EQ(d->hub.pathSeparator, c.separator);
    EXPECT_EQ(readFile("CAL.PTH"), "\"" + c.path + "\"\r\n");
    EXPECT_EQ(d->run.con.text(23, 2, 24 + c.path.size() + 28),
              "Current Data Directory: " + c.path + std::string(28, ' '));
    expectEntryRowsBlanked(d->run);
    writeFile("CAL.PTH", kCalPth);
  }
}

TEST_F(SetupTest, SamePathAgainRewritesCalPth) {
  writeFile("CAL.PTH", "DATA\r\n");
  auto d = setupAlone("{Enter}");
  EXPECT_EQ(d->hub.config.dataPath, "DATA");
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);
}

TEST_F(SetupTest, MissingDirectoryIsRefusedAndNotLeftBehind) {
  const auto before = entries();
  auto h = hub("{Wait}{F3}" + kClearField + "nosuch{Enter}");
  ASSERT_TRUE(h->waiting);  // editing the field again
  EXPECT_EQ(h->trimmed(25), kMissing);
  EXPECT_TRUE(h->colours(25, 1, 15, 9));
  EXPECT_EQ(h->con.text(12, 31, 30), filled("NOSUCH", 30));
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);

  // Esc then: the rows are blanked, nothing changed. Row 25 is blanked as
  // soon as the next edit ends.
  auto esc = hub("{Wait}{F3}" + kClearField + "nosuch{Enter}{Esc}");
  ASSERT_TRUE(esc->waiting);
  expectEntryRowsBlanked(*esc);
  EXPECT_EQ(esc->trimmed(25), "");
  EXPECT_EQ(esc->con.text(23, 2, 30), "Current Data Directory: DATA  ");
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);
  EXPECT_EQ(entries(), before);

  // A later attempt with an existing directory is accepted.
  auto later = setupAlone(kClearField + "nosuch{Enter}" + kClearField + "{Del}{Del}data2{Enter}");
  EXPECT_EQ(later->hub.config.dataPath, "DATA2");
  EXPECT_EQ(readFile("CAL.PTH"), "\"DATA2\"\r\n");
  EXPECT_EQ(entries(), before);
}

TEST_F(SetupTest, OrdinaryFileIsNotADataDirectory) {
  writeFile("RESULTS.TXT", "x");
  const auto before = entries();
  auto d = hub("{Wait}{F3}" + kClearField + "results.txt{Enter}");
  ASSERT_TRUE(d->waiting);
  EXPECT_EQ(d->trimmed(25), kMissing);
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);
  EXPECT_EQ(entries(), before);
}

TEST_F(SetupTest, EscLeavesDataPathAndCalPthUnchanged) {
  auto d = setupAlone(kClearField + "data2{Esc}");
  EXPECT_EQ(d->hub.config.dataPath, "DATA");
  EXPECT_EQ(d->hub.pathSeparator, "\\");
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);
  expectEntryRowsBlanked(d->run);
  EXPECT_EQ(d->run.con.text(23, 2, 30), "Current Data Directory: DATA  ");

  // Without CAL.PTH there is still none afterwards.
  fs::remove(dir.path() / "CAL.PTH");
  auto none = setupAlone("{Esc}");
  EXPECT_EQ(none->hub.config.dataPath, "A:\\");
  EXPECT_FALSE(fs::exists(dir.path() / "CAL.PTH"));
}

TEST_F(SetupTest, NamesTheProbeCannotTakeGetTheDevicePrompt) {
  struct Case {
    std::string typed;
    std::string message;
    std::string field;  // what the field shows again after F10
  };
  const Case cases[] = {
      {"nosuch\\sub", "PATH NOT FOUND,", "NOSUCH\\SUB"},  // its parent is missing
      {"", "BAD FILE/DIRECTORY NAME,", ""},                 // an empty entry
      {"da\"ta", "BAD FILE/DIRECTORY NAME,", "DA\"TA"},       // CAL.PTH could not hold it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto before = entries();
    auto h = hub("{Wait}{F3}" + kClearField + c.typed + "{Enter}x");
    ASSERT_TRUE(h->waiting);
    EXPECT_EQ(h->trimmed(25), c.message + kPromptSuffix);
    EXPECT_EQ(entries(), before);

    // F10: back to the field with the same text; row 25 blanked in the
    // frame pair.
    auto again = hub("{Wait}{F3}" + kClearField + c.typed + "{Enter}{F10}");
    ASSERT_TRUE(again->waiting);
    EXPECT_EQ(again->trimmed(25), "");
    EXPECT_TRUE(again->colours(25, 1, 10, 0));
    EXPECT_EQ(again->con.text(12, 31, 30), filled(c.field, 30));
    EXPECT_EQ(readFile("CAL.PTH"), kCalPth);
  }
}

TEST_F(SetupTest, DeviceFaultInTheProbeReturnsToTheFieldAfterF10) {
  faults.failNth(FaultOp::MakeDirectory, 1, 71);
  auto h = hub("{Wait}{F3}{Enter}");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->trimmed(25), "DISK ERROR," + kPromptSuffix);

  // After F10 the field is edited again and a new entry is probed.
  faults.failNth(FaultOp::MakeDirectory, 1, 71);
  auto d = setupAlone("{Enter}{F10}" + kClearField + "data2{Enter}");
  EXPECT_EQ(d->hub.config.dataPath, "DATA2");
  EXPECT_EQ(readFile("CAL.PTH"), "\"DATA2\"\r\n");
  writeFile("CAL.PTH", kCalPth);

  // Esc at the prompt ends the program; nothing was written.
  faults.failNth(FaultOp::MakeDirectory, 1, 72);
  auto quit = hub("{Wait}{F3}" + kClearField + "data2{Enter}{Esc}");
  EXPECT_EQ(quit->exitStatus, 0);
  EXPECT_TRUE(quit->screenBlank());
  EXPECT_TRUE(quit->con.isShutDown());
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);

  // A device input/output error is no device-class failure: the system
  // error stop names the probe's location.
  faults.failNth(FaultOp::MakeDirectory, 1, 57);
  auto stop = hub("{Wait}{F3}{Enter}");
  ASSERT_TRUE(stop->waiting);
  EXPECT_EQ(stop->trimmed(25), "SYSTEM ERROR  57  OCCURED ON LINE  206 .  Any key to Quit to DOS");
}

TEST_F(SetupTest, ProbeDirectoryIsRemovedEvenWhenTheFirstRemovalFails) {
  const auto before = entries();
  faults.failNth(FaultOp::RemoveDirectory, 1, 71);
  auto h = hub("{Wait}{F3}" + kClearField + "nosuch{Enter}");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->trimmed(25), "DISK ERROR," + kPromptSuffix);
  // The prompt is about the removal: the probe's directory is still there.
  EXPECT_TRUE(fs::is_directory(dir.path() / "NOSUCH"));
  fs::remove(dir.path() / "NOSUCH");

  faults.failNth(FaultOp::RemoveDirectory, 1, 71);
  auto retried = hub("{Wait}{F3}" + kClearField + "nosuch{Enter}{F10}");
  ASSERT_TRUE(retried->waiting);
  EXPECT_EQ(retried->trimmed(25), kMissing);
  EXPECT_EQ(entries(), before);
}

TEST_F(SetupTest, DeviceFaultWritingCalPthIsRetriedAfterF10) {
  faults.failNth(FaultOp::Write, 1, 70);
  auto h = hub("{Wait}{F3}" + kClearField + "data2{Enter}x");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->trimmed(25), "DISK ERROR," + kPromptSuffix);
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);

  faults.failNth(FaultOp::Write, 1, 70);
  auto retried = hub("{Wait}{F3}" + kClearField + "data2{Enter}{F10}");
  ASSERT_TRUE(retried->waiting);
  EXPECT_EQ(readFile("CAL.PTH"), "\"DATA2\"\r\n");
  EXPECT_EQ(retried->con.text(23, 2, 29), "Current Data Directory: DATA2");
  EXPECT_EQ(retried->trimmed(25), "");
}

TEST_F(SetupTest, FullDiskWritingCalPthRestartsTheMainMenu) {
  faults.failNth(FaultOp::Write, 1, 61);
  auto h = hub("{Wait}{F3}" + kClearField + "data2{Enter}{F10}");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->trimmed(25), "Data Disk is Full.  Esc to Continue.");

  // After Esc the main menu starts again in full, with the accepted path;
  // CAL.PTH keeps its old contents.
  faults.failNth(FaultOp::Write, 1, 61);
  auto restarted = hub("{Wait}{F3}" + kClearField + "data2{Enter}x{Esc}");
  ASSERT_TRUE(restarted->waiting);
  EXPECT_EQ(restarted->con.text(2, 9, 13), "GAGE ANALYSIS");
  EXPECT_EQ(restarted->con.text(23, 2, 29), "Current Data Directory: DATA2");
  EXPECT_EQ(restarted->trimmed(25), "");
  EXPECT_EQ(readFile("CAL.PTH"), kCalPth);
  faults.failNth(FaultOp::Write, 1, 61);
  EXPECT_EQ(hub("{Wait}{F3}" + kClearField + "data2{Enter}{Esc}{F2}{F1}")->started, "MSR-RNG");
}

}  // namespace
}  // namespace hubtest
