// The accuracy data source of a gage: "R" for a gage saved from the gage
// detail, kept from GAC-LIB on retrieve and save, and deciding the entry
// screen and the report of all its studies.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "accuracy/accuracy_study.h"
#include "accuracy_screen_rig.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/gage_record.h"

namespace accuracytest {
namespace {

TEST(DataSource, OnlyTheMarkLNamesTheLongMethodsData) {
  const std::pair<std::optional<char>, accuracy::DataSource> cases[] = {
      {'L', accuracy::DataSource::LongMethodData}, {'R', accuracy::DataSource::RawData},
      {' ', accuracy::DataSource::RawData},         {'l', accuracy::DataSource::RawData},
      {std::nullopt, accuracy::DataSource::RawData}};
  for (const auto& [mark, source] : cases) EXPECT_EQ(accuracy::dataSourceOfMark(mark), source) << mark.value_or('-');
}

TEST(DataSource, NewGagesAreRawDataAndRetrievedGagesKeepTheirSource) {
  AccuracyRig rig('R', 3);
  workbench::Workspace& w = rig.session.workspace;
  workbench::clearWorkspace(rig.session);
  w.gageNumber = "R-1";
  workbench::gageSave(rig.session);
  std::string library = rig.readData("GAC-LIB");
  ASSERT_EQ(library.size(), 75u);
  EXPECT_EQ(library.substr(51), "R" + std::string(23, ' '));
  EXPECT_EQ(w.count(workbench::StudyText::RepeatedMeasurements), 10);

  rig.writeData("GAC-LIB", library + workbench::composeGageRecord({'A', "L-1", "", "", 'L'}));
  workbench::retrieveGage(rig.session, 2, true);
  EXPECT_EQ(rig.method.dataSource, 'L');
  workbench::gageSave(rig.session);
  EXPECT_EQ(rig.readData("GAC-LIB").substr(75 + 51, 1), "L");

  // Its study is entered as long method data.
  w.studyNumber = 1;
  w.studyNumberText = "1";
  EXPECT_FALSE(rig.entry(""));
  EXPECT_EQ(rig.text(2, 9, 47), "MASTER MEASUREMENTS - Based on Long Method Data");
  workbench::retrieveGage(rig.session, 1, true);
  EXPECT_EQ(rig.method.dataSource, 'R');
  EXPECT_FALSE(rig.entry(""));
  EXPECT_EQ(rig.text(2, 9, 39), "ACCURACY DATA ENTRY - Based on Raw Data");
}

TEST(DataSource, RetrievingAStudyLoadsRecordsTwoAndThreeForItsSource) {
  AccuracyRig rig('L', 3);
  const std::string header = "9.9     10.1    MM        3 " + std::string(20 + 70, ' ') + "0.3     " + std::string(14, ' ');
  rig.writeData("GAC-LIB", workbench::composeGageRecord({'A', "L-1", "", "", 'L'}));
  rig.writeData("GAC-1.IDX", std::string("1  1  ") + std::string(64, ' ') + "1  0  0  12-01-2026" + std::string(51, ' '));
  rig.writeData("GAC-1.1", header + "3       12.34568-.5     100     " + std::string(108, ' ') +
                               "3       1.5     2.5     3.5     " + std::string(108, ' '));
  workbench::retrieveGage(rig.session, 1, true);
  const accuracy::AccuracyStudy& s = rig.method.study;
  EXPECT_TRUE(rig.session.workspace.dataLoaded);
  EXPECT_EQ(s.operators, 3);
  EXPECT_FLOAT_EQ(s.operatorAverage(1), 12.34568f);
  EXPECT_FLOAT_EQ(s.operatorAverage(2), -0.5f);
  EXPECT_FLOAT_EQ(s.operatorAverage(3), 100.0f);
  EXPECT_EQ(s.text(3), "3.5     ");

  // A study file with its header alone: no measurements in memory.
  rig.writeData("GAC-1.1", header);
  workbench::retrieveGage(rig.session, 1, true);
  EXPECT_FALSE(rig.session.workspace.dataLoaded);
  EXPECT_EQ(rig.method.study.operators, 0);
  EXPECT_EQ(rig.method.study.text(1), "");
}

TEST(AccuracyTemplate, RepeatedMeasurementsOutsideOneToTenAreRefused) {
  // Typed over the first study's 10.
  struct Case {
    std::string typed;
    bool saved;
  };
  for (const Case& c : {Case{"0{Del}", false}, Case{"11", false}, Case{"1{Del}", true}, Case{"10", true}}) {
    AccuracyRig rig('R', 3);
    workbench::clearWorkspace(rig.session);
    rig.session.workspace.gageNumber = "R-1";
    workbench::gageSave(rig.session);
    const std::string before = rig.readData("GAC-1.1");
    // Seven Enters reach the number of repeated measurements.
    EXPECT_FALSE(rig.run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" + c.typed + "{F5}", workbench::studies))
        << c.typed;
    if (c.saved) {
      const std::string n = c.typed.substr(0, c.typed.find('{'));
      EXPECT_EQ(rig.readData("GAC-1.1").substr(26, 2), (n + " ").substr(0, 2)) << c.typed;
      EXPECT_EQ(rig.session.workspace.count(workbench::StudyText::RepeatedMeasurements), std::stoi(n));
    } else {
      EXPECT_EQ(rig.text(2, 65, 13), "INVALID DATA ") << c.typed;
      EXPECT_EQ(rig.readData("GAC-1.1"), before) << c.typed;
    }
  }
}

}  // namespace
}  // namespace accuracytest
