// Whole runs of every study program on planted files: the program's library,
// a study directory and two study files from the input (for MSR-BIA also the
// long method's, which its F2 reads), walked through the gage retrieve, the
// study list and retrieve, the data entry, the method's report screens and,
// in MSR-BIA, F2's lists, without a save. Now and then the run is a RESUME
// with a HANDOFF.DAT from the input, as LEDGPOST starts the program again.
// The program ends as it should (no escaped exception, no crash), every
// planted file is left as it was and no file is added to the data
// directory.
//
// Input: one byte for the shape (bits 0-1 the program, bits 2-3 the gage
// item retrieved, bit 4 a RESUME), then the planted files separated by
// 0x1E, then for a RESUME the rest as HANDOFF.DAT.

#include <filesystem>
#include <fstream>

#include "fuzz_check.h"
#include "program_rig.h"
#include "temp_directory.h"

using fuzzcheck::require;
namespace fs = std::filesystem;

namespace {

void plant(const fs::path& data, const std::string& prefix, fuzzcheck::Input& in) {
  for (const char* name : {"LIB", "1.IDX", "1.1", "1.2"})
    std::ofstream(data / (prefix + name), std::ios::binary) << in.upTo('\x1e');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const unsigned char shape = in.byte();
  const auto& programs = reliability::studyProgramsUnderTest();
  const reliability::StudyProgramUnderTest& under = programs[shape % programs.size()];
  const std::string item = std::to_string(1 + (shape >> 2) % 3);
  const bool resumed = (shape & 0x10) != 0;

  testsupport::TempDirectory dir;
  reliability::layOutProgramsDirectory(dir.path());
  plant(dir.path() / "DATA", under.program().filePrefix, in);
  if (under.readsLongMethodStudy) plant(dir.path() / "DATA", programs.front().program().filePrefix, in);
  std::optional<workbench::HandOffValues> resume;
  if (resumed) resume = workbench::decodeHandOff(in.rest());
  const auto planted = reliability::allFiles(dir.path());

  // The walk: retrieve the gage of the item, the studies screen and its
  // list, the data entry, the report (with the long method's verification,
  // report and data table) and, in MSR-BIA, F2's gage and study lists left
  // with Esc; then out without saving.
  std::string keys = "{F4}" + item + "{Enter}Y{F7}{F4}1{Enter}Y{Esc}{F3}{PgDn}{PgDn}{Esc}" +
                     "{F8}{PgDn}{PgDn}{F7}D{PgDn}{Esc}{Esc}{Esc}";
  if (under.readsLongMethodStudy) keys += "{F2}" + item + "{Enter}{Esc}{F2}{Esc}";
  keys += "{Esc}{Esc}{Esc}Y";
  {
    reliability::ProgramRig rig(under, dir.path());
    rig.run(keys, resume);  // an exception other than the program's endings escapes and fails here
  }
  const auto after = reliability::allFiles(dir.path());
  for (const auto& [name, bytes] : planted) {
    const auto it = after.find(name);
    require(it != after.end() && it->second == bytes, "a planted file changed", name);
  }
  for (const auto& [name, bytes] : after)
    require(name.rfind("DATA/", 0) != 0 || planted.count(name) == 1, "a file was added to DATA", name);
  return 0;
}
