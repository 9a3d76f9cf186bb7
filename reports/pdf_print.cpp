/*
 * Prints an HTML string to PDF by writing it to a temporary directory, running a headless browser
 * on it as a child process and copying the result to its destination. The page, the profile, the
 * log and the raw PDF live in that directory and go with it when printing ends, by return or by
 * exception. The browser counts as successful only if it exits with 0 in time and leaves a file
 * that starts like a PDF; otherwise the last line of its log goes into the error.
 */
#include "reports/pdf_print.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "reports/report_error.h"
#include "reports/report_writers.h"

namespace reports {

namespace fs = std::filesystem;

namespace {

// Long enough for a report of many pages on a slow machine.
constexpr auto kPrintPatience = std::chrono::seconds(120);

// A directory of our own for the page, the browser's profile and the PDF,
// removed when done.
class ScratchDirectory {
 public:
  // mkdtemp replaces the X's in `pattern` itself, so the real name is known only after the call.
  // If it fails, the constructor throws and no destructor runs, so there is nothing to remove.
  ScratchDirectory() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "msr-report-pdf-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) throw ReportError("cannot make a temporary directory for the PDF");
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ec;
    // The form with an error code is used because a destructor may run while a ReportError is on
    // its way; a failed removal is ignored.
    fs::remove_all(path_, ec);
  }
  // A copy would remove the directory while the other object still uses it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs the browser with its output into `log`; true when it ended well
// within the patience.
bool runBrowser(const fs::path& browser, const std::vector<std::string>& arguments, const fs::path& log) {
  // `argv` holds pointers into `program` and `args`, so neither may change after this. All of it
  // is built before the fork, which leaves the child little to do but open files and exec.
  std::vector<char*> argv;
  std::string program = browser.string();
  argv.push_back(program.data());
  std::vector<std::string> args = arguments;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // O_CLOEXEC closes these descriptors at exec, while the copies made by dup2 stay open as the
    // browser's output and input.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    if (in >= 0) ::dup2(in, STDIN_FILENO);
    ::setpgid(0, 0);  // its helper processes end with it
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // A steady clock, so that setting the system time neither cuts the wait short nor stretches it.
  const auto deadline = std::chrono::steady_clock::now() + kPrintPatience;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0) return false;
    // The negative number addresses the child's whole process group; the child is also killed by
    // itself in case the group does not exist yet. The final waitpid collects it, so no zombie
    // remains.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-child, SIGKILL);
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(-child, SIGKILL);  // any helper left behind
  // A browser that could not be executed ends with 127 and one killed by a signal has not exited,
  // so both count as failures.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be opened gives an empty string, which printToPdf treats like a PDF that was
// not printed.
std::string fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Line ends at the close are dropped first: "a\nb\n" gives "b", not an empty string.
std::string lastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  const auto at = t.rfind('\n');
  return at == std::string::npos ? t : t.substr(at + 1);
}

}  // namespace

// A name is tried in both directories before the next name, so chromium-headless-shell in
// /usr/local/bin wins over chromium in /usr/bin. The path from the environment is returned
// untested; printToPdf checks that it can be executed.
std::optional<fs::path> headlessBrowser() {
  if (const char* b = std::getenv("MSR_HEADLESS_BROWSER"); b && *b) return fs::path(b);
  for (const char* name : {"chromium-headless-shell", "chromium"})
    for (const char* dir : {"/usr/bin", "/usr/local/bin"})
      if (::access((fs::path(dir) / name).c_str(), X_OK) == 0) return fs::path(dir) / name;
  return std::nullopt;
}

void printToPdf(const std::string& html, const fs::path& pdf) {
  const auto browser = headlessBrowser();
  if (!browser || ::access(browser->c_str(), X_OK) != 0)
    throw ReportError(std::string("printing to PDF needs a headless Chromium: install the Debian package ") +
                      kBrowserPackage + " (apt-get install " + kBrowserPackage + ")" +
                      (browser ? ", or set MSR_HEADLESS_BROWSER to a browser that runs (" + browser->string() +
                                     " does not)"
                               : ""));
  const ScratchDirectory scratch;
  const fs::path page = scratch.path() / "page.html", printed = scratch.path() / "page.pdf",
                 log = scratch.path() / "browser.log";
  {
    // The enclosing block closes the stream, so buffered text is in the file before the browser
    // opens it.
    std::ofstream f(page, std::ios::binary);
    f << html;
    if (!f) throw ReportError("cannot write the page to print in " + scratch.path().string());
  }
  std::vector<std::string> arguments = {
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-extensions",
      "--user-data-dir=" + (scratch.path() / "profile").string(),
      "--no-pdf-header-footer",
      "--print-to-pdf=" + printed.string(),
  };
  if (::geteuid() == 0) arguments.push_back("--no-sandbox");  // the browser refuses to start as root without it
  arguments.push_back("file://" + page.string());
  const bool ended = runBrowser(*browser, arguments, log);
  const std::string bytes = fileBytes(printed);
  // Exit status and content are both tested. An empty or short file fails the comparison as well,
  // since it cannot equal the five characters.
  if (!ended || bytes.compare(0, 5, "%PDF-") != 0) {
    const std::string said = lastLine(fileBytes(log));
    throw ReportError(browser->string() + " did not print the PDF" + (said.empty() ? "" : ": " + said));
  }
  std::ostringstream unused;
  writeOut(bytes, pdf.string(), unused);  // whole or not at all
}

}  // namespace reports
