#include "outside/ledgpost_log.h"

#include <string>

namespace outside {

namespace {

std::string oneLine(std::string_view s) { return std::string(s.substr(0, s.find_first_of("\r\n"))); }

std::string resultLine(std::string_view s) {
  std::string line = oneLine(s);
  line.resize(workbench::kResultLineLength, ' ');
  return line;
}

}  // namespace

std::string formatLogBlock(std::string_view date, const workbench::HandOffValues& v) {
  std::string out;
  auto line = [&](const std::string& s) {
    out += s;
    out += "\r\n";
  };
  line(oneLine(date));
  line(oneLine(v.dataPath));
  line(oneLine(v.reportHeading));
  line(oneLine(v.displayMode));
  line(oneLine(v.handOffLine));
  line(std::to_string(v.resumeFlag));
  line(std::to_string(v.gageRecordNumber));
  line(std::to_string(v.studyPosition));
  for (const auto& r : v.resultLines) line(resultLine(r));
  line(oneLine(v.studyDate));
  return out;
}

}  // namespace outside
