#pragma once
// The commands of the lab at a glance: `overview` (every gage of every
// study program with its standing; `--pdf FILE` prints its page) and
// `trend PROGRAM GAGE` (the headline of every study of one gage).

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "reports/method_export.h"

namespace reports {

struct OverviewCommandLine {
  CLI::App* overview = nullptr;
  CLI::App* trend = nullptr;
  std::vector<std::string> programs, standings;
  bool csv = false, json = false;
  std::string html, pdfFile, reportsDirectory;
  std::string program, gage;  // trend

  void add(CLI::App& app);
  bool parsed() const { return overview->parsed() || trend->parsed(); }
  // Runs the command parsed: 0 done, 1 something could not be read whole
  // (said on err; a ReportError for a request that cannot be answered).
  int run(const std::filesystem::path& dataDirectory, std::ostream& out, std::ostream& err) const;
};

}  // namespace reports
