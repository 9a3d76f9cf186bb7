#pragma once
// The terminal settings a chain of programs must give back to the shell.
//
// The first program of a chain keeps the tty's termios as it found them and
// puts them, hex-encoded, into the environment variable MSR_TTY_ORIGINAL,
// which execv carries to every later program; those take the original from
// there (their own tty is already in program mode). Whichever program ends
// the chain, by shutdown or by a signal, restores exactly those settings.

#include <optional>
#include <string>
#include <string_view>

#include <termios.h>

namespace console::terminal_state {

inline constexpr const char* kOriginalVariable = "MSR_TTY_ORIGINAL";

// Which terminal the settings belong to (st_rdev and st_ino of the tty), so
// that a variable inherited from elsewhere is not applied to another tty.
struct TtyIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  bool operator==(const TtyIdentity&) const = default;
};

// "<device>:<inode>:<hex bytes of struct termios>".
std::string encodeOriginal(const termios& settings, TtyIdentity tty);
// The settings of an encoded text, when it is well formed and names `tty`.
std::optional<termios> decodeOriginal(std::string_view text, TtyIdentity tty);

// Establishes the chain's original settings for the tty `fd`: from the
// variable when it names this tty, else read now and stored in the variable.
// Returns false when fd is not a terminal (nothing will be restored then).
bool captureOriginal(int fd);
// Puts the original settings back on the tty (after its output has drained).
void restoreOriginal();

// Installs the handlers that give the terminal back when the program is
// killed (SIGINT, SIGTERM, SIGHUP, SIGQUIT) or crashes (SIGABRT, SIGSEGV,
// SIGBUS, SIGFPE): write the reset bytes, restore the original settings and
// die of the same signal. SIGTSTP is ignored: a stopped program in raw mode
// would leave the shell unusable. Call before curses starts, so that curses
// leaves these signals to us.
void installSignalHandlers();
// The bytes a signal handler writes to the tty before restoring the settings
// (leave keypad mode, plain attributes, cursor on, clear, leave the
// alternate screen). Empty to write nothing. Truncated at 255 bytes.
void setEmergencyOutput(std::string_view bytes);

}  // namespace console::terminal_state
