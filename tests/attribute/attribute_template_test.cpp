// MSR-ATT's study template: the counts, scale, accept rating and standard
// in the header record, and what a save refuses.

#include <gtest/gtest.h>

#include <string>

#include "attribute_screen_rig.h"
#include "workbench/gage_operations.h"
#include "workbench/study_detail.h"
#include "workbench/suite_programs.h"

namespace attributetest {
namespace {

TEST(AttributeProgram, ItsRowOfTheProgramTable) {
  const workbench::SuiteProgram& row = workbench::suiteProgram("MSR-ATT");
  EXPECT_EQ(row.filePrefix, "GAT-");
  EXPECT_EQ(row.library, "GAT-LIB");
  EXPECT_EQ(row.resumeFlag, 6);
  EXPECT_EQ(attribute::attributeProgram().optionMenuTitle,
            "ATTRIBUTE AGREEMENT STUDY                 OPTION MENU");
  EXPECT_EQ(row.studyMenu.row, 10);
  EXPECT_EQ(row.studyMenu.column, 4);
  EXPECT_EQ(row.studyMenu.key, console::key::kF6);
  EXPECT_EQ(row.studyMenu.label, "<F6> Attribute Agreement (Kappa)");
}

TEST(AttributeTemplate, FieldsInTheirOrderAndTheFirstStudysDefaults) {
  AttributeRig rig;
  rig.newGageSaved("T-1");
  // Appraisers 3, parts 10, trials 3, binary, no accept rating, no known
  // standard (which would need one), then Performed By and the comment.
  const std::string header = rig.readData("GAT-1.1");
  ASSERT_EQ(header.size(), 140u);
  EXPECT_EQ(header.substr(0, 11), "3 103 B   N");
  EXPECT_EQ(header.substr(101), std::string(39, ' '));
  EXPECT_FALSE(rig.run("", workbench::studies));
  // Each label at column 2, its value at column 30.
  const std::pair<std::string, std::string> fields[] = {
      {"Number of Appraisers (1-5):", "3"}, {"Number of Parts (1-50):", "10"}, {"Number of Trials (1-5):", "3"},
      {"Rating Scale (B/N/O):", "B"},       {"Accept Rating:", ""},           {"Known Standard (Y/N):", "N"}};
  int row = 7;
  for (const auto& [label, value] : fields) {
    EXPECT_EQ(rig.text(row, 2, 28), (label + std::string(28, ' ')).substr(0, 28));
    EXPECT_EQ(rig.text(row, 30, value.size()), value);
    ++row;
  }
  EXPECT_EQ(rig.text(13, 2, 13), "Performed By:");
}

TEST(AttributeTemplate, WhatDoesNotFitIsRefusedWithItsRule) {
  // Three Enters reach the appraisers, four the parts, five the trials, six
  // the scale, seven the accept rating, eight the standard.
  const std::string scale = "Rating Scale: B, N or O", standard = "Known Standard: Y or N",
                    accept = "Accept Rating: needed for a binary scale with a standard";
  const testsupport::StudyFieldCase cases[] = {
      {3, "0", 0, 2, false, "Number of Appraisers: 1 to 5"}, {3, "6", 0, 2, false, "Number of Appraisers: 1 to 5"},
      {3, "5", 0, 2, true},
      {4, "51", 2, 2, false, "Number of Parts: 1 to 50"},     {5, "6", 4, 2, false, "Number of Trials: 1 to 5"},
      {6, "X", 6, 1, false, scale},  {6, "N", 6, 1, true},    {6, "O", 6, 1, true},
      {7, "NG", 7, 3, true},         {8, "X", 10, 1, false, standard}, {8, "Y", 10, 1, false, accept},
  };
  for (const testsupport::StudyFieldCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.enters) + " " + c.typed);
    AttributeRig rig;
    rig.newGageSaved("T-1");
    const std::string before = rig.readData("GAT-1.1");
    EXPECT_FALSE(rig.studyFieldTyped(c.enters, c.typed));
    if (c.saved) {
      EXPECT_EQ(rig.readData("GAT-1.1").substr(c.offset, c.width), (c.typed + "   ").substr(0, c.width));
    } else {
      rig.expectRefused(c.rule, "GAT-1.1", before);
    }
  }
  // An ordinal accept rating is a whole number; with one given, a binary
  // study with a standard saves.
  AttributeRig rig;
  rig.newGageSaved("T-1");
  EXPECT_FALSE(rig.run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}O{Enter}G{F5}", workbench::studies));
  EXPECT_EQ(rig.row(25).substr(0, 29), "Accept Rating: a whole number");
  EXPECT_FALSE(rig.run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}B{Enter}ok{Enter}y{F5}", workbench::studies));
  EXPECT_EQ(rig.readData("GAT-1.1").substr(6, 5), "BOK Y");
}

}  // namespace
}  // namespace attributetest
