#pragma once
// The console on a real terminal, through ncursesw. The 80 x 25 page is drawn
// at the top left of a terminal of at least that size (a smaller one shows a
// one-line request to enlarge it, and keys wait until it is large enough);
// CP437 cells are shown as their Unicode characters, or as curses line
// characters where no UTF-8 locale exists; keys arrive in the forms of keys.h.
//
// The terminal stays in program mode from the first program of a chain to the
// last: a program switch (exec_starter.h) does not give the terminal back to
// the shell, and shutdown() restores the settings the chain found at its
// start (terminal_state.h).

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/code_page_437.h"
#include "console/console.h"
#include "console/key_decoder.h"

namespace console {

// The curses line-drawing character (the acs_map index, e.g. 'l' for
// ACS_ULCORNER) that best stands for a CP437 byte when no UTF-8 is possible:
// single and double boxes alike, blocks, arrows, a few symbols; 0 for none.
char cp437ToAcs(unsigned char c);

class TerminalConsole : public Console {
 public:
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  bool keyWaiting() override;
  KeyValue readKey() override;
  void present() override;
  std::string today() override;
  // Clears the screen, ends curses and restores the terminal settings of the
  // chain's start. Idempotent; the destructor does it too.
  void shutdown() override;

  // Before the program is replaced: shows the page and flushes all output.
  // The terminal stays in program mode for the next program, and the page
  // and the keys typed ahead go to it (exec_handover.h).
  void prepareForExec();
  // The program was not replaced: its page and keys stay here only.
  void execFailed();

 private:
  friend std::unique_ptr<TerminalConsole> openTerminal();
  TerminalConsole();

  bool tooSmall() const;
  void drawRow(int row);
  void showCursor();
  // Reads what the terminal has (waiting for the first event when `wait`) and
  // queues its keys; handles a resize on the way.
  void readInput(bool wait);
  // Reads what has arrived, waiting up to waitMs for the first event; true
  // when the terminal was resized on the way.
  bool readBurst(int waitMs, std::vector<InputEvent>& burst);
  void redrawAll();
  // After a wait that brought nothing: throws TerminalGone when the input
  // has ended (hang-up, EOF or a read error, which curses all report as a
  // timeout that returns at once).
  void checkInputEnded(long waitedMs);
  void setInputDelay(int ms);
  static constexpr int kIdleSliceMs = 250;
  // How long the rest of an escape sequence the terminal sent in pieces is
  // waited for; only paid when a sequence really was cut after "Esc [".
  int sequenceRestMs_ = 100;
  // A cell's colours as curses numbers; with fewer than 16 colours a bright
  // foreground is shown bold and a bright background as its base colour.
  struct CursesColours {
    short fg, bg;
    bool bold;
  };
  CursesColours cursesColours(const Cell& cell) const;
  void chooseDefaultColours();
  int pairFor(int fg, int bg);

  KeyDecoder decoder_;
  std::deque<KeyValue> queue_;
  void* curses_ = nullptr;  // the SCREEN of newterm
  bool open_ = false;
  bool utf8_ = true;
  bool showingSizeRequest_ = false;
  int colours_ = 0;      // COLORS, 0 without colour
  int maxPairs_ = 0;     // COLOR_PAIRS
  int cursorState_ = -1; // the last curs_set value asked for
  int inputDelay_ = -1;   // the wtimeout in force
  int emptyWakeUps_ = 0;  // waits in a row that ended early with nothing read
  std::array<short, 256> pairs_{};  // curses fg * 16 + bg -> pair, 0 = none yet
  std::array<bool, 256> drawable_{};  // CP437 byte shown as its Unicode character
  int nextPair_ = 1;
  bool defaultChosen_ = false;
  int defaultPair_ = -1;  // curses fg * 16 + bg of pair 0, -1 for none
};

// Opens the terminal of this process (stdin/stdout) for a program of the
// suite: locale, terminal modes, keys, colours, signal handling. Only one
// may be open at a time. Throws std::runtime_error when there is no usable
// terminal.
std::unique_ptr<TerminalConsole> openTerminal();

}  // namespace console
