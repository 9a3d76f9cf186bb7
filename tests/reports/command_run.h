#pragma once
// Running msr-report's command in the test process, and finding a section
// and a figure of its JSON by their names.

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "reports/report_command.h"

namespace reportstest {

using Json = nlohmann::json;

struct CommandRun {
  int status;
  std::string out, err;
};

inline CommandRun run(std::vector<std::string> arguments) {
  std::ostringstream out, err;
  const int status = reports::runReportCommand(arguments, out, err);
  return {status, out.str(), err.str()};
}

inline const Json& section(const Json& report, const std::string& title) {
  for (const Json& s : report["sections"])
    if (s["title"] == title) return s;
  throw std::runtime_error("no section " + title);
}

inline const Json& figure(const Json& section, const std::string& name) {
  for (const Json& f : section["figures"])
    if (f["name"] == name) return f;
  throw std::runtime_error("no figure " + name);
}

}  // namespace reportstest
