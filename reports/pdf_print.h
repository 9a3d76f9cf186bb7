#pragma once
// An HTML page printed to PDF by a headless Chromium, with the page's print
// stylesheet (its page breaks). The browser runs without network, sync,
// updates or a profile of the user's; as root it needs --no-sandbox.

#include <filesystem>
#include <optional>
#include <string>

namespace reports {

// The Debian package of the browser, named when it is missing.
inline constexpr const char* kBrowserPackage = "chromium-headless-shell";

// The browser: MSR_HEADLESS_BROWSER when set, else chromium-headless-shell
// or chromium in /usr/bin or /usr/local/bin; none when there is none.
std::optional<std::filesystem::path> headlessBrowser();

// Prints the page to `pdf`, whole or not at all; a ReportError when there is
// no browser (naming the package to install) or it does not print.
void printToPdf(const std::string& html, const std::filesystem::path& pdf);

}  // namespace reports
