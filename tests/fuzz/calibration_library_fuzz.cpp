// The calibration library GAGE-LIB of both directories and the gage files
// beside them, planted from any bytes, read by RELOCATR's plan of a
// transfer. The plan never fails on them (every file can be written), and a
// plan made holds the range's records, whole, and the rest of the current
// library; its renames can be done one after another on the files as they
// are; and its journal reads back as the same plan.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/files.h"
#include "fuzz_check.h"
#include "relocation/calibration_library.h"
#include "relocation/transfer_journal.h"
#include "relocation/transfer_plan.h"

using fuzzcheck::require;
namespace fs = std::filesystem;

namespace {

// One directory for the whole run, holding CUR and NEW.
const fs::path& workDirectory() {
  static const fs::path dir = [] {
    std::string name = (fs::temp_directory_path() / "msr-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    std::atexit([] { fs::remove_all(workDirectory()); });
    return fs::path(name);
  }();
  return dir;
}

void plant(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const unsigned char range = in.byte();
  const unsigned char shape = in.byte();
  // Which of G-, GSP-, LDGP- 1 to 8 are there, on each side.
  const std::string present = in.take(6);
  const std::string currentLibrary = in.upTo('\n');
  const std::string newLibrary = in.upTo('\n');

  const fs::path& dir = workDirectory();
  for (const char* side : {"CUR", "NEW"}) {
    fs::remove_all(dir / side);
    fs::create_directory(dir / side);
  }
  plant(dir / "CUR" / relocation::kGageLibrary, currentLibrary);
  if (shape & 1) plant(dir / "NEW" / relocation::kGageLibrary, newLibrary);
  for (std::size_t side = 0; side < 2; ++side)
    for (std::size_t p = 0; p < relocation::kGageFilePrefixes.size(); ++p)
      for (long g = 1; g <= 8; ++g) {
        const std::size_t bit = p * 8 + static_cast<std::size_t>(g - 1);
        const unsigned char bits = bit / 8 + side * 3 < present.size() ? present[bit / 8 + side * 3] : 0xFF;
        if (bits >> (bit % 8) & 1)
          plant(dir / (side ? "NEW" : "CUR") / relocation::gageFileName(relocation::kGageFilePrefixes[p], g), "G");
      }

  console::FileSystem files(dir);
  // The count RELOCATR shows: the records of the current library.
  const long total = [&] {
    const int h = files.open("CUR\\" + std::string(relocation::kGageLibrary), relocation::kGageRecordLength);
    const long n = files.recordCount(h);
    files.close(h);
    return n;
  }();
  if (total < 1) return 0;
  const long start = 1 + (range & 0x0F) % total;
  const long end = start + ((range >> 4) % (total - start + 1));
  const auto outcome = relocation::planTransfer(files, "CUR\\", "NEW\\", start, end, total);
  require(outcome.plan.has_value() != outcome.refusal.has_value(), "neither a plan nor a refusal, or both");
  if (outcome.refusal) {
    require(!outcome.refusal->name.empty(), "a refusal names no file");
    return 0;
  }
  const relocation::TransferPlan& plan = *outcome.plan;
  require(static_cast<long>(plan.appended.size()) == end - start + 1, "appended records are not the range");
  for (const std::string& r : plan.appended)
    require(r.size() == relocation::kGageRecordLength && r.substr(relocation::kGageRecordFields) == "        ",
            "an appended record is not its fields then blanks", r);
  require(plan.currentLibrary.size() == static_cast<std::size_t>(total - (end - start + 1)) * relocation::kGageRecordLength,
          "the current library is not the records outside the range", plan.currentLibrary);
  require(!relocation::blockedRename(files, "CUR\\", plan.newPath, plan.renames, 0),
          "a planned rename cannot be done");
  const auto journal = relocation::decodeJournal(relocation::encodeJournal(plan));
  require(journal && *journal == plan, "the plan's journal reads back otherwise");
  return 0;
}
