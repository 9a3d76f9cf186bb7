// The gage and study screens on the virtual console: gage detail, the gage
// list and its paging, the study detail of each template, the study list,
// the delete gage screen, and the resume after a transfer.

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_method.h"
#include "gage_test_support.h"
#include "workbench/field_editor.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/study_files.h"

namespace workbench {
namespace {

using gagetest::deletedGage;
using gagetest::gageRecord;
using gagetest::indexEntry;
using gagetest::indexHeader;
using gagetest::pad;

const std::string kFill(1, kFillChar);
std::string fill(int n) { return std::string(static_cast<std::size_t>(n), kFillChar); }
const std::string kFirstStudyHeader = std::string(26, ' ') + "3 103 " + std::string(108, ' ');

struct Rig : gagetest::SessionRig<faketest::FakeMethod> {
  Rig() : SessionRig(faketest::fakeProgram()) {}
  // A library of gages "G01".."Gnn" named "Nnn", listed in reverse record order.
  void libraryOf(int gages) {
    std::string lib;
    for (int i = gages; i >= 1; --i) {
      const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
      lib += gageRecord("G" + n, "N" + n);
    }
    write("GLN-LIB", lib);
  }
  void directoryOf(int gage, int studies) { SessionRig::directoryOf(gage, studies, kFirstStudyHeader); }
};

TEST(GageDetailScreen, FieldsEditedInTheWorkspace) {
  Rig rig;
  rig.session.workspace.gageStatus = kGageEdit;
  rig.session.workspace.gageName = "MIC";
  EXPECT_FALSE(rig.run("ab{Enter}{Up}{Down}{Down}long type{CtrlLeft}", gageDetail));
  auto& con = rig.p.con;
  EXPECT_EQ(con.text(2, 9, 12), "GAGE DETAIL ");
  EXPECT_EQ(con.text(2, 65, 4), "EDIT");
  EXPECT_EQ(con.text(4, 2, 12), "Gage Number:");
  EXPECT_EQ(con.text(4, 25, 15), "AB" + fill(13));
  EXPECT_EQ(con.text(6, 2, 10), "Gage Name:");
  EXPECT_EQ(con.text(6, 25, 15), "MIC" + fill(12));
  EXPECT_EQ(con.text(8, 2, 10), "Gage Type:");
  EXPECT_EQ(con.text(8, 25, 20), "LONG TYPE" + fill(11));
  EXPECT_EQ(con.text(20, 56, 13), "<F1> Template");
  EXPECT_EQ(con.text(20, 28, 19), "<Enter>  Next field");
  // Ctrl+Left from the type field went back to the name field.
  EXPECT_EQ(con.screen().cursorRow(), 6);
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageNumber, "AB");
  EXPECT_EQ(w.gageType, "LONG TYPE");

  Rig fresh;
  EXPECT_TRUE(fresh.run("x{Esc}", gageDetail));
  EXPECT_EQ(fresh.session.workspace.gageNumber, "X");
  EXPECT_EQ(fresh.p.con.rowTrimmed(2), "");  // the screen is cleared on Esc
  EXPECT_EQ(fresh.p.con.text(20, 56, 13), std::string(13, ' '));  // NEW: no template legend
}

TEST(GageListScreen, TwentyFiveGagesPageByTen) {
  struct Case {
    std::string keys;
    int firstItem;   // on row 5
    int lastRow;     // the last row with an item
  };
  const Case cases[] = {
      {"", 1, 14},
      {"{PgDn}", 11, 14},
      {"{PgDn}{PgDn}", 21, 9},
      {"{PgDn}{PgDn}{PgDn}", 1, 14},         // wraps to the first page
      {"{PgDn}{PgDn}{PgUp}", 11, 14},        // from 21-25 back to 11-20
      {"{PgUp}", 1, 14},                     // the first page stays
      {"30{PgUp}", 1, 14},                   // no valid item: PgUp turns the page
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.libraryOf(25);
    EXPECT_FALSE(rig.run(c.keys, gageRetrieve)) << c.keys;
    auto& con = rig.p.con;
    EXPECT_EQ(con.text(2, 65, 12), "RETRIEVE    ") << c.keys;
    EXPECT_EQ(con.text(4, 2, 6), "Item #");
    EXPECT_EQ(con.text(4, 10, 7), "Gage No");
    EXPECT_EQ(con.text(4, 34, 9), "Gage Name");
    EXPECT_EQ(con.text(17, 3, 16), "Enter Selection:");
    const std::string first = (c.firstItem < 10 ? "0" : "") + std::to_string(c.firstItem);
    EXPECT_EQ(con.text(5, 2, 3), pad(" " + std::to_string(c.firstItem), 3)) << c.keys;
    EXPECT_EQ(con.text(5, 10, 15), pad("G" + first, 15)) << c.keys;
    EXPECT_EQ(con.text(5, 34, 15), pad("N" + first, 15)) << c.keys;
    for (int row = c.lastRow + 1; row <= 14; ++row) EXPECT_EQ(con.text(row, 2, 75), std::string(75, ' ')) << row;
    EXPECT_NE(con.text(c.lastRow, 10, 3), "   ") << c.keys;
    // The selection field starts empty after a page turn.
    EXPECT_EQ(con.text(17, 20, 3), fill(3)) << c.keys;
  }
}

TEST(GageListScreen, SelectionRetrievesTheListedGage) {
  struct Case {
    std::string keys;
    int record;  // 0: nothing retrieved
    bool returned;
  };
  // Gages are listed G01..G25 but stored in reverse, so item i is record 26 - i.
  const Case cases[] = {{"3{Enter}", 23, true},  {"{PgDn}12{PgDn}", 14, true}, {"2.5{Enter}", 24, true},
                        {".5{Enter}", 0, false}, {"26{Enter}", 0, false},      {"X{Enter}", 0, false},
                        {"{Esc}", 0, true}};
  for (const Case& c : cases) {
    Rig rig;
    rig.libraryOf(25);
    EXPECT_EQ(rig.run(c.keys, gageRetrieve), c.returned) << c.keys;
    EXPECT_EQ(rig.session.workspace.gageRecordNumber, c.record) << c.keys;
    EXPECT_EQ(rig.session.mode, c.returned ? FrameMode::Fields : FrameMode::Selection) << c.keys;
  }
  // An unsaved gage asks first; N keeps it.
  Rig rig;
  rig.libraryOf(3);
  retrieveGage(rig.session, 1, true);
  EXPECT_TRUE(rig.run("1{Enter}N", gageRetrieve));
  EXPECT_EQ(rig.p.con.text(18, 4, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(rig.session.workspace.gageRecordNumber, 1);
  EXPECT_TRUE(rig.run("1{Enter}Y", gageRetrieve));
  EXPECT_EQ(rig.session.workspace.gageRecordNumber, 3);
  EXPECT_EQ(rig.session.workspace.gageNumber, "G01");
}

TEST(GageListScreen, EmptyLibraryLeavesOnlyWithEsc) {
  Rig rig;
  EXPECT_FALSE(rig.run("1{Enter}{PgDn}{PgUp}", gageRetrieve));
  EXPECT_EQ(rig.p.con.text(5, 2, 20), std::string(20, ' '));
  EXPECT_TRUE(rig.run("{Esc}", gageRetrieve));
  EXPECT_EQ(rig.session.workspace.gageStatus, kGageNew);
}

TEST(StudyDetailScreen, CountOutOfRangeIsRefusedAndStaysOnTheScreen) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G"));
  rig.directoryOf(1, 1);
  retrieveGage(rig.session, 1, true);
  const std::string before = rig.read("GLN-1.1");
  // Seven Enters reach the operators field.
  EXPECT_FALSE(rig.run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}4{F5}", studies));
  EXPECT_EQ(rig.p.con.text(2, 65, 13), "INVALID DATA ");
  EXPECT_EQ(rig.p.con.text(9, 30, 2), "4" + kFill);
  EXPECT_EQ(rig.read("GLN-1.1"), before);
  EXPECT_EQ(rig.session.workspace.text(StudyText::Operators), "4");
  // "3." is the same count as "3".
  Rig ok;
  ok.write("GLN-LIB", gageRecord("G"));
  ok.directoryOf(1, 1);
  retrieveGage(ok.session, 1, true);
  EXPECT_FALSE(ok.run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3.{F5}", studies));
  EXPECT_EQ(ok.read("GLN-1.1").substr(26, 6), "3 3.3 ");
  EXPECT_EQ(ok.session.workspace.count(StudyText::Parts), 3);
}

TEST(StudyDetailScreen, NewTemplateAndClear) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G"));
  rig.directoryOf(1, 2);
  retrieveGage(rig.session, 1, true);
  rig.method.grid.cell(1, 1, 1) = "1.5";
  rig.session.workspace.dataLoaded = true;
  EXPECT_FALSE(rig.run("{F1}", studies));
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.studyNumber, 0);
  EXPECT_EQ(w.studyNumberText, "");
  EXPECT_FALSE(w.studyLoaded);
  EXPECT_FALSE(w.dataLoaded);
  EXPECT_EQ(w.text(StudyText::PartNumber), "PART 2");  // the texts stay
  EXPECT_EQ(rig.method.grid.cell(1, 1, 1), "");
  EXPECT_EQ(rig.p.con.text(2, 65, 4), "NEW ");

  EXPECT_FALSE(rig.run("{F9}", studies));
  EXPECT_EQ(rig.p.con.text(9, 35, 34), "Study will be Cleared from Memory.");
  EXPECT_EQ(rig.p.con.screen().cursorRow(), 11);
  EXPECT_EQ(rig.p.con.screen().cursorCol(), 47);
  EXPECT_FALSE(rig.run("{F9}Y", studies));
  EXPECT_EQ(w.text(StudyText::PartNumber), "");
  EXPECT_EQ(w.text(StudyText::Operators), "");
  EXPECT_EQ(w.studyDate, "12-22-2026");
}

TEST(StudyListScreen, TwelveStudiesAndTheConfirmation) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G"));
  rig.directoryOf(1, 12);
  retrieveGage(rig.session, 1, true);
  EXPECT_FALSE(rig.run("{F4}", studies));
  auto& con = rig.p.con;
  EXPECT_EQ(con.text(2, 65, 12), "RETRIEVE    ");
  EXPECT_EQ(con.text(4, 2, 57), "Item #  Study Date   Part Number           Char. Measured");
  EXPECT_EQ(con.text(16, 3, 16), "Enter Selection:");
  EXPECT_EQ(con.text(5, 2, 58), " 1      01-01-2025   PART 1                CHAR           ");
  EXPECT_EQ(con.text(14, 2, 30), " 10     01-00-2025   PART 10  ");
  EXPECT_FALSE(rig.run("{F4}{PgDn}", studies));
  EXPECT_EQ(con.text(5, 2, 30), " 11     01-01-2025   PART 11  ");
  EXPECT_EQ(con.text(6, 2, 30), " 12     01-02-2025   PART 12  ");
  for (int row = 7; row <= 14; ++row) EXPECT_EQ(con.text(row, 2, 75), std::string(75, ' ')) << row;

  // N leaves the study in memory; Y retrieves the item.
  const Workspace& w = rig.session.workspace;
  EXPECT_FALSE(rig.run("{F4}3{Enter}", studies));
  EXPECT_EQ(con.text(18, 4, 32), "Any Data NOT Saved will be Lost.");
  EXPECT_EQ(con.text(19, 4, 21), "Confirm  Y(Yes)/N(No)");
  EXPECT_FALSE(rig.run("{F4}3{Enter}N", studies));
  EXPECT_EQ(w.studyNumber, 12);
  EXPECT_EQ(w.studyPosition, 12);
  EXPECT_EQ(con.text(2, 9, 12), "STUDY DETAIL");  // back on the detail
  EXPECT_FALSE(rig.run("{F4}3{Enter}Y", studies));
  EXPECT_EQ(w.studyNumber, 3);
  EXPECT_EQ(w.studyPosition, 3);
  EXPECT_EQ(w.text(StudyText::PartNumber), "PART 3");
  EXPECT_EQ(rig.session.mode, FrameMode::Fields);
}

TEST(StudyListScreen, LoopingChainListsEachStudyOnce) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G"));
  rig.write("GLN-1.IDX", indexHeader("9", "2") + indexEntry("1", "0", "2", "D1") + indexEntry("2", "1", "1", "D2"));
  rig.write("GLN-1.2", kFirstStudyHeader);
  retrieveGage(rig.session, 1, true);
  EXPECT_FALSE(rig.run("{F4}3{Enter}", studies));
  EXPECT_EQ(rig.p.con.text(5, 2, 12), " 1      D1  ");
  EXPECT_EQ(rig.p.con.text(6, 2, 12), " 2      D2  ");
  EXPECT_EQ(rig.p.con.text(7, 2, 12), std::string(12, ' '));
  EXPECT_EQ(rig.session.workspace.studyNumber, 2);  // item 3 is no item: edited again
}

TEST(DeleteGageScreen, RemovesExactlyTheGagesFiles) {
  Rig rig;
  std::string lib;
  for (int i = 1; i <= 8; ++i) lib += gageRecord("G" + std::to_string(i));
  rig.write("GLN-LIB", lib);
  rig.write("GLN-7.IDX", indexHeader("2", "3") + indexEntry("1", "0", "3") + indexEntry("0", "-99", "-99") +
                             indexEntry("3", "1", "0"));
  for (const char* f : {"GLN-7.1", "GLN-7.3", "GLN-17.IDX", "GLN-70.IDX", "GLN-70.1", "GLN-7.1.BAK", "GSH-7.1",
                        "GLN-07.1"})
    rig.write(f, kFirstStudyHeader);
  std::filesystem::create_directory(rig.p.dir.path() / "DATA" / "GLN-7.9");
  retrieveGage(rig.session, 7, true);
  EXPECT_FALSE(rig.run("", deleteGage));
  auto& con = rig.p.con;
  EXPECT_EQ(con.text(2, 9, 45), "DELETE GAGE INFORMATION & ALL ASSOCIATED DATA");
  EXPECT_EQ(con.text(4, 2, 25), "Gage Number:           G7");
  EXPECT_EQ(con.text(10, 2, 35), "Number of Studies Contained:      2");
  EXPECT_EQ(con.text(19, 2, 11), "<F1> Delete");

  EXPECT_TRUE(rig.run("x{Esc}", deleteGage));  // Esc deletes nothing
  EXPECT_EQ(rig.read("GLN-LIB"), lib);

  EXPECT_TRUE(rig.run("{F1}", deleteGage));
  EXPECT_EQ(con.text(17, 2, 29), "Deleting all study data .....");
  EXPECT_EQ(rig.read("GLN-LIB").substr(450, 75), deletedGage());
  EXPECT_EQ(rig.read("GLN-LIB").substr(0, 450), lib.substr(0, 450));
  for (const char* gone : {"GLN-7.IDX", "GLN-7.1", "GLN-7.3"}) EXPECT_FALSE(rig.exists(gone)) << gone;
  for (const char* kept : {"GLN-17.IDX", "GLN-70.IDX", "GLN-70.1", "GLN-7.1.BAK", "GSH-7.1", "GLN-07.1", "GLN-7.9"})
    EXPECT_TRUE(rig.exists(kept)) << kept;
  EXPECT_EQ(rig.session.workspace.gageStatus, kGageNew);
  EXPECT_EQ(rig.session.workspace.gageRecordNumber, 0);
  EXPECT_TRUE(rig.session.workspace.unsavedGage);  // clear memory leaves the flag

  // F6 without a gage in memory.
  EXPECT_TRUE(rig.run("x", deleteGage));
  EXPECT_EQ(con.text(17, 15, 19), "No Gage in Memory. ");
}

TEST(DeleteGageScreen, NotesWhenNoFileOrAFileCannotBeRemoved) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G"));
  retrieveGage(rig.session, 1, true);
  EXPECT_TRUE(rig.run("{F1}", deleteGage));
  EXPECT_EQ(rig.p.con.text(18, 2, 35), "No study files found for this gage.");
  EXPECT_EQ(rig.read("GLN-LIB"), deletedGage());

  Rig locked;
  locked.write("GLN-LIB", gageRecord("G"));
  locked.directoryOf(1, 1);
  retrieveGage(locked.session, 1, true);
  locked.p.faults.failNth(console::FaultOp::Remove, 1, console::fault::kPermissionDenied);
  // The note waits for a key, or the menu would cover it at once.
  EXPECT_FALSE(locked.run("{F1}", deleteGage));
  EXPECT_EQ(locked.p.con.text(18, 2, 17), "Could not remove:");
  EXPECT_EQ(locked.p.con.text(19, 2, 22), "Any Key to Continue...");
  locked.p.faults.clear();
  EXPECT_EQ(locked.session.workspace.gageStatus, kGageNew);
  // One of the two files went, the other is named on row 18.
  EXPECT_NE(locked.exists("GLN-1.IDX"), locked.exists("GLN-1.1"));

  // A record already deleted is not removed again.
  Rig again;
  again.write("GLN-LIB", deletedGage());
  again.write("GLN-1.1", "x");
  again.session.workspace.gageRecordNumber = 1;
  removeGageWithFiles(again.session);
  EXPECT_TRUE(again.exists("GLN-1.1"));
}

TEST(ResumeAfterTransfer, ReopensTheGageAndTheStudyAtThePosition) {
  Rig rig;
  rig.write("GLN-LIB", gageRecord("G1") + gageRecord("G2", "BORE"));
  rig.directoryOf(2, 4);
  rig.session.handOff.resumeFlag = 2;
  rig.session.handOff.gageRecordNumber = 2;
  rig.session.handOff.studyPosition = 3;
  resumeAfterTransfer(rig.session);
  const Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageRecordNumber, 2);
  EXPECT_EQ(w.gageName, "BORE");
  EXPECT_EQ(w.gageStatus, kGageEdit);
  EXPECT_TRUE(w.unsavedGage);
  EXPECT_EQ(w.studyNumber, 3);
  EXPECT_EQ(w.studyPosition, 3);
  EXPECT_TRUE(w.studyLoaded);
  EXPECT_EQ(w.indexStudies, 4);

  // A record that holds no gage any more brings nothing back.
  Rig gone;
  gone.write("GLN-LIB", gageRecord("G1") + deletedGage());
  gone.session.handOff.gageRecordNumber = 2;
  gone.session.handOff.studyPosition = 1;
  resumeAfterTransfer(gone.session);
  EXPECT_EQ(gone.session.workspace.gageStatus, kGageNew);
  EXPECT_EQ(gone.session.workspace.studyNumber, 0);
}

}  // namespace
}  // namespace workbench
