#pragma once
// A fresh suite directory for one end-to-end test: a copy of the suite the
// build installed for these tests, in a scratch directory of its own. What
// the programs write to stderr (a sanitizer's report, a stray message that
// would have spoilt the screen) is collected there and fails the test.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace e2e {

// What a study program hands over from its report and shows again when
// LEDGPOST has started it anew: the five result lines, and the report F8
// opens on the option menu, by a text of it on its screen.
struct TransferAndResume {
  std::string program;
  std::array<std::string, 5> resultLines;
  int reportRow = 0;
  int reportColumn = 0;
  std::string reportText;
};

class SuiteTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the named program of the suite in its own terminal.
  void start(const std::string& program);
  std::filesystem::path suite() const { return scratch_ / "suite"; }
  // The bytes of a file of the suite directory.
  std::string read(const std::string& name) const;

  // LEDGPOST.LOG split at its line ends: for each transfer the date, then
  // the 13 values handed over, one a line.
  std::vector<std::string> logLines() const;

  // Types a value into the field under the cursor and goes to the next one.
  void enter(std::string_view value);
  // From a study program's option menu: GAGE DETAIL with the number, name
  // and type, back to the option menu (its title), and F5, which writes the
  // first gage of the library with its first study; the library record is
  // written last, so the save is done when the library holds it.
  void createFirstGage(std::string_view menuTitle, std::string_view number, std::string_view name,
                       std::string_view type, const std::string& library);

  // MSR-HUB, F2 to its Study menu, and the key of the program's line there
  // (its row of the program table: the label where the row puts it); waits
  // for the program's option menu.
  void startFromStudyMenu(const std::string& program);

  // From the program's report on the screen: T hands the results to
  // LEDGPOST, which logs them (the program's resume flag from the program
  // table, gage record 1, study position 1, the result lines) and on a key
  // starts the program again; its option menu comes back, and F8 opens the
  // report of the same gage and study. log: the log's lines, if asked for.
  void transferAndResume(const TransferAndResume& row, std::vector<std::string>* log = nullptr);

  // From a study program's data entry, after F5 saved the data: Esc back to
  // STUDY DETAIL and Esc again to the option menu (its title).
  void backToOptionMenu(std::string_view menuTitle);
  // From the program's report: P, and wait until LPT1 holds the form feed
  // that ends the printout.
  void printReport();
  // From the program's report: Esc to the option menu (its title), Esc, and
  // y to the question about unsaved data; MSR-HUB's main menu comes back.
  void leaveToMainMenu(std::string_view menuTitle);

  std::unique_ptr<TmuxSession> terminal;

 private:
  void failOnErrorOutput() const;
  std::filesystem::path scratch_;
};

}  // namespace e2e
