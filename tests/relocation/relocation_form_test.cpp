// The GAGE FILE TRANSFER ROUTINE form: its screen, its fields, the checks of
// F1 with their messages on row 17, the backup question, and how RELOCATR
// ends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "golden_row.h"
#include "relocator_fixture.h"
#include "workbench/box_drawing.h"

namespace reloctest {
namespace {

namespace box = workbench::box;
using testsupport::framedRow;
using namespace relocation::message;

const std::string kFill(1, '\xFE');

std::string fills(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kFill;
  return s;
}


std::string messageField(const std::string& text) { return text + std::string(78 - text.size(), ' '); }

class FormTest : public RelocatorTest {
 protected:
  void SetUp() override {
    RelocatorTest::SetUp();
    library("DATA", "OLD", 12);
    library("NEW", "NEW", 2);
  }
};

TEST_F(FormTest, OpensWithTheLastGageAndTheCurrentPath) {
  auto r = relocate("");
  ASSERT_TRUE(r->waiting);
  const std::string divider = box::line(box::kLeftTee, 78, box::kRightTee);
  EXPECT_EQ(r->con.row(1), box::line(box::kTopLeft, 78, box::kTopRight));
  EXPECT_EQ(r->con.row(2), framedRow({{9, "GAGE FILE TRANSFER ROUTINE"}}));
  EXPECT_EQ(r->con.row(3), divider);
  EXPECT_EQ(r->con.row(4), framedRow({{2, "Current Data Path:"}, {25, "DATA"}}));
  EXPECT_EQ(r->con.row(6), framedRow({{2, "No. Gages on Current Data Path: 12"}}));
  EXPECT_EQ(r->con.row(8), framedRow({{2, "Start at Gage No.:"}, {25, "12" + kFill}, {37, "End at Gage No.:"},
                                    {55, "12" + kFill}}));
  EXPECT_EQ(r->con.row(11), framedRow({{2, "New Data Path:"}, {25, "DATA" + fills(26)}}));
  EXPECT_EQ(r->con.row(13), framedRow({{2, "NOTE: This program modifies data files."}}));
  EXPECT_EQ(r->con.row(14), framedRow({{2, "      You MUST make a backup of your files before you start."}}));
  EXPECT_EQ(r->con.row(15), framedRow({{2, "      The DOS BACKUP command should be used. "}}));
  EXPECT_EQ(r->con.row(16), divider);
  EXPECT_EQ(r->con.row(17), framedRow({}));
  EXPECT_EQ(r->con.row(18), divider);
  EXPECT_EQ(r->con.row(20), framedRow({{2, "<F1> Perform Transfer"}, {28, "<Enter>     Next field"}}));
  EXPECT_EQ(r->con.row(21), framedRow({{28, "<Ctrl>+<\xCD\x10> Next field"}}));
  EXPECT_EQ(r->con.row(22), framedRow({{28, "<Ctrl>+<\x11\xCD> Prev field"}}));
  EXPECT_EQ(r->con.row(23), framedRow({{2, "<Esc>  Exit to OPTION MENU"}}));
  EXPECT_EQ(r->con.row(24), std::string(1, box::kBottomLeft) + std::string(78, box::kHorizontal) + box::kBottomRight);
  EXPECT_EQ(r->con.row(25), std::string(80, ' '));
  EXPECT_TRUE(r->colours(1, 1, 10, 0));
  EXPECT_TRUE(r->colours(2, 9, 10, 0));   // the title in the frame pair
  EXPECT_TRUE(r->colours(4, 2, 15, 9));
  EXPECT_TRUE(r->colours(17, 2, 10, 0));
  EXPECT_TRUE(r->colours(25, 1, 10, 0));
  EXPECT_EQ(r->con.screen().cursorRow(), 8);
  EXPECT_EQ(r->con.screen().cursorCol(), 25);

  // F1 at once: the same path.
  auto same = relocate("{F1}");
  EXPECT_EQ(same->message(), messageField(kSamePath));
  EXPECT_TRUE(same->colours(17, 2, 10, 0));
  EXPECT_TRUE(same->colours(4, 2, 15, 9));
}

TEST(RelocatorPaths, KeptWithATrailingBackslashAndShownWithoutUnlessADriveRoot) {
  struct Case {
    const char* read;  // DataPath from CAL.PTH
    const char* kept;
    const char* shown;
  };
  const Case cases[] = {
      {"DATA", "DATA\\", "DATA"},
      {"C:\\CAL\\", "C:\\CAL\\", "C:\\CAL"},
      {"A:", "A:\\", "A:\\"},
      {"C:\\", "C:\\", "C:\\"},
      {"\\LAB", "\\LAB\\", "\\LAB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(relocation::relocatorPath(c.read), c.kept) << c.read;
    EXPECT_EQ(relocation::shownPath(relocation::relocatorPath(c.read)), c.shown) << c.read;
  }
}

TEST_F(FormTest, FieldKeys) {
  // Ctrl+Left on the first field and Ctrl+Right on the last change nothing;
  // Enter and Ctrl+Right go on, Ctrl+Left goes back; letters go upper case.
  auto r = relocate("{CtrlLeft}{Del}1{Enter}{CtrlRight}x{CtrlRight}{CtrlLeft}{CtrlLeft}{CtrlLeft}{Del}4{Enter}7{CtrlRight}");
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->con.text(8, 25, 3), "4" + fills(2));
  EXPECT_EQ(r->con.text(8, 55, 3), "72" + kFill);
  EXPECT_EQ(r->con.text(11, 25, 6), "XATA" + fills(2));
  EXPECT_EQ(r->con.screen().cursorRow(), 11);  // on the path field again
}

TEST_F(FormTest, ChecksRefuseWithTheirMessagesAndChangeNothing) {
  fs::create_directory_symlink(dir.path() / "DATA", dir.path() / "LINK");
  write("NOTADIR", "a file");
  std::string typedDir = dir.path().string();
  for (char& c : typedDir) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    std::string keys;
    std::string message;
  };
  const std::vector<Case> cases = {
      {formKeys("0", "2", "NEW"), kBadRange},
      {formKeys("13", "13", "NEW"), kBadRange},
      {formKeys("5", "3", "NEW"), kBadRange},
      {formKeys("-1", "3", "NEW"), kBadRange},
      {formKeys("1", "13", "NEW"), kBadRange},
      {formKeys("0", "2", "NOSUCH"), kBadRange},  // the range is checked first
      {formKeys("12", "12", "NOSUCH"), kPathMissing},
      {formKeys("1", "2", "NOSUCH"), kPathMissing},
      {formKeys("1", "2", "NOTADIR"), kPathMissing},
      {formKeys("1", "2", "NOSUCH\\SUB"), kInvalidPath},
      {formKeys("1", "2", ""), kInvalidPath},
      {formKeys("1", "2", "da\"ta"), kInvalidPath},
      // The current directory however it is written.
      {formKeys("1", "2", "data\\"), kSamePath},
      {formKeys("1", "2", "LINK"), kSamePath},
      {formKeys("1", "2", "NEW\\..\\DATA"), kSamePath},
      {formKeys("1", "2", ".\\DATA"), kSamePath},
  };
  const Snapshot before = snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = relocate(c.keys);
    ASSERT_TRUE(r->waiting);  // back in the form
    EXPECT_EQ(r->message(), messageField(c.message));
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(fs::exists(dir.path() / "NOSUCH"));
  }
  // The row is blanked (70 columns) before the next check's message.
  auto twice = relocate(formKeys("1", "2", "NOSUCH") + "{F1}{Esc}");
  EXPECT_EQ(twice->started, "CERTLOG");
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FormTest, NoGagesOnTheCurrentPath) {
  write("DATA/GAGE-LIB", "");
  auto r = relocate("{F1}");
  EXPECT_EQ(r->con.text(6, 2, 33), "No. Gages on Current Data Path: 0");
  EXPECT_EQ(r->con.text(8, 25, 3), "0" + fills(2));
  EXPECT_EQ(r->message(), messageField(kBadRange));
}

TEST_F(FormTest, DeletedRecordInTheRange) {
  library("DATA", "OLD", 12, {}, {4});
  const Snapshot before = snapshot();
  auto r = relocate(formKeys("3", "5", "NEW"));
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->message(), messageField(kEmptyRecords));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FormTest, NewPathWithABrokenOffTransferOfItsOwn) {
  write("NEW/RELOCATR.JNL", "the journal of a transfer out of NEW");
  const Snapshot before = snapshot();
  auto r = relocate(formKeys("3", "5", "NEW"));
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->message(), messageField(kNewPathUnfinished));
  EXPECT_EQ(snapshot(), before);
}

// Files the transfer would miss or overwrite: a message naming the fault,
// any key, CERTLOG, and not one file changed.
TEST_F(FormTest, MissingOrTakenFileNamesStopBeforeAnyChange) {
  struct Case {
    const char* what;
    std::string remove, add;
    std::string message;
  };
  const std::string inTheWay = " already exists on new path, cannot perform transfer.";
  const Case cases[] = {
      {"a G- file of the range", "DATA/G-4", "", kGageFileMissing},
      {"a G- file after the range, which would be renumbered", "DATA/G-11", "", kGageFileMissing},
      {"a G- name taken in the new directory", "", "NEW/G-4", "Gage file G-4" + inTheWay},
      {"an LDGP- name taken in the new directory", "", "NEW/LDGP-5", "Gage file LDGP-5" + inTheWay},
      {"a GSP- name taken for a gage without one", "DATA/GSP-5", "NEW/GSP-5", "Gage file GSP-5" + inTheWay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    library("DATA", "OLD", 12);
    library("NEW", "NEW", 2);
    if (!c.remove.empty()) fs::remove(dir.path() / c.remove);
    if (!c.add.empty()) write(c.add, "already there");
    const Snapshot before = snapshot();
    auto r = relocate(formKeys("3", "5", "NEW"));
    ASSERT_TRUE(r->waiting);  // the message waits for a key
    EXPECT_EQ(r->message(), messageField(c.message));
    auto ended = relocate(formKeys("3", "5", "NEW") + "x");
    EXPECT_EQ(ended->started, "CERTLOG");
    EXPECT_TRUE(ended->con.rowTrimmed(2).empty());  // the screen cleared first
    EXPECT_EQ(snapshot(), before);
    if (!c.add.empty()) fs::remove(dir.path() / c.add);
  }
}

// A library that is a link, not a file, or the other directory's under a
// second name would be written through or replaced: refused at F1, nothing
// changed, however the link is made.
TEST_F(FormTest, LibraryThatIsALinkOrNotAFileIsRefused) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& data, const fs::path& newDir)> plant;
    std::string message;
  };
  const std::string notAFile = " is a link or not a file, cannot perform transfer.";
  const Case cases[] = {
      {"the new library a symbolic link to the current one",
       [](const fs::path&, const fs::path& n) { fs::create_symlink("../DATA/GAGE-LIB", n / "GAGE-LIB"); },
       "GAGE-LIB on new path" + notAFile},
      {"the new library a hard link to the current one",
       [](const fs::path& d, const fs::path& n) { fs::create_hard_link(d / "GAGE-LIB", n / "GAGE-LIB"); },
       "GAGE-LIB on new path is the current one, cannot perform transfer."},
      {"the new library a directory",
       [](const fs::path&, const fs::path& n) { fs::create_directory(n / "GAGE-LIB"); },
       "GAGE-LIB on new path" + notAFile},
      {"the current library a symbolic link into another directory",
       [](const fs::path& d, const fs::path&) {
         fs::rename(d / "GAGE-LIB", d / "ELSEWHERE");
         fs::create_symlink("ELSEWHERE", d / "GAGE-LIB");
       },
       "GAGE-LIB on current path" + notAFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.path() / "DATA");
    fs::remove_all(dir.path() / "NEW");
    fs::create_directory(dir.path() / "DATA");
    fs::create_directory(dir.path() / "NEW");
    library("DATA", "OLD", 3);
    for (const std::string prefix : {"G-", "GSP-", "LDGP-"})
      write("NEW/" + prefix + "4", "a gage of NEW without a record");
    c.plant(dir.path() / "DATA", dir.path() / "NEW");
    const Snapshot before = snapshot();
    auto r = relocate(formKeys("1", "1", "NEW"));
    ASSERT_TRUE(r->waiting);  // for the key that leads to CERTLOG
    EXPECT_EQ(r->message(), messageField(c.message));
    EXPECT_EQ(snapshot(), before);
  }
}

// The directories under a short name from the root, so that they fit the
// 30 characters of the field with a drive letter in front.
class OtherDriveTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    root = "RLC" + std::to_string(::getpid());
    fs::create_directory_symlink(dir.path(), fs::path("/tmp") / root);
    write("CAL.PTH", "\"C:\\TMP\\" + root + "\\DATA\"\r\n");
  }
  void TearDown() override {
    fs::remove(fs::path("/tmp") / root);
    FormTest::TearDown();
  }
  std::string root;
};

TEST_F(OtherDriveTest, OtherDriveLetterOrOtherFileSystem) {
  const Snapshot before = snapshot();
  const std::string other = "D:\\TMP\\" + root + "\\NEW";
  auto r = relocate(formKeys("3", "5", other));
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->message(), messageField(kOtherDrive));
  EXPECT_EQ(snapshot(), before);

  // The checks go on after message 6: a deleted record still shows message 7.
  library("DATA", "OLD", 12, {}, {4});
  EXPECT_EQ(relocate(formKeys("3", "5", other))->message(), messageField(kEmptyRecords));
  library("DATA", "OLD", 12);
  // ... and a missing gage file ends the program with message 5.
  fs::remove(dir.path() / "DATA/G-4");
  auto missing = relocate(formKeys("3", "5", other));
  EXPECT_EQ(missing->message(), messageField(kGageFileMissing));
  EXPECT_EQ(relocate(formKeys("3", "5", other) + "x")->started, "CERTLOG");
  library("DATA", "OLD", 12);

  // Without drive letters: a directory on another file system.
  const fs::path shm = fs::path("/dev/shm") / root;
  fs::create_directories(shm);
  struct stat a, b;
  ASSERT_EQ(::stat(shm.c_str(), &a), 0);
  ASSERT_EQ(::stat(dir.path().c_str(), &b), 0);
  if (a.st_dev != b.st_dev) {
    write("CAL.PTH", "\"\\TMP\\" + root + "\\DATA\"\r\n");
    const Snapshot unchanged = snapshot();
    EXPECT_EQ(relocate(formKeys("3", "5", "\\DEV\\SHM\\" + root))->message(), messageField(kOtherDrive));
    EXPECT_EQ(snapshot(), unchanged);
    // The same drive letter and the same file system: accepted.
    auto same = relocate(formKeys("3", "5", "C:\\TMP\\" + root + "\\NEW"));
    EXPECT_EQ(same->message().substr(0, 23), "Files will be modified.");
  }
  fs::remove_all(shm);
}

TEST_F(FormTest, BareDriveLetterIsTheDriveRoot) {
  RelocatorRun run(dir.path());
  relocation::Relocator r(run.platform);
  r.currentPath = "DATA\\";
  r.total = 12;
  r.startText = r.endText = "12";
  r.newPathText = "C:";
  run.con.type("{Esc}");  // for a prompt, should the root not be writable
  try {
    relocation::checkInput(r);
  } catch (const console::ScriptEnded&) {
  } catch (const workbench::QuitToDos&) {
  } catch (const console::ProgramStarted&) {
  }
  EXPECT_EQ(r.newPath, "C:\\");
}

TEST_F(FormTest, BackupQuestion) {
  const Snapshot before = snapshot();
  auto asked = relocate(formKeys("3", "5", "new"));
  ASSERT_TRUE(asked->waiting);
  EXPECT_EQ(asked->message(),
            messageField("Files will be modified.  Do you have a backup?  C to continue, Any key to exit"));
  EXPECT_TRUE(asked->colours(17, 2, 10, 0));

  // Any other key: the form again, drawn anew, with the texts kept.
  auto back = relocate(formKeys("3", "5", "new") + "n");
  ASSERT_TRUE(back->waiting);
  EXPECT_EQ(back->message(), std::string(78, ' '));
  EXPECT_EQ(back->con.text(8, 25, 3), "3" + fills(2));
  EXPECT_EQ(back->con.text(8, 55, 3), "5" + fills(2));
  EXPECT_EQ(back->con.text(11, 25, 4), "NEW" + kFill);
  EXPECT_EQ(back->con.screen().cursorRow(), 8);
  EXPECT_EQ(back->con.screen().cursorCol(), 25);
  EXPECT_EQ(snapshot(), before);

  // Lower-case c goes ahead; F1 again after the form came back works too.
  EXPECT_EQ(relocate(formKeys("3", "5", "new") + "n{F1}cx")->started, "CERTLOG");
  EXPECT_NE(snapshot(), before);
  EXPECT_EQ(read("NEW/G-3"), gageFile("G-", "OLD", 3));
}

TEST_F(FormTest, EscStartsCertlogAndWhenCertlogIsMissingTheProgramEnds) {
  const Snapshot before = snapshot();
  auto r = relocate("{Del}9{Esc}");
  EXPECT_EQ(r->started, "CERTLOG");
  EXPECT_TRUE(r->con.rowTrimmed(1).empty());
  EXPECT_EQ(snapshot(), before);

  RelocatorRun missing(dir.path());
  missing.starter.markMissing("CERTLOG");
  missing.run("{Esc}");
  ASSERT_TRUE(missing.waiting);
  EXPECT_EQ(missing.row(25), "SYSTEM ERROR  53  OCCURED ON LINE  200 .  Any key to Quit to DOS");
  RelocatorRun quit(dir.path());
  quit.starter.markMissing("CERTLOG");
  quit.run("{Esc}x");
  EXPECT_EQ(quit.exitStatus, 0);
}

TEST_F(FormTest, UnreadableJournalStopsBeforeTheForm) {
  write("DATA/RELOCATR.JNL", "RELOCATR TRANSFER JOURNAL 1\nNEW-PATH NEW\\\n");
  const Snapshot before = snapshot();
  auto r = relocate("");
  ASSERT_TRUE(r->waiting);
  EXPECT_EQ(r->message(), messageField("RELOCATR.JNL cannot be read, no transfer possible.  Any Key"));
  EXPECT_EQ(relocate("x")->started, "CERTLOG");
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace reloctest
