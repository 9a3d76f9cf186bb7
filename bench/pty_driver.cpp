// Times a program of the suite as an operator meets it: started on an 80 x 25
// pseudo-terminal, it is typed a key script, one step at a time, and each
// step is measured from the moment its keys are written (or the program is
// started) to the last byte the program writes before it falls quiet - the
// frame the operator then sees - with the bytes and the characters written.
// A bare curses program that draws one full frame and exits can be timed
// alongside, run for run, as the baseline every step is given as a ratio of.
//
//   pty_driver [--runs N] [--dir DIR] [--quiet MS] [--baseline PROGRAM]
//              [--before COMMAND] [--show] [--memory] [--step NAME=KEYS]... -- PROGRAM [ARGS...]
//
// The first step, "start", is the program's start to its first frame. KEYS
// are typed in one write: plain characters, and <Esc> <Enter> <BS> <Tab>
// <F1>..<F10> <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn> <Ins>
// <Del> as an xterm sends them. Medians of the runs are printed, one step a
// line: name, milliseconds, ratio to the baseline, bytes, characters;
// --show adds what a short step wrote; --memory the program's peak resident
// memory (over the programs it replaced itself with), and the bare frame's. --before runs a shell command ahead of
// each run, untimed (to lay out the files a step changes).

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Step {
  std::string name;
  std::string bytes;
};

struct Measure {
  double ms = 0;
  std::size_t bytes = 0;
  std::size_t characters = 0;
  std::string output;
};

struct Options {
  int runs = 30;
  int quietMs = 80;
  std::string dir = ".";
  std::string baseline;
  std::string before;
  bool show = false;
  bool memory = false;
  std::vector<Step> steps;
  std::vector<std::string> command;
};

const std::map<std::string, std::string>& namedKeys() {
  static const std::map<std::string, std::string> keys = {
      {"Esc", "\033"},       {"Enter", "\r"},       {"BS", "\177"},        {"Tab", "\t"},
      {"F1", "\033OP"},      {"F2", "\033OQ"},      {"F3", "\033OR"},      {"F4", "\033OS"},
      {"F5", "\033[15~"},    {"F6", "\033[17~"},    {"F7", "\033[18~"},    {"F8", "\033[19~"},
      {"F9", "\033[20~"},    {"F10", "\033[21~"},   {"Up", "\033[A"},      {"Down", "\033[B"},
      {"Right", "\033[C"},   {"Left", "\033[D"},    {"Home", "\033[H"},    {"End", "\033[F"},
      {"PgUp", "\033[5~"},   {"PgDn", "\033[6~"},   {"Ins", "\033[2~"},    {"Del", "\033[3~"},
  };
  return keys;
}

std::string keyBytes(const std::string& script) {
  std::string out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::size_t close = script[i] == '<' ? script.find('>', i) : std::string::npos;
    if (close != std::string::npos) {
      const auto key = namedKeys().find(script.substr(i + 1, close - i - 1));
      if (key != namedKeys().end()) {
        out += key->second;
        i = close;
        continue;
      }
    }
    out.push_back(script[i]);
  }
  return out;
}

// Characters among the output bytes: printable ASCII and each UTF-8
// character once, escape and control sequences left out.
std::size_t countCharacters(const std::string& out) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c == 0x1B) {
      if (i + 1 < out.size() && out[i + 1] == '[') {
        i += 2;
        while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) ++i;
      } else if (i + 1 < out.size() && (out[i + 1] == '(' || out[i + 1] == ')')) {
        i += 2;
      } else {
        ++i;
      }
    } else if ((c >= 0x20 && c < 0x7F) || (c >= 0xC0)) {
      ++count;
    }
  }
  return count;
}

class PtySession {
 public:
  PtySession(const std::vector<std::string>& command, const std::string& dir) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      unsetenv("ESCDELAY");
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~PtySession() {
    end();
    if (master_ >= 0) close(master_);
  }
  // Ends the program (if it has not ended itself) and gives its peak
  // resident memory in kilobytes, over every program it replaced itself with.
  long end() {
    if (pid_ <= 0) return peakKb_;
    kill(pid_, SIGKILL);
    rusage usage{};
    if (wait4(pid_, nullptr, 0, &usage) == pid_) peakKb_ = usage.ru_maxrss;
    pid_ = -1;
    return peakKb_;
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // What the program writes from `from` until it has been quiet for quietMs
  // (or has closed the terminal).
  Measure settle(Clock::time_point from, int quietMs) {
    std::string out;
    Clock::time_point last = from;
    for (;;) {
      pollfd fd{master_, POLLIN, 0};
      const int ready = poll(&fd, 1, quietMs);
      if (ready <= 0) break;
      char buffer[16384];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;  // the program has ended
      last = Clock::now();
      out.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t size = out.size(), characters = countCharacters(out);
    return {std::chrono::duration<double, std::milli>(last - from).count(), size, characters, std::move(out)};
  }
  Measure start(int quietMs) { return settle(started_, quietMs); }
  Measure type(const std::string& bytes, int quietMs) {
    const Clock::time_point now = Clock::now();
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("cannot write the keys");
    return settle(now, quietMs);
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  long peakKb_ = 0;
  Clock::time_point started_;
};

// Output bytes as text: Esc as \E, other control bytes in hex.
std::string visible(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      out += "\\E";
    } else if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

Options parse(int argc, char** argv) {
  Options o;
  o.steps.push_back({"start", ""});
  int i = 1;
  auto value = [&](const char* what) {
    if (i + 1 >= argc) throw std::invalid_argument(std::string(what) + " needs a value");
    return std::string(argv[++i]);
  };
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--runs") {
      o.runs = std::max(1, std::atoi(value("--runs").c_str()));
    } else if (a == "--quiet") {
      o.quietMs = std::max(1, std::atoi(value("--quiet").c_str()));
    } else if (a == "--dir") {
      o.dir = value("--dir");
    } else if (a == "--before") {
      o.before = value("--before");
    } else if (a == "--show") {
      o.show = true;
    } else if (a == "--memory") {
      o.memory = true;
    } else if (a == "--baseline") {
      o.baseline = value("--baseline");
    } else if (a == "--step") {
      const std::string s = value("--step");
      const std::size_t eq = s.find('=');
      if (eq == std::string::npos) throw std::invalid_argument("--step NAME=KEYS");
      o.steps.push_back({s.substr(0, eq), keyBytes(s.substr(eq + 1))});
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  if (o.command.empty()) throw std::invalid_argument("no program given");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = parse(argc, argv);
    std::vector<std::vector<Measure>> measured(o.steps.size());
    std::vector<double> baseline, bareKb, peakKb;
    for (int run = 0; run < o.runs; ++run) {
      if (!o.before.empty() && std::system(o.before.c_str()) != 0)
        throw std::runtime_error("--before failed: " + o.before);
      if (!o.baseline.empty()) {
        PtySession bare({o.baseline}, o.dir);
        baseline.push_back(bare.start(o.quietMs).ms);
        bareKb.push_back(static_cast<double>(bare.end()));
      }
      PtySession session(o.command, o.dir);
      for (std::size_t s = 0; s < o.steps.size(); ++s)
        measured[s].push_back(s == 0 ? session.start(o.quietMs) : session.type(o.steps[s].bytes, o.quietMs));
      peakKb.push_back(static_cast<double>(session.end()));
    }
    const double bare = median(baseline);
    if (!o.baseline.empty()) std::printf("%-28s %9.3f ms  %6.2fx\n", "bare frame", bare, 1.0);
    for (std::size_t s = 0; s < o.steps.size(); ++s) {
      std::vector<double> ms, bytes, characters;
      for (const Measure& m : measured[s]) {
        ms.push_back(m.ms);
        bytes.push_back(static_cast<double>(m.bytes));
        characters.push_back(static_cast<double>(m.characters));
      }
      const double t = median(ms);
      std::printf("%-28s %9.3f ms  ", o.steps[s].name.c_str(), t);
      if (bare > 0)
        std::printf("%6.2fx", t / bare);
      else
        std::printf("%7s", "");
      std::printf("  %6.0f bytes  %5.0f chars\n", median(bytes), median(characters));
      if (o.show && measured[s].back().bytes < 400) std::printf("    %s\n", visible(measured[s].back().output).c_str());
    }
    if (o.memory) {
      std::printf("%-28s %9.1f MB", "peak memory", median(peakKb) / 1024);
      if (!bareKb.empty())
        std::printf("  %6.2fx  (bare frame %.1f MB)", median(peakKb) / median(bareKb), median(bareKb) / 1024);
      std::printf("\n");
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pty_driver: %s\n", e.what());
    return 2;
  }
}
