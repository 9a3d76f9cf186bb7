#include "accuracy/use_long_method_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "accuracy_screen_rig.h"
#include "workbench/gage_operations.h"
#include "workbench/gage_record.h"
#include "methodkit/long_study_layouts.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"

namespace accuracytest {
namespace {

using workbench::StudyText;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A long method study of gage L-100 (GLN-LIB record 2, behind a deleted
// record): 2 operators, 3 parts, 2 trials; readings[part - 1][trial - 1][operator - 1].
struct LongMethodFiles {
  std::vector<std::vector<std::vector<std::string>>> readings;
  bool withReadings = true;

  void writeTo(AccuracyRig& rig) const {
    rig.writeData("GLN-LIB", workbench::deletedGageRecord() +
                                 workbench::composeGageRecord({'A', "L-100", "MICROMETER", "OUTSIDE", std::nullopt}));
    rig.writeData("GLN-2.IDX", workbench::composeIndexHeader({1, 1}) +
                                   workbench::composeIndexEntry({1, 0, 0, "11-30-2026", "SHAFT 7", "DIAMETER"}));
    const std::map<StudyText, std::string> texts = {
        {StudyText::MinimumSpec, "9.9"}, {StudyText::MaximumSpec, "10.6"}, {StudyText::Unit, "MM"},
        {StudyText::Operators, "2"},     {StudyText::Parts, "3"},          {StudyText::Trials, "2"},
        {StudyText::PerformedBy, "SMITH"}, {StudyText::Comment, "LINE 4"}, {StudyText::Process, "1.4"}};
    std::string file = workbench::composeStudyHeader(
        methodkit::longStudyHeaderLayout(),
        [&](StudyText t) { return texts.count(t) ? texts.at(t) : std::string(); }, "");
    if (withReadings) {
      for (const auto& part : readings) {
        methodkit::LongPartReadings r{};
        for (std::size_t t = 0; t < part.size(); ++t)
          for (std::size_t o = 0; o < part[t].size(); ++o) r[t][o] = part[t][o];
        std::string record(140, '\0');
        methodkit::composeLongDataRecord(r, 2, record);
        file += record;
      }
    }
    rig.writeData("GLN-2.1", file);
  }
};

// Part 2 deleted; the trial 3 block holds readings a study of 2 trials
// does not use. Averages by hand: A (10.1 + 10.4) / 2 = 10.25,
// B (10.1 + 10.3) / 2 = 10.2.
LongMethodFiles studyWithDeletedPart() {
  return {{{{"10.0", "10.1"}, {"10.2", "10.1"}, {"99", "99"}},
           {{"DELETED", "DELETED"}, {"DELETED", "DELETED"}, {"", ""}},
           {{"10.3", "10.2"}, {"10.5", "10.4"}, {"99", "99"}}}};
}

// Every GLN- file of the data directory with its bytes.
std::map<std::string, std::string> longMethodFiles(AccuracyRig& rig) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(rig.p.dir.path() / "DATA")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("GLN-", 0) == 0) files[name] = rig.readData(name);
  }
  return files;
}

// The list screens of MSR-BIA have their lower divider on row 15: the
// selection field stands beside "Enter Selection:" on row 16, with the
// cursor in it, and the divider on row 17 stays whole.
void expectSelectionFieldOnItsLabelsRow(const AccuracyRig& rig) {
  EXPECT_EQ(rig.shown(16, 20, 3), "###");
  EXPECT_EQ(rig.p.con.screen().cursorRow(), 16);
  EXPECT_EQ(rig.text(17, 1, 80), rig.text(15, 1, 80));
  EXPECT_EQ(rig.text(17, 20, 3), rig.text(17, 2, 3));
}

bool f2(AccuracyRig& rig, const std::string& keys) {
  return rig.run(keys, [&](workbench::StudySession& s) { rig.method.useLongMethodData(s); });
}

void expectEmptyWorkspace(const AccuracyRig& rig) {
  const workbench::Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageRecordNumber, 0);
  EXPECT_EQ(w.gageStatus, workbench::kGageNew);
  EXPECT_EQ(w.studyNumber, 0);
  EXPECT_EQ(w.gageNumber, "");
  EXPECT_FALSE(w.dataLoaded);
}

TEST(UseLongMethodData, ListsTheLongMethodGagesThenTheirStudies) {
  AccuracyRig rig('R', 3);
  studyWithDeletedPart().writeTo(rig);
  rig.session.libraryInUse = accuracy::kLongMethodLibrary;
  EXPECT_FALSE(f2(rig, ""));
  EXPECT_EQ(rig.text(2, 9, 21), "GAGE LONG METHOD DATA");
  EXPECT_EQ(rig.text(2, 65, 12), "RETRIEVE    ");
  EXPECT_EQ(rig.row(5), rowOf({{2, " 1"}, {10, "L-100"}, {34, "MICROMETER"}}));
  EXPECT_EQ(rig.text(16, 3, 16), "Enter Selection:");
  expectSelectionFieldOnItsLabelsRow(rig);
  EXPECT_FALSE(f2(rig, "1{Enter}"));
  EXPECT_EQ(rig.text(2, 9, 21), "GAGE LONG METHOD DATA");
  EXPECT_EQ(rig.row(4), rowOf({{2, "Item #"}, {10, "Study Date"}, {23, "Part Number"}, {45, "Char. Measured"}}));
  EXPECT_EQ(rig.row(5), rowOf({{2, " 1"}, {10, "11-30-2026"}, {23, "SHAFT 7"}, {45, "DIAMETER"}}));
  expectSelectionFieldOnItsLabelsRow(rig);
}

// MSR-BIA's gage retrieve (F4) lists its own gages the same way.
TEST(AccuracyGageList, TheGageRetrieveEditsItsSelectionOnTheLabelsRowToo) {
  AccuracyRig rig('R', 3);
  EXPECT_FALSE(rig.run("", workbench::gageRetrieve));
  EXPECT_EQ(rig.text(16, 3, 16), "Enter Selection:");
  expectSelectionFieldOnItsLabelsRow(rig);
}

TEST(UseLongMethodData, MakesAnAccuracyGageAndStudyFromAStudyWithADeletedPartAndTwoTrials) {
  {
    AccuracyRig rig('R', 3);
    studyWithDeletedPart().writeTo(rig);
    rig.session.libraryInUse = accuracy::kLongMethodLibrary;
    EXPECT_FALSE(f2(rig, "1{Enter}1{Enter}1.00{Enter}2.00{Enter}"));
    EXPECT_EQ(rig.text(2, 9, 47), "MASTER MEASUREMENTS - Based on Long Method Data");
    EXPECT_EQ(rig.text(17, 2, 13), "GAGE #: L-100");
    EXPECT_EQ(rig.shown(7, 1, 30), rowOf({{3, "3"}, {18, "########"}}, 30));
  }
  AccuracyRig rig('R', 3);
  rig.writeData("GAC-LIB", workbench::composeGageRecord({'A', "L-100", "OLD", "", 'R'}));
  studyWithDeletedPart().writeTo(rig);
  const auto before = longMethodFiles(rig);
  rig.session.libraryInUse = accuracy::kLongMethodLibrary;
  EXPECT_TRUE(f2(rig, "1{Enter}1{Enter}1.00{Enter}2.00{Enter}3.00{F5}{Esc}"));

  EXPECT_EQ(longMethodFiles(rig), before);
  // A gage of the same number gets a record of its own, with the source "L".
  const std::string library = rig.readData("GAC-LIB");
  ASSERT_EQ(library.size(), 150u);
  EXPECT_EQ(library.substr(75), "AL-100          MICROMETER     OUTSIDE             L" + blanks(23));
  EXPECT_EQ(rig.readData("GAC-2.IDX").substr(0, 140),
            workbench::composeIndexHeader({1, 1}) +
                workbench::composeIndexEntry({1, 0, 0, "11-30-2026", "SHAFT 7", "DIAMETER"}));
  const std::string study = rig.readData("GAC-2.1");
  ASSERT_EQ(study.size(), 3 * 140u);
  EXPECT_EQ(study.substr(0, 140), "9.9     10.6    MM        3 SMITH               LINE 4" + blanks(64) +
                                      "1.4     " + blanks(14));
  EXPECT_EQ(study.substr(140, 140), "2       10.25   10.2    " + blanks(116));
  EXPECT_EQ(study.substr(280, 140), "2       1.00    2.00    3.00    " + blanks(108));

  const workbench::Workspace& w = rig.session.workspace;
  EXPECT_EQ(w.gageRecordNumber, 2);
  EXPECT_EQ(w.gageStatus, workbench::kGageEdit);
  EXPECT_EQ(rig.method.dataSource, 'L');
  EXPECT_EQ(w.studyNumber, 1);
  EXPECT_TRUE(w.studyLoaded);
  EXPECT_TRUE(w.dataLoaded);
  EXPECT_EQ(w.count(StudyText::RepeatedMeasurements), 3);
}

TEST(UseLongMethodData, AStudyWithoutReadingsOrWithEveryPartDeletedCreatesNothing) {
  LongMethodFiles noReadings = studyWithDeletedPart();
  noReadings.withReadings = false;
  LongMethodFiles allDeleted = studyWithDeletedPart();
  allDeleted.readings[0] = allDeleted.readings[1];
  allDeleted.readings[2] = allDeleted.readings[1];
  for (const LongMethodFiles& files : {noReadings, allDeleted}) {
    AccuracyRig rig('R', 3);
    files.writeTo(rig);
    const auto before = longMethodFiles(rig);
    rig.session.libraryInUse = accuracy::kLongMethodLibrary;
    EXPECT_FALSE(f2(rig, "1{Enter}1{Enter}"));
    EXPECT_EQ(rig.text(17, 11, 41), "No Study Data in Memory for Current Gage.");
    EXPECT_TRUE(f2(rig, "1{Enter}1{Enter}x"));
    expectEmptyWorkspace(rig);
    EXPECT_EQ(longMethodFiles(rig), before);
    EXPECT_FALSE(std::filesystem::exists(rig.p.dir.path() / "DATA" / "GAC-LIB"));
  }
}

TEST(UseLongMethodData, AFullAccuracyLibraryCreatesNothing) {
  AccuracyRig rig('R', 3);
  std::string full;
  for (int r = 1; r <= 500; ++r) full += workbench::composeGageRecord({'A', "G" + std::to_string(r), "", "", 'R'});
  rig.writeData("GAC-LIB", full);
  studyWithDeletedPart().writeTo(rig);
  rig.session.libraryInUse = accuracy::kLongMethodLibrary;
  EXPECT_TRUE(f2(rig, "1{Enter}1{Enter}{F10}"));
  EXPECT_EQ(rig.text(18, 3, 40), "No more parts can be added to directory.");
  expectEmptyWorkspace(rig);
  EXPECT_EQ(rig.readData("GAC-LIB"), full);
  EXPECT_FALSE(std::filesystem::exists(rig.p.dir.path() / "DATA" / "GAC-501.IDX"));
}

TEST(UseLongMethodData, EscFromEitherListEndsWithAnEmptyWorkspace) {
  for (const std::string keys : {"{Esc}", "1{Enter}{Esc}"}) {
    AccuracyRig rig('R', 3);
    studyWithDeletedPart().writeTo(rig);
    rig.session.libraryInUse = accuracy::kLongMethodLibrary;
    EXPECT_TRUE(f2(rig, keys)) << keys;
    expectEmptyWorkspace(rig);
    EXPECT_FALSE(rig.session.workspace.unsavedGage);
  }
  // Without a long method library the list is empty and GLN-LIB is not created.
  AccuracyRig rig('R', 3);
  rig.session.libraryInUse = accuracy::kLongMethodLibrary;
  EXPECT_TRUE(f2(rig, "{Esc}"));
  EXPECT_FALSE(std::filesystem::exists(rig.p.dir.path() / "DATA" / "GLN-LIB"));
}

}  // namespace
}  // namespace accuracytest
