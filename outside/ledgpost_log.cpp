#include "outside/ledgpost_log.h"

#include <string>

namespace outside {

// The date of the transfer, then the 13 values as they travel in
// HANDOFF.DAT, each result line held to its 45 characters.
std::string formatLogBlock(std::string_view date, const workbench::HandOffValues& v) {
  workbench::HandOffValues logged = v;
  for (auto& r : logged.resultLines) r.resize(workbench::kResultLineLength, ' ');
  return std::string(date.substr(0, date.find_first_of("\r\n"))) + "\r\n" + workbench::encodeHandOff(logged);
}

}  // namespace outside
