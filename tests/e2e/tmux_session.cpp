#include "tests/e2e/tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

constexpr auto kPoll = 20ms;

std::u32string decode(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? byte & 0x07u : extra == 2 ? byte & 0x0Fu : extra == 1 ? byte & 0x1Fu : byte;
    ++i;
    for (; extra > 0 && i < utf8.size(); --extra, ++i) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
    }
    out.push_back(cp);
  }
  return out;
}

std::string encode(std::u32string_view text) {
  std::string out;
  for (const char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const auto end = text.find('\n');
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

// The environment of every tmux command, and so of the server and the pane:
// ours without anything that would tie it to an outer tmux or override the
// UTF-8 locale.
std::vector<std::string> tmuxEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view item(*entry);
    const auto name = item.substr(0, item.find('='));
    if (name == "TMUX" || name == "TMUX_PANE" || name == "LANG" || name == "LC_ALL" ||
        name == "LC_CTYPE") {
      continue;
    }
    env.emplace_back(item);
  }
  env.emplace_back("LANG=C.UTF-8");
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// ANSI colour number to text palette number: bits 0 (red) and 2 (blue)
// change places; numbers beyond the 16 basic colours stay as they are.
int textPalette(int ansi) {
  if (ansi < 0 || ansi > 15) return ansi;
  return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2) | (ansi & 8);
}

}  // namespace

Screen::Screen(std::string_view capture) {
  for (const auto line : lines(capture)) {
    if (rows_.size() == kRows) break;
    rows_.push_back(decode(line));
  }
  rows_.resize(kRows);
}

std::string Screen::row(int row) const {
  if (row < 1 || row > kRows) return {};
  std::u32string text = rows_[static_cast<std::size_t>(row - 1)];
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return encode(text);
}

std::string Screen::text(int row, int column, int length) const {
  std::u32string out;
  for (int c = column; c < column + length; ++c) {
    char32_t cell = U' ';
    if (row >= 1 && row <= kRows && c >= 1) {
      const auto& line = rows_[static_cast<std::size_t>(row - 1)];
      if (static_cast<std::size_t>(c) <= line.size()) cell = line[static_cast<std::size_t>(c - 1)];
    }
    out.push_back(cell);
  }
  return encode(out);
}

bool Screen::has(int row, int column, std::string_view expected) const {
  return text(row, column, static_cast<int>(decode(expected).size())) == expected;
}

std::string Screen::dump() const {
  std::ostringstream out;
  out << "    ";
  for (int c = 1; c <= kColumns; ++c) out << (c % 10 == 0 ? char('0' + c / 10 % 10) : ' ');
  out << '\n';
  for (int r = 1; r <= kRows; ++r) {
    out << (r < 10 ? " " : "") << r << " |" << row(r) << '\n';
  }
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const CellColours& colours) {
  return out << colours.foreground << " on " << colours.background;
}

ColourScreen::ColourScreen(std::string_view capture)
    : cells_(kRows, std::vector<CellColours>(kColumns)) {
  // capture-pane writes a code only where the colours change, and its state
  // runs on from one line to the next.
  CellColours current;
  int row = 0;
  for (const auto line : lines(capture)) {
    if (row == kRows) break;
    int column = 0;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b') {
        if (i + 1 < line.size() && line[i + 1] == '[') {
          std::size_t end = i + 2;
          while (end < line.size() && (line[end] < 0x40 || line[end] > 0x7E)) ++end;
          if (end < line.size() && line[end] == 'm') {
            std::vector<int> params;
            std::string_view body = line.substr(i + 2, end - i - 2);
            if (body.empty()) params.push_back(0);
            while (!body.empty()) {
              const auto sep = body.find_first_of(";:");
              params.push_back(std::atoi(std::string(body.substr(0, sep)).c_str()));
              if (sep == std::string_view::npos) break;
              body.remove_prefix(sep + 1);
            }
            for (std::size_t p = 0; p < params.size(); ++p) {
              const int code = params[p];
              if (code == 0) {
                current = {};
              } else if (code >= 30 && code <= 37) {
                current.foreground = code - 30;
              } else if (code >= 90 && code <= 97) {
                current.foreground = code - 90 + 8;
              } else if (code == 39) {
                current.foreground = -1;
              } else if (code >= 40 && code <= 47) {
                current.background = code - 40;
              } else if (code >= 100 && code <= 107) {
                current.background = code - 100 + 8;
              } else if (code == 49) {
                current.background = -1;
              } else if ((code == 38 || code == 48) && p + 1 < params.size()) {
                int& target = code == 38 ? current.foreground : current.background;
                if (params[p + 1] == 5 && p + 2 < params.size()) {
                  target = params[p + 2];
                  p += 2;
                } else if (params[p + 1] == 2 && p + 4 < params.size()) {
                  target = -2;  // direct colour: not a palette number
                  p += 4;
                }
              }
            }
          }
          i = end + 1;
        } else {
          i += 2;
        }
        continue;
      }
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
        if (column < kColumns) cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = current;
        ++column;
      }
      ++i;
    }
    ++row;
  }
}

CellColours ColourScreen::at(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return {};
  const auto& cell = cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  return {textPalette(cell.foreground), textPalette(cell.background)};
}

TmuxSession::TmuxSession(const std::filesystem::path& scratch,
                         const std::filesystem::path& directory, const std::string& command) {
  static std::atomic<int> sessions{0};
  socket_ = "msr-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  config_ = scratch / "tmux.conf";
  status_ = scratch / "exit-status";
  std::filesystem::remove(status_);
  {
    std::ofstream conf(config_);
    // No status line, so that the pane has all 25 rows; the pane stays
    // after its program has ended, so that the end can be observed.
    conf << "set -g status off\n"
            "set -g remain-on-exit on\n"
            "set -g default-terminal tmux-256color\n"
            "set -g default-shell /bin/sh\n"
            "set -g default-size 80x25\n"
            "set -g history-limit 0\n";
  }
  // The shell around the program keeps its exit status: tmux 3.3a now and
  // then misses the end of a pane's own process and never reports it.
  const auto started = tmux({"new-session", "-d", "-s", "e2e", "-x", std::to_string(kColumns), "-y",
                             std::to_string(kRows), "-c", directory.string(), "-e", "LANG=C.UTF-8",
                             command + "; echo $? >'" + status_.string() + "'"});
  if (started.status != 0) {
    throw std::runtime_error("tmux new-session failed (status " + std::to_string(started.status) +
                             "): " + started.output);
  }
  std::string socket = tmux({"display-message", "-p", "#{socket_path}"}).output;
  while (!socket.empty() && socket.back() == '\n') socket.pop_back();
  socketPath_ = socket;
}

TmuxSession::~TmuxSession() {
  tmux({"kill-server"});
  // The server leaves its socket behind.
  if (!socketPath_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(socketPath_, ignored);
  }
}

TmuxSession::Result TmuxSession::tmux(std::vector<std::string> arguments) const {
  std::vector<std::string> argv{"tmux", "-u", "-L", socket_, "-f", config_.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  auto env = tmuxEnvironment();
  auto argvp = pointers(argv);
  auto envp = pointers(env);

  int out[2];
  if (pipe(out) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "tmux", &actions, nullptr, argvp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return {127, std::string("cannot start tmux: ") + std::strerror(spawned)};
  }
  std::string output;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

void TmuxSession::keys(std::initializer_list<std::string_view> names) {
  std::vector<std::string> arguments{"send-keys", "-t", "e2e"};
  for (const auto name : names) arguments.emplace_back(name);
  tmux(arguments);
}

void TmuxSession::type(std::string_view text) {
  tmux({"send-keys", "-t", "e2e", "-l", std::string(text)});
}

Screen TmuxSession::screen() const { return Screen(tmux({"capture-pane", "-p", "-t", "e2e"}).output); }

Screen TmuxSession::settled() const {
  constexpr auto quiet = 3 * kPoll;
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  std::string last = tmux({"capture-pane", "-p", "-e", "-t", "e2e"}).output;
  auto unchangedSince = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - unchangedSince < quiet &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPoll);
    auto now = tmux({"capture-pane", "-p", "-e", "-t", "e2e"}).output;
    if (now != last) {
      last = std::move(now);
      unchangedSince = std::chrono::steady_clock::now();
    }
  }
  return screen();
}

ColourScreen TmuxSession::colours() const {
  return ColourScreen(tmux({"capture-pane", "-p", "-e", "-t", "e2e"}).output);
}

::testing::AssertionResult TmuxSession::waitFor(const std::function<bool(const Screen&)>& ready,
                                                std::string_view what,
                                                std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const Screen now = screen();
    if (ready(now)) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << "waited " << timeout.count() << " ms for " << what << "; the screen:\n"
             << now.dump();
    }
    std::this_thread::sleep_for(kPoll);
  }
}

::testing::AssertionResult TmuxSession::waitForText(int row, int column, std::string_view text,
                                                    std::chrono::milliseconds timeout) const {
  std::ostringstream what;
  what << '"' << text << "\" at row " << row << ", column " << column;
  return waitFor([&](const Screen& s) { return s.has(row, column, text); }, what.str(), timeout);
}

bool TmuxSession::paneDead() const {
  return tmux({"display-message", "-p", "-t", "e2e", "#{pane_dead}"}).output.rfind("1", 0) == 0;
}

::testing::AssertionResult TmuxSession::waitForExit(std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (paneDead()) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure() << "the program was still running after "
                                           << timeout.count() << " ms; the screen:\n"
                                           << screen().dump();
    }
    std::this_thread::sleep_for(kPoll);
  }
}

int TmuxSession::exitStatus() const {
  std::ifstream in(status_);
  int status = -1;
  in >> status;
  return status;
}

}  // namespace e2e
