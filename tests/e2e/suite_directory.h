#pragma once
// A fresh suite directory for one end-to-end test: a copy of the suite the
// build installed for these tests, in a scratch directory of its own. What
// the programs write to stderr (a sanitizer's report, a stray message that
// would have spoilt the screen) is collected there and fails the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/tmux_session.h"

namespace e2e {

class SuiteTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the named program of the suite in its own terminal.
  void start(const std::string& program);
  std::filesystem::path suite() const { return scratch_ / "suite"; }
  // The bytes of a file of the suite directory.
  std::string read(const std::string& name) const;

  std::unique_ptr<TmuxSession> terminal;

 private:
  void failOnErrorOutput() const;
  std::filesystem::path scratch_;
};

}  // namespace e2e
