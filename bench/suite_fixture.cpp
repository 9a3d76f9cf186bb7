// Fills a suite's data directory with a long method gage library for the
// scaling measurements: GAGES gages of one study each, gage 1 with STUDIES
// studies chained in order.
//
//   suite_fixture DATA_DIR GAGES STUDIES

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "workbench/gage_record.h"
#include "workbench/study_index.h"

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    std::fprintf(stderr, "suite_fixture: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// A study as MSR-AVR writes it for a new gage: 3 operators, 10 parts,
// 3 trials, nothing measured yet.
const std::string kNewStudy = std::string(26, ' ') + "3 103 " + std::string(108, ' ');

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: suite_fixture DATA_DIR GAGES STUDIES\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int gages = std::atoi(argv[2]);
  const int studies = std::atoi(argv[3]);
  if (gages < 1 || gages > workbench::kMaxGages || studies < 1 || studies > workbench::kMaxStudyNumber) {
    std::fprintf(stderr, "suite_fixture: 1-%d gages, 1-%d studies\n", workbench::kMaxGages,
                 workbench::kMaxStudyNumber);
    return 2;
  }
  std::string library;
  for (int g = 1; g <= gages; ++g) {
    library += workbench::composeGageRecord({workbench::kGageInUse, "GAGE-" + std::to_string(g),
                                             "MICROMETER", "OUTSIDE 0-1", std::nullopt});
    const int count = g == 1 ? studies : 1;
    std::string index = workbench::composeIndexHeader({count, count});
    for (int s = 1; s <= count; ++s) {
      index += workbench::composeIndexEntry({s, s - 1, s == count ? 0 : s + 1, "12-24-2026",
                                             "PN-" + std::to_string(s), "DIAMETER"});
      writeFile(dir + "/GLN-" + std::to_string(g) + "." + std::to_string(s), kNewStudy);
    }
    writeFile(dir + "/GLN-" + std::to_string(g) + ".IDX", index);
  }
  writeFile(dir + "/GLN-LIB", library);
  return 0;
}
