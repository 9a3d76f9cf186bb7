#include "workbench/hand_off.h"

#include <charconv>
#include <vector>

#include "workbench/suite_programs.h"

namespace workbench {

namespace {

// One rule for writing and reading: a line ends at LF, and one CR right
// before it belongs to the line end. A CR anywhere in a value, even at its
// end, therefore comes back as it went; only an LF cannot be carried, and a
// value is cut there so that the 13 lines stay 13.
std::string oneLine(std::string_view s) { return std::string(s.substr(0, s.find('\n'))); }

std::optional<std::int16_t> parseInt16(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < -32768 || v > 32767) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

}  // namespace

std::string encodeHandOff(const HandOffValues& v) {
  std::string out;
  auto line = [&](std::string_view s) {
    out += oneLine(s);
    out += "\r\n";
  };
  line(v.dataPath);
  line(v.reportHeading);
  line(v.displayMode);
  line(v.handOffLine);
  line(std::to_string(v.resumeFlag));
  line(std::to_string(v.gageRecordNumber));
  line(std::to_string(v.studyPosition));
  for (const auto& r : v.resultLines) line(r);
  line(v.studyDate);
  return out;
}

std::optional<HandOffValues> decodeHandOff(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // a cut-off last line
    auto l = text.substr(0, end);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    text.remove_prefix(end + 1);
  }
  if (lines.size() != 13) return std::nullopt;
  HandOffValues v;
  v.dataPath = lines[0];
  v.reportHeading = lines[1];
  v.displayMode = lines[2];
  v.handOffLine = lines[3];
  auto flag = parseInt16(lines[4]), gage = parseInt16(lines[5]), position = parseInt16(lines[6]);
  if (!flag || !gage || !position) return std::nullopt;
  v.resumeFlag = *flag;
  v.gageRecordNumber = *gage;
  v.studyPosition = *position;
  for (std::size_t i = 0; i < 5; ++i) v.resultLines[i] = lines[7 + i];
  v.studyDate = lines[12];
  return v;
}

std::string studyProgramForResumeFlag(int flag, std::span<const SuiteProgram> programs) {
  const SuiteProgram* program = programForResumeFlag(flag, programs);
  return program ? std::string(program->name) : std::string();
}

}  // namespace workbench
