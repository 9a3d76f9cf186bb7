#include "console/terminal_state.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace console::terminal_state {

namespace {

// Shared with the signal handler: written before the handlers can run, or
// (the reset bytes) with their length published last.
int gFd = -1;
bool gHaveOriginal = false;
termios gOriginal{};
char gReset[256];
volatile std::sig_atomic_t gResetLength = 0;

constexpr char kHex[] = "0123456789abcdef";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<unsigned long long> number(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  unsigned long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<unsigned long long>(c - '0');
  }
  return n;
}

std::optional<TtyIdentity> identityOf(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return std::nullopt;
  return TtyIdentity{static_cast<unsigned long long>(st.st_rdev),
                     static_cast<unsigned long long>(st.st_ino)};
}

void onFatalSignal(int sig) {
  // Async-signal-safe only: write, tcsetattr, sigaction, raise.
  const auto length = static_cast<std::size_t>(gResetLength);
  if (length > 0 && gFd >= 0) {
    ssize_t ignored = write(gFd, gReset, length);
    (void)ignored;
  }
  if (gHaveOriginal) tcsetattr(gFd, TCSANOW, &gOriginal);
  // The default action acts when the handler returns and the signal, blocked
  // while it runs, is let through.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(sig, &byDefault, nullptr);
  raise(sig);
}

}  // namespace

std::string encodeOriginal(const termios& settings, TtyIdentity tty) {
  std::string out = std::to_string(tty.device) + ":" + std::to_string(tty.inode) + ":";
  unsigned char bytes[sizeof(termios)];
  std::memcpy(bytes, &settings, sizeof bytes);
  for (unsigned char b : bytes) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

std::optional<termios> decodeOriginal(std::string_view text, TtyIdentity tty) {
  const auto first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const auto second = text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto device = number(text.substr(0, first));
  const auto inode = number(text.substr(first + 1, second - first - 1));
  if (!device || !inode || TtyIdentity{*device, *inode} != tty) return std::nullopt;
  const std::string_view hex = text.substr(second + 1);
  if (hex.size() != 2 * sizeof(termios)) return std::nullopt;
  unsigned char bytes[sizeof(termios)];
  for (std::size_t i = 0; i < sizeof bytes; ++i) {
    const int hi = hexValue(hex[2 * i]), lo = hexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  termios settings{};
  std::memcpy(&settings, bytes, sizeof bytes);
  return settings;
}

bool captureOriginal(int fd) {
  gFd = fd;
  gHaveOriginal = false;
  if (!isatty(fd)) return false;
  const auto tty = identityOf(fd);
  if (!tty) return false;
  if (const char* inherited = std::getenv(kOriginalVariable)) {
    if (auto settings = decodeOriginal(inherited, *tty)) {
      gOriginal = *settings;
      gHaveOriginal = true;
      return true;
    }
  }
  termios now{};
  if (tcgetattr(fd, &now) != 0) return false;
  gOriginal = now;
  gHaveOriginal = true;
  setenv(kOriginalVariable, encodeOriginal(now, *tty).c_str(), 1);
  return true;
}

void restoreOriginal() {
  if (gHaveOriginal) tcsetattr(gFd, TCSADRAIN, &gOriginal);
}

void installSignalHandlers() {
  struct sigaction fatal {};
  fatal.sa_handler = onFatalSignal;
  // While one signal restores the terminal, the others wait: a second
  // signal cannot cut the restore short, and ends the program after it.
  constexpr int kFatal[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};
  sigemptyset(&fatal.sa_mask);
  for (int sig : kFatal) sigaddset(&fatal.sa_mask, sig);
  fatal.sa_flags = 0;
  for (int sig : kFatal) sigaction(sig, &fatal, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGTSTP, &ignore, nullptr);
}

void setEmergencyOutput(std::string_view bytes) {
  gResetLength = 0;
  const std::size_t n = bytes.size() < sizeof gReset ? bytes.size() : sizeof gReset - 1;
  if (n > 0) std::memcpy(gReset, bytes.data(), n);  // an empty view may hold no pointer
  gResetLength = static_cast<std::sig_atomic_t>(n);
}

}  // namespace console::terminal_state
