#include "tests/e2e/suite_directory.h"

#include <unistd.h>

#include <cctype>

#include <fstream>
#include <iterator>

#include "console/keys.h"
#include "workbench/suite_programs.h"

namespace e2e {

namespace fs = std::filesystem;

void SuiteTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  scratch_ = fs::path(MSR_E2E_SCRATCH) /
             (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(getpid()));
  fs::remove_all(scratch_);
  fs::create_directories(scratch_);
  ASSERT_TRUE(fs::is_directory(MSR_E2E_SUITE))
      << MSR_E2E_SUITE << " is missing: the test fixture e2e_suite_install lays it out";
  fs::copy(MSR_E2E_SUITE, suite(), fs::copy_options::recursive);
}

void SuiteTest::TearDown() {
  terminal.reset();
  failOnErrorOutput();
  // A failed test leaves its suite directory behind to be looked at.
  if (!HasFailure()) fs::remove_all(scratch_);
}

void SuiteTest::start(const std::string& program) {
  terminal = std::make_unique<TmuxSession>(
      scratch_, suite(), "./" + program + " 2>>'" + (scratch_ / "stderr").string() + "'");
}

void SuiteTest::startFromStudyMenu(const std::string& name) {
  const workbench::SuiteProgram& program = workbench::suiteProgram(name);
  // The function keys by their extended codes, F1 to F10 in a row.
  const int f = program.studyMenu.key - console::key::kF1 + 1;
  ASSERT_TRUE(f >= 1 && f <= 10) << name << " is started by no function key";
  start("MSR-HUB");
  ASSERT_TRUE(terminal->waitForText(7, 15, "<F1> Calibration"));
  terminal->keys({"F2"});
  ASSERT_TRUE(terminal->waitForText(program.studyMenu.row, program.studyMenu.column, program.studyMenu.label));
  terminal->keys({"F" + std::to_string(f)});
  ASSERT_TRUE(terminal->waitForText(2, 9, workbench::optionMenuTitle(program)));
}

void SuiteTest::transferAndResume(const TransferAndResume& row, std::vector<std::string>* log) {
  const workbench::SuiteProgram& program = workbench::suiteProgram(row.program);
  terminal->keys({"T"});
  ASSERT_TRUE(terminal->waitForText(1, 1, "LEDGPOST"));
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return logLines().size() == 14; }, "the transfer logged"));
  // The date, then values 1-7, then the five result lines of 45 characters
  // and the study date.
  const std::vector<std::string> lines = logLines();
  EXPECT_EQ(lines[5], std::to_string(program.resumeFlag)) << "the resume flag of " << row.program;
  EXPECT_EQ(lines[6], "1");  // gage record
  EXPECT_EQ(lines[7], "1");  // study position
  for (std::size_t i = 0; i < row.resultLines.size(); ++i) EXPECT_EQ(lines[8 + i], row.resultLines[i]) << "line " << i + 1;
  if (log) *log = lines;

  // Any key: the program again, with the same gage and study in memory.
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(2, 9, workbench::optionMenuTitle(program)));
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(row.reportRow, row.reportColumn, row.reportText));
}

void SuiteTest::backToOptionMenu(std::string_view menuTitle) {
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, menuTitle));
}

void SuiteTest::printReport() {
  terminal->keys({"P"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("LPT1").find('\f') != std::string::npos; },
                                "the report printed"));
}

void SuiteTest::leaveToMainMenu(std::string_view menuTitle) {
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, menuTitle));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(15, 15, "Any Data NOT Saved will be Lost."));
  terminal->type("y");
  ASSERT_TRUE(terminal->waitForText(7, 15, "<F1> Calibration"));
}

void SuiteTest::failOnErrorOutput() const {
  std::ifstream in(scratch_ / "stderr", std::ios::binary);
  const std::string output{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!output.empty()) ADD_FAILURE() << "the programs wrote to stderr:\n" << output;
}

std::string SuiteTest::read(const std::string& name) const {
  std::ifstream in(suite() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SuiteTest::logLines() const {
  const std::string log = read("LEDGPOST.LOG");
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = log.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(log.substr(at, end - at));
  return lines;
}

void SuiteTest::enter(std::string_view value) {
  terminal->type(value);
  terminal->keys({"Enter"});
}

void SuiteTest::createFirstGage(std::string_view menuTitle, std::string_view number, std::string_view name,
                                std::string_view type, const std::string& library) {
  terminal->keys({"F1"});
  ASSERT_TRUE(terminal->waitForText(4, 2, "Gage Number:"));
  enter(number);
  enter(name);
  terminal->type(type);
  std::string upper(type);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_TRUE(terminal->waitForText(8, 25, upper));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, menuTitle));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read(library).size() == 75; },
                                "the gage and its first study written"));
}

}  // namespace e2e
