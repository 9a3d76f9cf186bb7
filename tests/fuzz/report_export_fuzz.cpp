// msr-report on planted files: a program's library, a study directory and a
// study file from the input, exported as JSON, CSV of the figures, CSV of
// the readings and HTML, and listed. Every run ends with a status (no
// escaped exception, no crash), everything written is valid UTF-8 (the files
// hold code page 437), and a JSON written is JSON.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fuzz_check.h"
#include "reports/method_export.h"
#include "reports/report_command.h"
#include "temp_directory.h"
#include "workbench/gage_record.h"
#include "workbench/study_index.h"

using fuzzcheck::require;
namespace fs = std::filesystem;

namespace {

bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

void runChecked(const std::vector<std::string>& arguments, bool json) {
  std::ostringstream out, err;
  int status = -1;
  try {
    status = reports::runReportCommand(arguments, out, err);
  } catch (const std::exception& e) {
    require(false, "an exception escaped", e.what());
  }
  require(status == 0 || status == 1, "status neither done nor refused", err.str());
  require(validUtf8(out.str()), "output not UTF-8", out.str());
  require(validUtf8(err.str()), "message not UTF-8", err.str());
  if (json && status == 0) require(nlohmann::json::accept(out.str()), "export is not JSON", out.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const auto& methods = reports::methodExports();
  const reports::MethodExport& m = methods[in.byte() % methods.size()];
  const char source = in.byte() % 2 == 0 ? 'R' : 'L';  // MSR-BIA: raw data or long method data
  testsupport::TempDirectory dir;
  const std::string name = in.upTo('\x1e'), type = in.upTo('\x1e');
  std::ofstream(dir.path() / m.files.library, std::ios::binary)
      << workbench::composeGageRecord({'A', "G-1", name, type, m.files.keepsDataSource ? std::optional(source) : std::nullopt});
  const std::string date = in.upTo('\x1e'), part = in.upTo('\x1e'), characteristic = in.upTo('\x1e');
  std::ofstream(dir.path() / (m.files.prefix + "1.IDX"), std::ios::binary)
      << workbench::composeIndexHeader({1, 1}) + workbench::composeIndexEntry({1, 0, 0, date, part, characteristic});
  std::ofstream(dir.path() / (m.files.prefix + "1.1"), std::ios::binary) << in.rest();

  const std::string d = dir.path().string();
  runChecked({"--data", d, "export", "--json", m.code, "G-1", "1"}, true);
  runChecked({"--data", d, "export", "--csv", m.code, "G-1", "1"}, false);
  runChecked({"--data", d, "export", "--csv", "--readings", m.code, "G-1", "1"}, false);
  runChecked({"--data", d, "html", m.code, "G-1", "1"}, false);
  runChecked({"--data", d, "list", m.code}, false);
  runChecked({"--data", d, "list", m.code, "G-1"}, false);
  return 0;
}
