// HANDOFF.DAT from any bytes, and any HandOffValues through it: a file that
// reads is written again to a file that reads the same, and values without
// an LF (the one byte a line cannot carry) come back exactly as handed over.

#include <string>

#include "fuzz_check.h"
#include "workbench/hand_off.h"

using fuzzcheck::require;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto read = workbench::decodeHandOff(text)) {
    const auto again = workbench::decodeHandOff(workbench::encodeHandOff(*read));
    require(again && *again == *read, "a hand-off file read and written reads otherwise", text);
  }

  fuzzcheck::Input in(data, size);
  workbench::HandOffValues v;
  const auto number = [&] { return static_cast<std::int16_t>(in.byte() << 8 | in.byte()); };
  v.resumeFlag = number();
  v.gageRecordNumber = number();
  v.studyPosition = number();
  for (std::string* t : {&v.dataPath, &v.reportHeading, &v.displayMode, &v.handOffLine, &v.studyDate}) *t = in.upTo('\n');
  for (auto& line : v.resultLines) {
    line = in.upTo('\n');
    line.resize(workbench::kResultLineLength, ' ');
  }
  const auto back = workbench::decodeHandOff(workbench::encodeHandOff(v));
  require(back && *back == v, "HandOffValues change on their way through the file", workbench::encodeHandOff(v));
  return 0;
}
