#pragma once
// The commands of the lab at a glance: `overview` (every gage of every
// study program with its standing), `trend PROGRAM GAGE` (the headline of
// every study of one gage) and the PDF of an HTML page (`pdf PROGRAM GAGE
// STUDY -o FILE`, `overview --pdf FILE`).

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "reports/method_export.h"

namespace reports {

struct OverviewCommandLine {
  CLI::App* overview = nullptr;
  CLI::App* trend = nullptr;
  CLI::App* pdf = nullptr;
  std::vector<std::string> programs, standings;
  bool csv = false, json = false;
  std::string html, pdfFile, reportsDirectory;
  std::string program, gage, study;  // trend and pdf

  // Adds the three commands to the command line; options are the export's
  // own method options, added to pdf by addMethodOptions.
  void add(CLI::App& app, const std::function<void(CLI::App*)>& addMethodOptions);
  bool parsed() const { return overview->parsed() || trend->parsed() || pdf->parsed(); }
  // Runs the command parsed: 0 done, 1 something could not be read whole or
  // answered (said on err).
  int run(const std::filesystem::path& dataDirectory, const ExportOptions& options, const std::string& output,
          std::ostream& out, std::ostream& err) const;
};

}  // namespace reports
