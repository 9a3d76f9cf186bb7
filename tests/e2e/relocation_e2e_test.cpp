// RELOCATR in a real terminal, started from the CERTLOG stand-in: sample
// gages added there, R to the transfer form, gages 2 and 3 moved to another
// data directory, and back to CERTLOG, whose list shows the gap closed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class Relocation : public SuiteTest {};

TEST_F(Relocation, FromCertlogThroughTheFormAndTheTransferBack) {
  fs::create_directory(suite() / "ARCHIVE");
  start("CERTLOG");
  ASSERT_TRUE(terminal->waitForText(1, 1, "CERTLOG - calibration"));
  for (const char* key : {"a", "g", "a", "a"}) {
    terminal->type(key);
    ASSERT_TRUE(terminal->waitFor([](const Screen& s) { return s.row(25).find("added.") != std::string::npos; },
                                  "a gage added"));
  }
  ASSERT_TRUE(terminal->waitForText(9, 1, "Data path: DATA   Gages: 4"));

  terminal->type("r");
  ASSERT_TRUE(terminal->waitForText(2, 9, "GAGE FILE TRANSFER ROUTINE"));
  const Screen form = terminal->settled();
  EXPECT_TRUE(form.has(4, 25, "DATA")) << form.dump();
  EXPECT_TRUE(form.has(6, 2, "No. Gages on Current Data Path: 4")) << form.dump();
  EXPECT_TRUE(form.has(8, 25, "4■■")) << form.dump();
  EXPECT_EQ(terminal->colours().at(2, 9), (CellColours{10, 0}));

  terminal->keys({"DC", "DC", "DC"});
  terminal->type("2");
  terminal->keys({"Enter", "DC", "DC", "DC"});
  terminal->type("3");
  terminal->keys({"Enter", "DC", "DC", "DC", "DC"});
  terminal->type("archive");
  ASSERT_TRUE(terminal->waitForText(11, 25, "ARCHIVE■"));
  terminal->keys({"F1"});
  ASSERT_TRUE(terminal->waitForText(17, 2, "Files will be modified.  Do you have a backup?  C to continue, Any key to exit"));
  terminal->type("c");
  ASSERT_TRUE(terminal->waitForText(17, 2, "Gage File Transfer Complete.   Any Key to Continue"));

  // Gage 2 had no GSP- or LDGP- file; gage 4 is now gage 2.
  EXPECT_EQ(read("ARCHIVE/G-1").substr(0, 36), "Calibration history of SAMPLE GAGE 2");
  EXPECT_EQ(read("ARCHIVE/G-2").substr(0, 36), "Calibration history of SAMPLE GAGE 3");
  EXPECT_FALSE(fs::exists(suite() / "ARCHIVE/GSP-1"));
  EXPECT_EQ(read("ARCHIVE/GSP-2").substr(0, 36), "Gage specifications of SAMPLE GAGE 3");
  EXPECT_EQ(read("DATA/LDGP-2").substr(0, 32), "Ledger postings of SAMPLE GAGE 4");
  EXPECT_EQ(read("DATA/GAGE-LIB").size(), 200u);
  EXPECT_EQ(read("ARCHIVE/GAGE-LIB").size(), 200u);
  EXPECT_FALSE(fs::exists(suite() / "DATA/G-3"));
  EXPECT_FALSE(fs::exists(suite() / "DATA/RELOCATR.JNL"));

  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(9, 1, "Data path: DATA   Gages: 2"));
  const Screen list = terminal->settled();
  EXPECT_TRUE(list.has(11, 1, "   1   SAMPLE GAGE 1")) << list.dump();
  EXPECT_TRUE(list.has(12, 1, "   2   SAMPLE GAGE 4")) << list.dump();
  EXPECT_TRUE(list.has(12, 50, "G- GSP- LDGP-")) << list.dump();

  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "GAGE ANALYSIS"));
}

}  // namespace
}  // namespace e2e
