// Whole runs of MSR-AVR on planted files: a library, a study directory and
// a study file from the input are walked through the gage retrieve, the
// study list and retrieve, the data entry, the range verification, the
// report and the data table, without a save. The program ends as it should
// (no escaped exception, no crash) and every planted file is left as it was.

#include <filesystem>
#include <fstream>

#include "fuzz_check.h"
#include "program_rig.h"
#include "temp_directory.h"

using fuzzcheck::require;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const unsigned char shape = in.byte();
  testsupport::TempDirectory dir;
  reliability::layOutProgramsDirectory(dir.path());
  const char* names[] = {"GLN-LIB", "GLN-1.IDX", "GLN-1.1", "GLN-1.2"};
  for (const char* name : names) std::ofstream(dir.path() / "DATA" / name, std::ios::binary) << in.upTo('\x1e');
  const auto planted = reliability::allFiles(dir.path());

  // The walk: retrieve the gage named by the first input byte, the studies
  // screen and its list, the data entry, the verification of each operator,
  // the report and the data table; then out without saving.
  const std::string item = std::to_string(1 + shape % 3);
  const std::string keys = "{F4}" + item + "{Enter}Y{F7}{F4}1{Enter}{Esc}{F3}{PgDn}{PgDn}{Esc}" +
                           "{F8}{PgDn}{PgDn}{F7}D{PgDn}{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}Y";
  {
    reliability::ProgramRig rig(reliability::studyProgramsUnderTest()[0], dir.path());
    rig.run(keys);  // an exception other than the program's endings escapes and fails here
  }
  const auto after = reliability::allFiles(dir.path());
  for (const auto& [name, bytes] : planted) {
    const auto it = after.find(name);
    require(it != after.end() && it->second == bytes, "a planted file changed", name);
  }
  return 0;
}
