#include "outside/ledgpost_log.h"

#include <string>

namespace outside {

namespace {

// The log is read by people, a line per value: a text is cut at its first
// line end of either kind.
std::string firstLine(std::string_view s) { return std::string(s.substr(0, s.find_first_of("\r\n"))); }

}  // namespace

// The date of the transfer, then the 13 values as they travel in
// HANDOFF.DAT, each result line held to its 45 characters.
std::string formatLogBlock(std::string_view date, const workbench::HandOffValues& v) {
  workbench::HandOffValues logged = v;
  for (std::string* text : {&logged.dataPath, &logged.reportHeading, &logged.displayMode, &logged.handOffLine,
                            &logged.studyDate})
    *text = firstLine(*text);
  for (auto& r : logged.resultLines) {
    r = firstLine(r);
    r.resize(workbench::kResultLineLength, ' ');
  }
  return firstLine(date) + "\r\n" + workbench::encodeHandOff(logged);
}

}  // namespace outside
