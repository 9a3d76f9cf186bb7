// The gage library, study directory and study files as the programs write
// and read them: byte-exact files after the edge cases, damaged files, and
// saves interrupted by a device fault and completed by F10.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "console/device_fault.h"
#include "data_directory_check.h"
#include "fake_method.h"
#include "gage_test_support.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/study_detail.h"
#include "workbench/study_files.h"

namespace workbench {
namespace {

using console::FaultOp;
using gagetest::deletedGage;
using gagetest::gageRecord;
using gagetest::indexEntry;
using gagetest::indexHeader;
using gagetest::pad;
using faketest::FakeMethod;

using Rig = gagetest::SessionRig<faketest::FakeMethod>;

const std::string kToday = "12-22-2026";
// The header record of a first study on the long method's files: only the counts are set.
const std::string kFirstStudyHeader = std::string(26, ' ') + "3 103 " + std::string(108, ' ');

struct LongRig : Rig {
  LongRig() : Rig(faketest::fakeProgram()) {}
  // Types a new gage into the Workspace and saves it (F5).
  void saveNewGage(const std::string& number, const std::string& name = "", const std::string& type = "") {
    clearWorkspace(session);
    session.workspace.gageNumber = number;
    session.workspace.gageName = name;
    session.workspace.gageType = type;
    ASSERT_TRUE(run("", gageSave));
  }
  // F1 then F5 on the study detail: a new study from the texts in memory.
  void saveNewStudy(const std::string& part = "") {
    newTemplate(session);
    session.workspace.text(StudyText::PartNumber) = part;
    ASSERT_TRUE(run("", [](StudySession& s) { EXPECT_TRUE(saveStudy(s)); }));
  }
};

class StudyFiles : public ::testing::Test {};

TEST_F(StudyFiles, FirstSaveOfANewGageWritesLibraryIndexAndFirstStudy) {
  LongRig rig;
  rig.saveNewGage("g-1", "MIC", "OUTSIDE");
  EXPECT_EQ(rig.read("GLN-LIB"), gageRecord("g-1", "MIC", "OUTSIDE"));
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("1", "1") + indexEntry("1", "0", "0", kToday));
  EXPECT_EQ(rig.read("GLN-1.1"), kFirstStudyHeader);
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageRecordNumber, 1);
  EXPECT_EQ(w.gageStatus, kGageEdit);
  EXPECT_FALSE(w.unsavedGage);
  EXPECT_EQ(w.studyNumber, 1);
  EXPECT_EQ(w.studyNumberText, "1");
  EXPECT_TRUE(w.studyLoaded);
  EXPECT_EQ(w.count(StudyText::Operators), 3);
  EXPECT_EQ(w.count(StudyText::Parts), 10);
  EXPECT_EQ(w.count(StudyText::Trials), 3);

  // F5 again rewrites the gage at its own record and adds no study.
  rig.session.workspace.gageName = "MIC 2";
  ASSERT_TRUE(rig.run("", gageSave));
  EXPECT_EQ(rig.read("GLN-LIB"), gageRecord("g-1", "MIC 2", "OUTSIDE"));
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("1", "1") + indexEntry("1", "0", "0", kToday));
}

// A file left at the next study number by a save cut short before its entry
// (an import killed after writing its readings) is nobody's: the next new
// study there is made anew, with none of its records.
TEST_F(StudyFiles, ANewStudyMakesALeftoverFileAtItsNumberAnew) {
  LongRig rig;
  rig.saveNewGage("G-1");
  rig.write("GLN-1.2", std::string(3 * kStudyRecordLength, 'x'));
  rig.saveNewStudy("P-2");
  EXPECT_EQ(rig.session.workspace.studyNumber, 2);
  EXPECT_EQ(rig.read("GLN-1.2"), kFirstStudyHeader);
}

TEST_F(StudyFiles, DeletedGageRecordsAreReusedInOrder) {
  LongRig rig;
  rig.write("GLN-LIB", gageRecord("A") + deletedGage() + gageRecord("C") + gageRecord("D") + deletedGage());
  rig.saveNewGage("NEW2");
  rig.saveNewGage("NEW5");
  rig.saveNewGage("NEW6");
  EXPECT_EQ(rig.read("GLN-LIB"), gageRecord("A") + gageRecord("NEW2") + gageRecord("C") + gageRecord("D") +
                                     gageRecord("NEW5") + gageRecord("NEW6"));
  for (const char* f : {"GLN-2.IDX", "GLN-5.IDX", "GLN-6.IDX", "GLN-2.1", "GLN-5.1", "GLN-6.1"})
    EXPECT_TRUE(rig.exists(f)) << f;
}

TEST_F(StudyFiles, LibraryFullWritesNothing) {
  LongRig rig;
  std::string lib;
  for (int i = 0; i < kMaxGages; ++i) lib += gageRecord("G" + std::to_string(i));
  rig.write("GLN-LIB", lib);
  clearWorkspace(rig.session);
  rig.session.workspace.gageNumber = "ONE MORE";
  ASSERT_TRUE(rig.run("x{F10}", gageSave));
  EXPECT_EQ(rig.p.con.text(18, 3, 40), "No more parts can be added to directory.");
  EXPECT_EQ(rig.read("GLN-LIB"), lib);
  EXPECT_FALSE(rig.exists("GLN-501.IDX"));
  EXPECT_EQ(rig.session.workspace.gageStatus, kGageNew);
}

TEST_F(StudyFiles, BlankGageNumberIsRefused) {
  LongRig rig;
  clearWorkspace(rig.session);
  rig.session.workspace.gageNumber = "   ";
  ASSERT_TRUE(rig.run("{Enter}{F10}", gageSave));
  EXPECT_EQ(rig.p.con.text(18, 3, 40), "Invalid Data in Gage Detail Information.");
  EXPECT_EQ(rig.p.con.text(19, 3, 37), "Correct Before File Save or Reports. ");
  EXPECT_FALSE(rig.exists("GLN-LIB"));
}

TEST_F(StudyFiles, DeletingTheMiddleOfThreeStudiesRelinksTheChain) {
  LongRig rig;
  rig.saveNewGage("G");
  rig.saveNewStudy("P2");
  rig.saveNewStudy("P3");
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("3", "3") + indexEntry("1", "0", "2", kToday) +
                                       indexEntry("2", "1", "3", kToday, "P2") +
                                       indexEntry("3", "2", "0", kToday, "P3"));
  ASSERT_TRUE(retrieveStudy(rig.session, 2));
  EXPECT_EQ(deleteStudyFiles(rig.session), StudyDeleteOutcome::Deleted);
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("2", "3") + indexEntry("1", "0", "3", kToday) +
                                       indexEntry("0", "-99", "-99", kToday, "P2") +
                                       indexEntry("3", "1", "0", kToday, "P3"));
  EXPECT_FALSE(rig.exists("GLN-1.2"));
  EXPECT_TRUE(rig.exists("GLN-1.1"));
  EXPECT_TRUE(rig.exists("GLN-1.3"));
  // The gage is read again with its last study.
  EXPECT_EQ(rig.session.workspace.studyNumber, 3);
  EXPECT_EQ(rig.session.workspace.text(StudyText::PartNumber), "P3");

  rig.saveNewStudy("P4");
  EXPECT_EQ(rig.session.workspace.studyNumber, 4);
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("3", "4") + indexEntry("1", "0", "3", kToday) +
                                       indexEntry("0", "-99", "-99", kToday, "P2") +
                                       indexEntry("3", "1", "4", kToday, "P3") +
                                       indexEntry("4", "3", "0", kToday, "P4"));
  EXPECT_EQ(studyChain(readDirectoryEntries(rig.session), 3), (std::vector<int>{1, 3, 4}));
}

TEST_F(StudyFiles, DeletionCutShortAfterItsHeaderIsDoneAgain) {
  // Deleting study 2 of two writes the header first: cut short there, the
  // list still shows study 2 and the gage comes back with it; deleting it
  // again unchains it, marks its entry and removes its file.
  LongRig rig;
  rig.saveNewGage("G");
  rig.saveNewStudy("P2");
  rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "2", kToday) +
                             indexEntry("2", "1", "0", kToday, "P2"));
  retrieveGage(rig.session, 1, true);
  EXPECT_EQ(rig.session.workspace.studyNumber, 2);
  EXPECT_EQ(rig.session.workspace.indexStudies, 2);
  EXPECT_EQ(deleteStudyFiles(rig.session), StudyDeleteOutcome::Deleted);
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("1", "1") + indexEntry("1", "0", "0", kToday) +
                                       indexEntry("0", "-99", "-99", kToday, "P2"));
  EXPECT_FALSE(rig.exists("GLN-1.2"));
  EXPECT_EQ(rig.session.workspace.studyNumber, 1);
}

TEST_F(StudyFiles, DeletingTheLastListedStudyRemovesTheGageWhateverTheHeaderCounts) {
  // A header counting studies the chain does not reach (as a save cut short
  // by an earlier version left it) does not keep the gage without a study.
  LongRig rig;
  rig.saveNewGage("G");
  rig.write("GLN-1.IDX", indexHeader("3", "3") + indexEntry("1", "0", "3", kToday));
  retrieveGage(rig.session, 1, true);
  ASSERT_EQ(rig.session.workspace.studyNumber, 1);
  EXPECT_EQ(deleteStudyFiles(rig.session), StudyDeleteOutcome::GageRemoved);
  EXPECT_EQ(rig.read("GLN-LIB"), deletedGage());
  EXPECT_FALSE(rig.exists("GLN-1.IDX"));
  EXPECT_FALSE(rig.exists("GLN-1.1"));
}

TEST_F(StudyFiles, NewStudyCutShortAfterItsEntryTakesTheSameNumberAgain) {
  // The entry of study 2 is written, nothing leads to it yet: the list and
  // the header know study 1 only, and the next new study is 2 again.
  LongRig rig;
  rig.saveNewGage("G");
  rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "0", kToday) +
                             indexEntry("2", "1", "0", kToday, "LOST"));
  rig.write("GLN-1.2", kFirstStudyHeader);
  retrieveGage(rig.session, 1, true);
  EXPECT_EQ(rig.session.workspace.studyNumber, 1);
  rig.saveNewStudy("P2");
  EXPECT_EQ(rig.session.workspace.studyNumber, 2);
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("2", "2") + indexEntry("1", "0", "2", kToday) +
                                       indexEntry("2", "1", "0", kToday, "P2"));
  // A study with measurements is never taken for one: the new study is 3.
  rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "0", kToday) +
                             indexEntry("2", "1", "0", kToday, "KEPT"));
  rig.write("GLN-1.2", kFirstStudyHeader + std::string(140, ' '));
  retrieveGage(rig.session, 1, true);
  rig.saveNewStudy("P3");
  EXPECT_EQ(rig.session.workspace.studyNumber, 3);
  EXPECT_EQ(rig.read("GLN-1.2"), kFirstStudyHeader + std::string(140, ' '));
}

TEST_F(StudyFiles, DeletingTheOnlyStudyRemovesTheGage) {
  LongRig rig;
  rig.saveNewGage("G1");
  rig.saveNewGage("G2");
  rig.write("GLN-17.IDX", "keep");
  EXPECT_EQ(deleteStudyFiles(rig.session), StudyDeleteOutcome::GageRemoved);
  EXPECT_EQ(rig.read("GLN-LIB"), gageRecord("G1") + deletedGage());
  EXPECT_FALSE(rig.exists("GLN-2.IDX"));
  EXPECT_FALSE(rig.exists("GLN-2.1"));
  EXPECT_TRUE(rig.exists("GLN-1.IDX"));
  EXPECT_TRUE(rig.exists("GLN-17.IDX"));
  EXPECT_EQ(rig.session.workspace.gageStatus, kGageNew);
  EXPECT_TRUE(rig.session.workspace.gageRemoved);
  // The studies screen then ends at once, and F7 afterwards has no gage.
  ASSERT_TRUE(rig.run("", studies));
  EXPECT_FALSE(rig.session.workspace.gageRemoved);
  ASSERT_TRUE(rig.run("x", studies));
  EXPECT_EQ(rig.p.con.text(17, 15, 19), "No Gage in Memory. ");
}

TEST_F(StudyFiles, RetrieveLoadsTheLastStudyWithItsMeasurements) {
  LongRig rig;
  rig.write("GLN-LIB", gageRecord("G-4", "CALIPER", "DIAL"));
  rig.write("GLN-1.IDX", indexHeader("2", "4") + indexEntry("0", "-99", "-99") + indexEntry("0", "-99", "-99") +
                             indexEntry("3", "0", "4", "01-02-2025", "P3") +
                             indexEntry("4", "3", "0", "03-04-2025", "P4", "OD"));
  std::string data(140, '\0');
  data.replace(1, 40, pad("12.5", 8) + pad("12.6", 8) + std::string(24, ' '));
  data.replace(41, 40, pad("12.4", 8) + pad("-1", 8) + std::string(24, ' '));
  data.replace(81, 40, std::string(40, ' '));
  const std::string header = pad("1.0", 8) + pad("2.0", 8) + pad("MM", 10) + "2 " + "1 " + "2 " +
                             pad("ME", 20) + pad("NOTE", 70) + pad("3", 8) + std::string(10, ' ');
  rig.write("GLN-1.4", header + data);
  ASSERT_TRUE(rig.run("", [](StudySession& s) { retrieveGage(s, 1, true); }));
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageNumber, "G-4");
  EXPECT_EQ(w.gageType, "DIAL");
  EXPECT_TRUE(w.unsavedGage);
  EXPECT_EQ(w.studyNumber, 4);
  EXPECT_EQ(w.studyPosition, 4);
  EXPECT_EQ(w.indexStudies, 2);
  EXPECT_EQ(w.studyDate, "03-04-2025");
  EXPECT_EQ(w.text(StudyText::Characteristic), "OD");
  EXPECT_EQ(w.text(StudyText::Unit), "MM");
  EXPECT_EQ(w.text(StudyText::Comment), "NOTE");
  EXPECT_EQ(w.text(StudyText::Process), "3");
  EXPECT_EQ(w.count(StudyText::Operators), 2);
  EXPECT_EQ(w.count(StudyText::Parts), 1);
  EXPECT_TRUE(w.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(1, 1, 1), pad("12.5", 8));
  EXPECT_EQ(rig.method.grid.cell(1, 2, 2), pad("-1", 8));
  EXPECT_EQ(rig.method.grid.cell(1, 1, 3), std::string(8, ' '));

  // A study with only its header: the table is cleared, nothing counts as loaded.
  rig.write("GLN-1.3", header);
  ASSERT_TRUE(retrieveStudy(rig.session, 3));
  EXPECT_FALSE(w.dataLoaded);
  EXPECT_EQ(rig.method.grid.cell(1, 1, 1), "");
}

TEST_F(StudyFiles, GageWithoutStudiesLeavesNoStudyOfTheGageBefore) {
  LongRig rig;
  rig.write("GLN-LIB", gageRecord("WITH") + gageRecord("WITHOUT"));
  rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "0", "05-06-2024", "PN"));
  rig.write("GLN-1.1", kFirstStudyHeader + std::string(140, ' '));
  retrieveGage(rig.session, 1, true);
  rig.method.grid.cell(1, 1, 1) = "9.9";
  ASSERT_EQ(rig.session.workspace.studyNumber, 1);
  retrieveGage(rig.session, 2, true);
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageNumber, "WITHOUT");
  EXPECT_EQ(w.studyNumber, 0);
  EXPECT_EQ(w.studyNumberText, "");
  EXPECT_FALSE(w.studyLoaded);
  EXPECT_FALSE(w.dataLoaded);
  EXPECT_EQ(w.text(StudyText::PartNumber), "");
  EXPECT_EQ(w.studyDate, kToday);
  EXPECT_EQ(rig.method.grid.cell(1, 1, 1), "");
  EXPECT_FALSE(rig.exists("GLN-2.IDX"));  // reading does not create the directory
}

TEST_F(StudyFiles, DamagedFilesAreReadConservatively) {
  // Library of two whole records and a part of a third. Records are counted
  // to the nearest whole number: a part of less than half a record (an end
  // mark, say) is not a record and the next gage replaces it; a larger part
  // is read as a gage, with blanks where the file ends, and kept.
  {
    LongRig rig;
    const std::string lib = gageRecord("A") + gageRecord("B") + "\x1a";
    rig.write("GLN-LIB", lib);
    EXPECT_EQ(gageSelectionList(readLibrary(rig.session, 0)).size(), 2u);
    rig.saveNewGage("NEW");
    EXPECT_EQ(rig.session.workspace.gageRecordNumber, 3);
    EXPECT_EQ(rig.read("GLN-LIB"), gageRecord("A") + gageRecord("B") + gageRecord("NEW"));
  }
  {
    LongRig rig;
    const std::string part = gageRecord("C3").substr(0, 40);
    const std::string lib = gageRecord("A") + gageRecord("B") + part;
    rig.write("GLN-LIB", lib);
    const auto list = gageSelectionList(readLibrary(rig.session, 0));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].numberField, pad("C3", 15));
    EXPECT_EQ(list[2].record, 3);
    rig.saveNewGage("NEW");
    EXPECT_EQ(rig.session.workspace.gageRecordNumber, 4);
    EXPECT_EQ(rig.read("GLN-LIB"), lib + std::string(35, ' ') + gageRecord("NEW"));
  }
  // The header names a study the directory does not hold: the last study of
  // the chain is loaded, as the list shows it, and no file is created for
  // the one the header names.
  {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("G"));
    rig.write("GLN-1.IDX", indexHeader("1", "5") + indexEntry("1", "0", "0"));
    retrieveGage(rig.session, 1, true);
    EXPECT_EQ(rig.session.workspace.studyNumber, 1);
    EXPECT_FALSE(rig.exists("GLN-1.5"));
    // A new study then goes behind the end of the chain, not beside it.
    rig.session.workspace.text(StudyText::Operators) = "2";
    rig.session.workspace.text(StudyText::Parts) = "2";
    rig.session.workspace.text(StudyText::Trials) = "2";
    rig.saveNewStudy("P2");
    EXPECT_EQ(rig.read("GLN-1.IDX"),
              indexHeader("2", "2") + indexEntry("1", "0", "2") + indexEntry("2", "1", "0", "", "P2"));
  }
  // The header names a study the chain goes on from: the same.
  {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("G"));
    rig.write("GLN-1.IDX", indexHeader("2", "1") + indexEntry("1", "0", "2") + indexEntry("2", "1", "0"));
    rig.write("GLN-1.1", kFirstStudyHeader);
    rig.write("GLN-1.2", kFirstStudyHeader);
    retrieveGage(rig.session, 1, true);
    EXPECT_EQ(rig.session.workspace.studyNumber, 2);
    rig.saveNewStudy("P3");
    EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("3", "3") + indexEntry("1", "0", "2") + indexEntry("2", "1", "3") +
                                         indexEntry("3", "2", "0", "", "P3"));
  }
  // Counts out of range or not numbers are held to the accepted ranges; the
  // texts stay as read, so a save refuses them until they are mended.
  {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("G"));
    rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "0"));
    rig.write("GLN-1.1", std::string(26, ' ') + "9 XX-4" + std::string(108, ' ') + std::string(140 * 12, 'Z'));
    retrieveGage(rig.session, 1, true);
    const Workspace& w = rig.session.workspace;
    EXPECT_EQ(w.count(StudyText::Operators), 3);
    EXPECT_EQ(w.count(StudyText::Parts), 1);
    EXPECT_EQ(w.count(StudyText::Trials), 2);
    EXPECT_EQ(w.text(StudyText::Operators), "9");
    EXPECT_TRUE(w.dataLoaded);
    EXPECT_EQ(rig.method.grid.cell(1, 3, 3), "ZZZZZZZZ");
    const std::string before = rig.read("GLN-1.1");
    ASSERT_TRUE(rig.run("x", [](StudySession& s) { EXPECT_FALSE(saveStudy(s)); }));
    EXPECT_EQ(rig.p.con.text(2, 65, 13), "INVALID DATA ");
    EXPECT_EQ(rig.read("GLN-1.1"), before);
  }
  // An entry whose study file is missing: the study comes from its entry,
  // with no measurements, and reading creates no file.
  {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("G"));
    rig.write("GLN-1.IDX", indexHeader("1", "1") + indexEntry("1", "0", "0", "", "PN"));
    retrieveGage(rig.session, 1, true);
    EXPECT_EQ(rig.session.workspace.studyNumber, 1);
    EXPECT_EQ(rig.session.workspace.text(StudyText::PartNumber), "PN");
    EXPECT_FALSE(rig.session.workspace.dataLoaded);
    EXPECT_FALSE(rig.exists("GLN-1.1"));
  }
  // An index with a part of less than half a record at its end: it is no
  // record, and the next study's entry replaces it.
  {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("G"));
    const std::string index = indexHeader("1", "1") + indexEntry("1", "0", "0") + "2  1";
    rig.write("GLN-1.IDX", index);
    rig.write("GLN-1.1", kFirstStudyHeader);
    retrieveGage(rig.session, 1, true);
    rig.saveNewStudy();
    EXPECT_EQ(rig.session.workspace.studyNumber, 2);
    EXPECT_EQ(rig.read("GLN-1.IDX"),
              indexHeader("2", "2") + indexEntry("1", "0", "2") + indexEntry("2", "1", "0"));
  }
  // A delete whose links point past the end of the index writes only the
  // entries that exist.
  {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("G"));
    const std::string index = indexHeader("2", "2") + indexEntry("1", "0", "2") + indexEntry("2", "1", "8");
    rig.write("GLN-1.IDX", index);
    rig.write("GLN-1.2", kFirstStudyHeader);
    retrieveGage(rig.session, 1, true);
    ASSERT_EQ(rig.session.workspace.studyNumber, 2);
    deleteStudyFiles(rig.session);
    EXPECT_EQ(rig.read("GLN-1.IDX"),
              indexHeader("1", "1") + indexEntry("1", "0", "0") + indexEntry("0", "-99", "-99"));
  }
}

// The bytes of the files after a save, with the n-th operation of a kind
// failing with a write protection and retried by F10.
struct Interrupted {
  FaultOp op;
  int nth;
};

TEST_F(StudyFiles, NewGageSaveInterruptedAndRetriedEqualsAnUndisturbedSave) {
  auto files = [](LongRig& rig) {
    return rig.read("GLN-LIB") + "|" + rig.read("GLN-2.IDX") + "|" + rig.read("GLN-2.1");
  };
  LongRig quiet;
  quiet.write("GLN-LIB", gageRecord("A") + deletedGage());
  quiet.saveNewGage("B", "NAME", "TYPE");
  const std::string expected = files(quiet);
  const Interrupted cases[] = {{FaultOp::Open, 1}, {FaultOp::Open, 2}, {FaultOp::Open, 3}, {FaultOp::Open, 4},
                               {FaultOp::Read, 1}, {FaultOp::Read, 2}, {FaultOp::Write, 1},
                               {FaultOp::Write, 2}, {FaultOp::Write, 3}, {FaultOp::Write, 4}};
  for (const Interrupted& c : cases) {
    LongRig rig;
    rig.write("GLN-LIB", gageRecord("A") + deletedGage());
    clearWorkspace(rig.session);
    rig.session.workspace.gageNumber = "B";
    rig.session.workspace.gageName = "NAME";
    rig.session.workspace.gageType = "TYPE";
    rig.p.faults.failNth(c.op, c.nth, console::fault::kPermissionDenied);
    ASSERT_TRUE(rig.run("{F10}", gageSave)) << static_cast<int>(c.op) << " " << c.nth;
    rig.p.faults.clear();
    EXPECT_TRUE(rig.p.con.scriptUsedUp()) << "no fault at " << static_cast<int>(c.op) << " " << c.nth;
    EXPECT_EQ(files(rig), expected) << static_cast<int>(c.op) << " " << c.nth;
  }
}

TEST_F(StudyFiles, StudySaveInterruptedAndRetriedEqualsAnUndisturbedSave) {
  auto prepare = [](LongRig& rig) {
    rig.saveNewGage("G");
    rig.session.workspace.text(StudyText::Unit) = "MM";
    rig.session.workspace.text(StudyText::Comment) = "FIRST";
    ASSERT_TRUE(rig.run("", [](StudySession& s) { saveStudy(s); }));
    newTemplate(rig.session);
    rig.session.workspace.text(StudyText::PartNumber) = "SECOND";
  };
  auto files = [](LongRig& rig) { return rig.read("GLN-1.IDX") + "|" + rig.read("GLN-1.1") + "|" + rig.read("GLN-1.2"); };
  LongRig quiet;
  prepare(quiet);
  ASSERT_TRUE(quiet.run("", [](StudySession& s) { saveStudy(s); }));
  const std::string expected = files(quiet);
  ASSERT_NE(expected.find("SECOND"), std::string::npos);
  // Writes: the study's header record, the last entry's link, the index header, the new entry.
  const Interrupted cases[] = {{FaultOp::Open, 1}, {FaultOp::Open, 2}, {FaultOp::Read, 1},
                               {FaultOp::Read, 2}, {FaultOp::Write, 1}, {FaultOp::Write, 2},
                               {FaultOp::Write, 3}, {FaultOp::Write, 4}};
  for (const Interrupted& c : cases) {
    LongRig rig;
    prepare(rig);
    rig.p.faults.failNth(c.op, c.nth, console::fault::kDiskNotReady);
    ASSERT_TRUE(rig.run("{F10}", [](StudySession& s) { saveStudy(s); }));
    rig.p.faults.clear();
    EXPECT_TRUE(rig.p.con.scriptUsedUp()) << "no fault at " << static_cast<int>(c.op) << " " << c.nth;
    EXPECT_EQ(files(rig), expected) << static_cast<int>(c.op) << " " << c.nth;
  }
}

TEST_F(StudyFiles, NewStudyOnADamagedHeaderGoesBehindTheChainTheListWalks) {
  // The header calls study 3 the last, and 3 is live without a next link,
  // but the chain from the first study stops at 1 (2 does not link back).
  LongRig rig;
  rig.write("GLN-LIB", gageRecord("G"));
  const std::string two = indexEntry("2", "3", "0"), three = indexEntry("3", "2", "0");
  rig.write("GLN-1.IDX", indexHeader("3", "3") + indexEntry("1", "0", "2") + two + three);
  rig.write("GLN-1.1", kFirstStudyHeader);
  retrieveGage(rig.session, 1, true);
  ASSERT_TRUE(retrieveStudy(rig.session, 1));
  rig.saveNewStudy("NEW");
  EXPECT_EQ(rig.session.workspace.studyNumber, 4);
  // The header is written anew from the chain, so the study list shows 4.
  EXPECT_EQ(rig.read("GLN-1.IDX"), indexHeader("2", "4") + indexEntry("1", "0", "4") + two + three +
                                       indexEntry("4", "1", "0", "", "NEW"));
  EXPECT_EQ(studyChain(readDirectoryEntries(rig.session), readDirectoryHeader(rig.session).studies),
            (std::vector<int>{1, 4}));
}

// A save stopped before each of its file operations in turn (a device that
// fails for good, answered by quitting) leaves nothing half visible: the
// library names no gage without a directory and first study, no header
// counts a study without an entry, no listed study lacks its file; and the
// next save of the same gage or study comes out whole.
TEST_F(StudyFiles, SaveStoppedAtAnyOperationLeavesNoHalfGageOrStudy) {
  struct Case {
    const char* what;
    std::function<void(LongRig&)> before;
    std::function<void(StudySession&)> save;
  };
  const auto gage = [](StudySession& s) {
    clearWorkspace(s);
    s.workspace.gageNumber = "NEW";
    gageSave(s);
  };
  const auto study = [](StudySession& s) {
    newTemplate(s);
    s.workspace.text(StudyText::PartNumber) = "NEW";
    saveStudy(s);
  };
  const Case cases[] = {
      {"new gage", [](LongRig& r) { r.saveNewGage("OLD"); }, gage},
      {"new study", [](LongRig& r) { r.saveNewGage("OLD"); }, study},
      {"new study behind another", [](LongRig& r) { r.saveNewGage("OLD"); r.saveNewStudy("SECOND"); }, study},
  };
  const auto allFiles = [](LongRig& rig) {
    std::map<std::string, std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(rig.p.dir.path() / "DATA"))
      files[f.path().filename().string()] = testsupport::fileBytes(f.path());
    return files;
  };
  // The files with each directory's header as the programs read it.
  const auto asListed = [](std::map<std::string, std::string> files) {
    for (auto& [name, bytes] : files) {
      if (!name.ends_with(".IDX") || bytes.size() < kIndexRecordLength) continue;
      IndexEntries entries;
      for (std::size_t at = kIndexRecordLength; at + kIndexRecordLength <= bytes.size(); at += kIndexRecordLength)
        entries.push_back(splitIndexEntry(bytes.substr(at, kIndexRecordLength)));
      const std::vector<int> chain = studyChain(entries, kMaxStudyNumber);
      if (!chain.empty())
        bytes.replace(0, kIndexRecordLength, composeIndexHeader({static_cast<int>(chain.size()), chain.back()}));
    }
    return files;
  };
  for (const Case& c : cases) {
    int operations = 0;
    std::map<std::string, std::string> undisturbed;
    {
      LongRig rig;
      c.before(rig);
      rig.p.faults.setObserver([&](FaultOp) { ++operations; });
      ASSERT_TRUE(rig.run("", c.save));
      rig.p.faults.clear();
      undisturbed = allFiles(rig);
    }
    ASSERT_GT(operations, 3) << c.what;
    for (int stop = 1; stop <= operations; ++stop) {
      LongRig rig;
      c.before(rig);
      const std::string library = rig.read("GLN-LIB"), first = rig.read("GLN-1.1");
      int seen = 0;
      rig.p.faults.setObserver([&](FaultOp) {
        if (++seen == stop) throw console::DeviceFault(console::fault::kDeviceIO, "stopped");
      });
      EXPECT_THROW(rig.run("x", c.save), QuitToDos) << c.what << " " << stop;
      rig.p.faults.clear();
      const auto dataDir = rig.p.dir.path() / "DATA";
      EXPECT_EQ(testsupport::dataDirectoryProblems(dataDir, rig.session.program), std::vector<std::string>{})
          << c.what << " stopped at operation " << stop;
      EXPECT_EQ(rig.read("GLN-LIB").substr(0, 75), library.substr(0, 75)) << c.what << " " << stop;
      EXPECT_EQ(rig.read("GLN-1.1"), first) << c.what << " " << stop;
      // A save stopped after its link reads as done: the list shows the new
      // study and the header is read from the list. Otherwise the same save
      // again, undisturbed, writes what one undisturbed save writes.
      if (asListed(allFiles(rig)) == asListed(undisturbed)) continue;
      retrieveGage(rig.session, 1, true);
      ASSERT_TRUE(retrieveStudy(rig.session, 1));
      ASSERT_TRUE(rig.run("", c.save)) << c.what << " " << stop;
      EXPECT_EQ(allFiles(rig), undisturbed) << c.what << " saved again after a stop at operation " << stop;
    }
  }
}

}  // namespace
}  // namespace workbench
