#pragma once
// The headless browser the HTML tests render pages in: msr-report's own
// (reports::headlessBrowser), run on a file with a profile of the test's.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "reports/pdf_print.h"

namespace reportstest {

// The browser's path, empty when there is none.
inline std::string browser() {
  const auto b = reports::headlessBrowser();
  return b ? b->string() : std::string();
}

// Runs the browser on the page; returns what it printed.
inline std::string runBrowser(const std::string& exe, const std::filesystem::path& profile,
                              const std::vector<std::string>& extra, const std::filesystem::path& page) {
  std::ostringstream command;
  command << "'" << exe << "' --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
          << " --disable-component-update --disable-sync --user-data-dir='" << profile.string() << "'";
  if (::geteuid() == 0) command << " --no-sandbox";  // a browser refuses to start as root without it
  for (const auto& e : extra) command << " " << e;
  command << " 'file://" << page.string() << "' 2>/dev/null";
  std::string output;
  if (FILE* p = ::popen(command.str().c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
    ::pclose(p);
  }
  return output;
}

}  // namespace reportstest
