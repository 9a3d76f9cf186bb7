#pragma once
// A program of the suite in a real terminal: a detached tmux session on a
// private server (its own socket), 80 x 25 with no status line, driven with
// tmux key names and read back with capture-pane. Every wait polls the screen
// with a bound; nothing sleeps for a fixed time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr std::chrono::milliseconds kWait = 5s;

// The screen as text, one row per line, rows and columns counted from 1.
class Screen {
 public:
  explicit Screen(std::string_view capture);

  // The row in UTF-8, trailing blanks removed.
  std::string row(int row) const;
  // `length` cells from row, column in UTF-8; blanks past the end of the row.
  std::string text(int row, int column, int length) const;
  // Whether `expected` (UTF-8) stands at row, column.
  bool has(int row, int column, std::string_view expected) const;
  // All rows, numbered, for failure messages.
  std::string dump() const;

 private:
  std::vector<std::u32string> rows_;
};

// The colours of one cell as numbers of the 16-colour text palette the
// programs draw with (0 black, 1 blue, ... 9 light blue, 10 light green,
// 15 bright white); -1 is the terminal's default colour. The terminal numbers
// its colours with red and blue swapped (ANSI 12 is light blue), so the codes
// are translated back.
struct CellColours {
  int foreground = -1;
  int background = -1;
  bool operator==(const CellColours&) const = default;
};
std::ostream& operator<<(std::ostream& out, const CellColours& colours);

// The colours of every cell, from the SGR codes of `capture-pane -p -e`
// (tmux writes 90-97/100-107 or 38;5;n/48;5;n for the bright colours).
class ColourScreen {
 public:
  explicit ColourScreen(std::string_view capture);
  CellColours at(int row, int column) const;

 private:
  std::vector<std::vector<CellColours>> cells_;
};

class TmuxSession {
 public:
  // Starts the shell command `command` (e.g. "./MSR-HUB") with `directory`
  // as its working directory; the server's configuration file and the exit
  // status go into `scratch`.
  TmuxSession(const std::filesystem::path& scratch, const std::filesystem::path& directory,
              const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // tmux key names, sent one after another: F1, C-Left, PPage, NPage, IC,
  // DC, Escape, BSpace, Enter, End ...
  void keys(std::initializer_list<std::string_view> names);
  // Literal text, each character as typed.
  void type(std::string_view text);

  Screen screen() const;
  // The screen once it has stopped changing: a program's update can reach
  // the terminal in pieces, so what a wait found may not be all of it yet.
  Screen settled() const;
  ColourScreen colours() const;

  ::testing::AssertionResult waitForText(int row, int column, std::string_view text,
                                         std::chrono::milliseconds timeout = kWait) const;
  ::testing::AssertionResult waitFor(const std::function<bool(const Screen&)>& ready,
                                     std::string_view what,
                                     std::chrono::milliseconds timeout = kWait) const;
  // Waits until the program in the pane (and whatever it started) has ended.
  ::testing::AssertionResult waitForExit(std::chrono::milliseconds timeout = kWait) const;
  // After waitForExit: the exit status as the shell gives it (128 + the
  // signal for a killed program).
  int exitStatus() const;

 private:
  struct Result {
    int status;
    std::string output;
  };
  Result tmux(std::vector<std::string> arguments) const;
  bool paneDead() const;

  std::string socket_;
  std::filesystem::path config_;
  std::filesystem::path status_;
  std::filesystem::path socketPath_;
};

}  // namespace e2e
