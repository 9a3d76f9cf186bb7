#pragma once
// Running msr-report's command in the test process, and finding a section
// and a figure of its JSON by their names.

#include <filesystem>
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

// The system's Python, which has the Debian packages (pandas, jsonschema).
inline std::string python() {
  for (const char* p : {"/usr/bin/python3", "/bin/python3"})
    if (std::filesystem::exists(p)) return p;
  return "python3";
}

inline CommandRun run(std::vector<std::string> arguments) {
  std::ostringstream out, err;
  const int status = reports::runReportCommand(arguments, out, err);
  return {status, out.str(), err.str()};
}

// A section by its title or id, a figure by its label or id.
inline const Json& section(const Json& report, const std::string& title) {
  for (const Json& s : report["sections"])
    if (s["title"] == title || s["id"] == title) return s;
  throw std::runtime_error("no section " + title);
}

inline const Json& figure(const Json& section, const std::string& name) {
  for (const Json& f : section["figures"])
    if (f["label"] == name || f["id"] == name) return f;
  throw std::runtime_error("no figure " + name);
}

// The text of a table cell by the row's index and the column's id.
inline const Json& cellText(const Json& table, std::size_t row, const std::string& column) {
  return table["rows"].at(row)["texts"].at(column);
}

}  // namespace reportstest
