// MSR-AVR in a real terminal: a gage typed in and saved with its first
// study, the study detail filled in and saved, then the program started
// afresh and the gage and its study retrieved from the files.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kLongMethodTitle = "GAGE CAPABILITY - LONG METHOD             OPTION MENU";

std::string padded(const std::string& text, std::size_t width) {
  std::string out = text;
  out.resize(width, ' ');
  return out;
}

class GageAndStudy : public SuiteTest {
 protected:
  void startLongMethod() {
    start("MSR-AVR");
    ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  }
};

TEST_F(GageAndStudy, SavedGageAndStudyAreRetrievedAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(startLongMethod());

  // F1: the gage detail; typed in lower case, kept in upper case.
  terminal->keys({"F1"});
  ASSERT_TRUE(terminal->waitForText(4, 2, "Gage Number:"));
  terminal->type("mic-7");
  terminal->keys({"Enter"});
  terminal->type("micrometer");
  terminal->keys({"Enter"});
  terminal->type("outside 0-1");
  ASSERT_TRUE(terminal->waitForText(8, 25, "OUTSIDE 0-1"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));

  // F5: the gage and its first study; the library record, which names
  // them, is written last.
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("DATA/GLN-LIB").size() == 75; },
                                "the gage written"));
  EXPECT_EQ(read("DATA/GLN-LIB"),
            "A" + padded("MIC-7", 15) + padded("MICROMETER", 15) + padded("OUTSIDE 0-1", 20) + std::string(24, ' '));
  const std::string index = read("DATA/GLN-1.IDX");
  ASSERT_EQ(index.size(), 140u);
  EXPECT_EQ(index.substr(0, 70), "1  1  " + std::string(64, ' '));
  EXPECT_EQ(index.substr(70, 9), "1  0  0  ");
  EXPECT_EQ(index.substr(89), std::string(51, ' '));
  EXPECT_EQ(read("DATA/GLN-1.1"), std::string(26, ' ') + "3 103 " + std::string(108, ' '));

  // F7: the study detail; part number and unit, saved with F5.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  EXPECT_TRUE(terminal->waitForText(16, 60, "STUDY #: 1"));
  terminal->keys({"Enter"});
  terminal->type("pn-100");
  terminal->keys({"Enter", "Enter"});
  terminal->type("in");
  ASSERT_TRUE(terminal->waitForText(5, 58, "IN"));
  terminal->keys({"F5"});
  // The directory entry is written after the study file.
  ASSERT_TRUE(terminal->waitFor(
      [&](const Screen&) { return read("DATA/GLN-1.IDX").substr(70 + 19, 20) == padded("PN-100", 20); },
      "the directory entry rewritten"));
  EXPECT_EQ(read("DATA/GLN-1.1").substr(16, 2), "IN");
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));

  // A fresh start of the program: the Workspace is empty.
  terminal.reset();
  ASSERT_NO_FATAL_FAILURE(startLongMethod());
  terminal->keys({"F4"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "RETRIEVE"));
  ASSERT_TRUE(terminal->waitForText(5, 2, " 1      MIC-7"));
  EXPECT_TRUE(terminal->screen().has(5, 34, "MICROMETER")) << terminal->screen().dump();
  terminal->type("1");
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));

  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  EXPECT_TRUE(terminal->waitForText(2, 65, "EDIT"));
  EXPECT_TRUE(terminal->waitForText(4, 58, "PN-100"));
  EXPECT_TRUE(terminal->waitForText(5, 58, "IN"));
  EXPECT_TRUE(terminal->waitForText(9, 30, "3"));
  EXPECT_TRUE(terminal->waitForText(10, 30, "10"));
  EXPECT_TRUE(terminal->waitForText(16, 2, "GAGE #: MIC-7"));
  EXPECT_TRUE(terminal->waitForText(16, 30, "GAGE NAME: MICROMETER"));
  EXPECT_TRUE(terminal->waitForText(16, 60, "STUDY #: 1"));
}

}  // namespace
}  // namespace e2e
