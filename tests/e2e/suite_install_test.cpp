// cmake --install lays out a suite directory that the programs can run in,
// and a second install over it keeps the lab's configuration and data.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

int install(const fs::path& prefix) {
  const std::string command = std::string("'") + MSR_CMAKE_COMMAND + "' --install '" +
                              MSR_BUILD_DIR + "' --prefix '" + prefix.string() + "' >/dev/null";
  return std::system(command.c_str());
}

class SuiteInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = fs::path(MSR_E2E_SCRATCH) / ("install." + std::to_string(getpid()));
    fs::remove_all(prefix_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(prefix_);
  }
  fs::path prefix_;
};

TEST_F(SuiteInstall, LaysOutProgramsConfigurationAndDataDirectory) {
  ASSERT_EQ(install(prefix_), 0);

  std::istringstream programs(MSR_E2E_PROGRAMS);
  for (std::string name; std::getline(programs, name, ',');) {
    if (name.empty()) continue;
    const auto program = prefix_ / name;
    EXPECT_TRUE(fs::is_regular_file(program)) << name;
    EXPECT_EQ(access(program.c_str(), X_OK), 0) << name << " is not executable";
  }
  EXPECT_EQ(slurp(prefix_ / "CAL.CNF"), "\"QUALITY ASSURANCE - GAGE LABORATORY\"\r\n\r\nC\r\n");
  EXPECT_EQ(slurp(prefix_ / "CAL.PTH"), "\"DATA\"\r\n");
  ASSERT_TRUE(fs::is_directory(prefix_ / "DATA"));
  EXPECT_TRUE(fs::is_empty(prefix_ / "DATA"));
}

TEST_F(SuiteInstall, InstallingAgainKeepsConfigurationAndData) {
  ASSERT_EQ(install(prefix_), 0);
  spit(prefix_ / "CAL.CNF", "\"CITY METROLOGY\"\r\n\"LINE\"\r\nM\r\n");
  spit(prefix_ / "CAL.PTH", "\"GAGES\"\r\n");
  spit(prefix_ / "DATA" / "GLN-LIB", "record");

  ASSERT_EQ(install(prefix_), 0);
  EXPECT_EQ(slurp(prefix_ / "CAL.CNF"), "\"CITY METROLOGY\"\r\n\"LINE\"\r\nM\r\n");
  EXPECT_EQ(slurp(prefix_ / "CAL.PTH"), "\"GAGES\"\r\n");
  EXPECT_EQ(slurp(prefix_ / "DATA" / "GLN-LIB"), "record");
}

}  // namespace
