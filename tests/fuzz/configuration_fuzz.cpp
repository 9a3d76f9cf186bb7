// The reading rule of CAL.CNF and CAL.PTH on any bytes: no value holds a
// line end, a Ctrl+Z ends the text, and every path the data storage setup
// can accept is read back from the CAL.PTH it writes as it was written.

#include <string>

#include "fuzz_check.h"
#include "mainmenu/data_storage_setup.h"
#include "workbench/configuration.h"

using fuzzcheck::require;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto values = workbench::readInputFields(text);
  for (const std::string& v : values) require(v.find_first_of("\r\n") == std::string::npos, "a value holds a line end", v);
  require(workbench::readInputFields(text + "\x1a" + text) == values, "text after a Ctrl+Z is read", text);

  // A path as the setup takes it: no double quote, line end or Ctrl+Z, and
  // no blank at its start (the rule skips those).
  std::string path;
  for (char c : text)
    if (c != '"' && c != '\r' && c != '\n' && c != '\x1a' && !(path.empty() && c == ' ')) path += c;
  if (!path.empty()) {
    const auto read = workbench::readInputFields(mainmenu::pathFileText(path));
    require(!read.empty() && read[0] == path, "CAL.PTH does not give back its path", path);
  }
  return 0;
}
