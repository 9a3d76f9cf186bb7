#include "console/terminal_console.h"

#define NCURSES_NOMACROS 1
#include <curses.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <chrono>
#include <langinfo.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include "console/exec_handover.h"
#include "console/terminal_state.h"

namespace console {

namespace {

bool gTerminalOpen = false;

bool codesetIsUtf8() {
  const char* cs = nl_langinfo(CODESET);
  return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

// The locale's character set decides whether curses can write UTF-8; without
// it the box characters silently come out blank.
bool setUpLocale() {
  std::setlocale(LC_ALL, "");
  if (codesetIsUtf8()) return true;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") && codesetIsUtf8()) return true;
  std::setlocale(LC_CTYPE, "");
  return false;
}

// DOS numbers colours with blue in bit 0 and red in bit 2, curses the other
// way round; bit 3 (bright) is the same.
short cursesColour(int dos) {
  return static_cast<short>(((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2) | (dos & 8));
}

// A rough brightness of a DOS colour, for the terminal without colours.
int brightness(int dos) { return ((dos & 4) ? 3 : 0) + ((dos & 2) ? 6 : 0) + (dos & 1) + ((dos & 8) ? 10 : 0); }

// A terminfo string without its padding ("$<5>"), or empty.
std::string capability(const char* name) {
  const char* s = tigetstr(name);
  if (!s || s == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close) {
        p = close;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

}  // namespace

char cp437ToAcs(unsigned char c) {
  switch (c) {
    case 0xDA: case 0xC9: case 0xD5: case 0xD6: return 'l';  // upper left corners
    case 0xBF: case 0xBB: case 0xB7: case 0xB8: return 'k';  // upper right
    case 0xC0: case 0xC8: case 0xD3: case 0xD4: return 'm';  // lower left
    case 0xD9: case 0xBC: case 0xBD: case 0xBE: return 'j';  // lower right
    case 0xC4: case 0xCD: return 'q';                        // horizontal
    case 0xB3: case 0xBA: return 'x';                        // vertical
    case 0xC3: case 0xCC: case 0xC6: case 0xC7: return 't';  // tee pointing right
    case 0xB4: case 0xB9: case 0xB5: case 0xB6: return 'u';  // tee pointing left
    case 0xC2: case 0xCB: case 0xD1: case 0xD2: return 'w';  // tee pointing down
    case 0xC1: case 0xCA: case 0xCF: case 0xD0: return 'v';  // tee pointing up
    case 0xC5: case 0xCE: case 0xD7: case 0xD8: return 'n';  // crossings
    case 0xDB: case 0xDC: case 0xDD: case 0xDE: case 0xDF: case 0xFE: return '0';  // blocks
    case 0xB0: case 0xB1: case 0xB2: return 'a';             // shades
    case 0x10: case 0x1A: return '+';                        // right arrows
    case 0x11: case 0x1B: return ',';                        // left arrows
    case 0x18: case 0x1E: return '-';                        // up
    case 0x19: case 0x1F: return '.';                        // down
    case 0x04: return '`';                                   // diamond
    case 0x07: case 0xF9: case 0xFA: return '~';             // bullets
    case 0xF8: return 'f';                                   // degree
    case 0xF1: return 'g';                                   // plus/minus
    case 0xF3: return 'y';                                   // less or equal
    case 0xF2: return 'z';                                   // greater or equal
    case 0xE3: return '{';                                   // pi
    case 0x9C: return '}';                                   // pound sterling
    default: return 0;
  }
}

std::unique_ptr<TerminalConsole> openTerminal() {
  if (gTerminalOpen) throw std::logic_error("the terminal is already open");
  return std::unique_ptr<TerminalConsole>(new TerminalConsole());
}

TerminalConsole::TerminalConsole() {
  utf8_ = setUpLocale();
  const int fd = isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
  terminal_state::captureOriginal(fd);
  terminal_state::installSignalHandlers();

  curses_ = newterm(nullptr, stdout, stdin);
  if (!curses_) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal ") + (term ? term : "(TERM unset)"));
  }
  gTerminalOpen = true;
  open_ = true;
  raw();
  noecho();
  nonl();  // else Enter arrives as 10
  keypad(stdscr, TRUE);
  // A lone Esc is the Esc key the moment it is read: terminals write a key's
  // whole sequence at once, so curses need not wait for more (it waits a
  // whole second by default). The decoder joins a sequence that does come in
  // pieces, waiting this long for its rest. A user's ESCDELAY, for a slow
  // line, stays in force for both.
  if (const char* delay = std::getenv("ESCDELAY"); delay && *delay)
    sequenceRestMs_ = get_escdelay();
  else
    set_escdelay(0);
  if (has_colors() && start_color() == OK) {
    colours_ = COLORS;
    maxPairs_ = COLOR_PAIRS;
  }

  // One table drives both: a sequence the terminfo entry already binds reaches
  // us under the entry's code; the others are added under private codes.
  const auto sequences = escapeSequences();
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    const std::string bytes(sequences[i].bytes);
    const int code = key_defined(bytes.c_str());
    if (code > 0)
      decoder_.bindCode(code, KeyValue(sequences[i].key));
    else if (code == 0)
      define_key(bytes.c_str(), privateKeyCode(i));
  }
  // Ctrl+Left/Right and Ctrl+PgUp/PgDn have no KEY_ code of their own.
  for (auto [name, value] : {std::pair{"kLFT5", key::kCtrlLeft}, std::pair{"kRIT5", key::kCtrlRight},
                             std::pair{"kPRV5", key::kCtrlPgUp}, std::pair{"kNXT5", key::kCtrlPgDn}}) {
    const std::string sequence = capability(name);
    if (sequence.empty()) continue;
    if (const int code = key_defined(sequence.c_str()); code > 0) decoder_.bindCode(code, extendedKey(value));
  }

  terminal_state::setEmergencyOutput(capability("rmkx") + capability("sgr0") + capability("cnorm") +
                                     capability("clear") + capability("rmcup") + capability("clear"));

  for (int c = 0; c < 256; ++c)
    drawable_[static_cast<std::size_t>(c)] =
        utf8_ && wcwidth(static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(c)))) == 1;
  screen_.markAllDirty();

  // From the program this one replaces: the keys typed ahead, and the page
  // on the screen until this program draws its own.
  const long pid = static_cast<long>(getpid());
  if (const char* pending = std::getenv(exec_handover::kPendingKeysVariable)) {
    if (auto keys = exec_handover::decodeKeys(pending, pid)) queue_ = std::move(*keys);
    unsetenv(exec_handover::kPendingKeysVariable);
  }
  if (const char* page = std::getenv(exec_handover::kScreenPageVariable)) {
    exec_handover::decodePage(page, pid, screen_);
    unsetenv(exec_handover::kScreenPageVariable);
  }
}

TerminalConsole::~TerminalConsole() { shutdown(); }

bool TerminalConsole::tooSmall() const { return LINES < kRows || COLS < kCols; }

TerminalConsole::CursesColours TerminalConsole::cursesColours(const Cell& cell) const {
  CursesColours c{cursesColour(cell.fg), cursesColour(cell.bg), false};
  if (colours_ < 16) {
    c.bold = (c.fg & 8) != 0;  // bright foregrounds as bold
    c.fg = static_cast<short>(c.fg & 7);
    c.bg = static_cast<short>(c.bg & 7);  // bright backgrounds as their base colour
  }
  return c;
}

void TerminalConsole::chooseDefaultColours() {
  // The colours most of the page is in become the terminal's pair 0, the
  // state curses returns the terminal to after every update: a key typed in
  // those colours then costs its character alone, not a change of colour
  // there and a reset of every attribute after it.
  std::array<int, 256> cells{};
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kCols; ++col) {
      const CursesColours c = cursesColours(screen_.at(row, col));
      ++cells[static_cast<std::size_t>(c.fg * 16 + c.bg)];
    }
  const auto most = static_cast<int>(std::max_element(cells.begin(), cells.end()) - cells.begin());
  if (assume_default_colors(most / 16, most % 16) == OK) defaultPair_ = most;
  defaultChosen_ = true;
}

int TerminalConsole::pairFor(int fg, int bg) {
  const auto index = static_cast<std::size_t>(fg * 16 + bg);
  if (static_cast<int>(index) == defaultPair_) return 0;
  if (pairs_[index]) return pairs_[index];
  if (nextPair_ < maxPairs_ && nextPair_ <= 256 &&
      init_pair(static_cast<short>(nextPair_), static_cast<short>(fg), static_cast<short>(bg)) == OK) {
    pairs_[index] = static_cast<short>(nextPair_++);
    return pairs_[index];
  }
  // Out of pairs: the nearest one made so far, keeping the background and
  // never making visible text invisible (or the reverse).
  int best = 0, bestScore = 1 << 30;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (!pairs_[i]) continue;
    const int f = static_cast<int>(i) / 16, b = static_cast<int>(i) % 16;
    const int score = (b != bg ? 4 : 0) + (f != fg ? 2 : 0) + ((f == b) != (fg == bg) ? 8 : 0);
    if (score < bestScore) {
      bestScore = score;
      best = pairs_[i];
    }
  }
  return best;  // 0 (the terminal's own colours) only when none could be made
}

void TerminalConsole::drawRow(int row) {
  const int y = row - 1;
  for (int col = 1; col <= kCols; ++col) {
    const Cell& cell = screen_.at(row, col);
    attr_t attrs = A_NORMAL;
    int pair = 0;
    if (colours_ >= 8) {
      const CursesColours c = cursesColours(cell);
      if (c.bold) attrs |= A_BOLD;
      pair = pairFor(c.fg, c.bg);
    } else {
      if (cell.bg != 0 && brightness(cell.bg) > brightness(cell.fg)) attrs |= A_REVERSE;
      if (cell.fg & 8) attrs |= A_BOLD;
    }
    if (drawable_[cell.ch]) {
      const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t cc;
      setcchar(&cc, text, attrs, static_cast<short>(pair), nullptr);
      mvadd_wch(y, col - 1, &cc);
    } else {
      chtype ch;
      if (const char acs = cp437ToAcs(cell.ch))
        ch = NCURSES_ACS(acs);
      else if (cell.ch >= 32 && cell.ch <= 126)
        ch = cell.ch;
      else
        ch = (cell.ch == 0 || cell.ch == 255) ? ' ' : '?';
      mvaddch(y, col - 1, ch | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
    }
  }
}

void TerminalConsole::showCursor() {
  // The programs ask for scan lines 0-13 (the block); anything covering at
  // least half the cell counts as a block, less as the normal cursor.
  const bool block = screen_.cursorBottom() - screen_.cursorTop() + 1 >= 7;
  const int wanted = !screen_.cursorVisible() ? 0 : block ? 2 : 1;
  if (wanted != cursorState_) {
    if (curs_set(wanted) == ERR && wanted == 2) curs_set(1);
    cursorState_ = wanted;
  }
  move(screen_.cursorRow() - 1, std::min(screen_.cursorCol(), kCols) - 1);
}

void TerminalConsole::present() {
  if (!open_) return;
  if (tooSmall()) {
    erase();
    attrset(A_NORMAL);
    mvaddnstr(0, 0, "Please enlarge this window to 80 x 25 characters.", COLS);
    refresh();
    showingSizeRequest_ = true;
    return;
  }
  if (showingSizeRequest_) {
    erase();
    screen_.markAllDirty();
    showingSizeRequest_ = false;
  }
  if (!defaultChosen_ && colours_ >= 8) chooseDefaultColours();
  const auto dirty = screen_.dirtyRows();
  for (int row = 1; row <= kRows; ++row)
    if (dirty.test(static_cast<std::size_t>(row - 1))) drawRow(row);
  screen_.markPresented();
  showCursor();
  refresh();
}

void TerminalConsole::setInputDelay(int ms) {
  if (inputDelay_ == ms) return;
  wtimeout(stdscr, ms);
  inputDelay_ = ms;
}

void TerminalConsole::redrawAll() {
  erase();
  clearok(curscr, TRUE);
  screen_.markAllDirty();
  present();
}

bool TerminalConsole::readBurst(int waitMs, std::vector<InputEvent>& burst) {
  setInputDelay(waitMs);
  bool resized = false;
  wint_t ch = 0;
  const auto started = std::chrono::steady_clock::now();
  int rc = wget_wch(stdscr, &ch);
  // Only the idle wait tells a terminal that went away: the short wait for
  // the rest of a sequence returns empty as a matter of course.
  if (waitMs >= kIdleSliceMs && rc == ERR)
    checkInputEnded(static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - started)
                                          .count()));
  else
    emptyWakeUps_ = 0;
  if (rc != ERR) setInputDelay(0);  // the rest of the burst: only what has arrived
  while (rc != ERR) {
    if (rc == KEY_CODE_YES && ch == KEY_RESIZE)
      resized = true;
    else
      burst.push_back(rc == KEY_CODE_YES ? InputEvent::code(static_cast<int>(ch))
                                         : InputEvent::character(static_cast<char32_t>(ch)));
    if (burst.size() >= 256) break;
    rc = wget_wch(stdscr, &ch);
  }
  return resized;
}

void TerminalConsole::readInput(bool wait) {
  // Waiting is done in slices: ncurses notices a resize only when a read
  // returns, and a SIGWINCH that lands just before its blocking read would
  // otherwise wait for the next key.
  std::vector<InputEvent> burst;
  bool resized = readBurst(wait ? kIdleSliceMs : 0, burst);
  for (auto& k : decoder_.decode(burst)) queue_.push_back(std::move(k));
  // A sequence the terminal sent in pieces: its rest is on the way.
  while (decoder_.sequencePending()) {
    burst.clear();
    resized = readBurst(sequenceRestMs_, burst) || resized;
    if (burst.empty()) {
      decoder_.dropPending();
      break;
    }
    for (auto& k : decoder_.decode(burst)) queue_.push_back(std::move(k));
  }
  if (resized) redrawAll();
}

void TerminalConsole::checkInputEnded(long waitedMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) < 0) return;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) throw TerminalGone();
  // Readable, yet curses read nothing and did not wait: end of file or a
  // read error. A key that arrived just as the wait ran out is read on the
  // next round, so only a few such wake-ups in a row count.
  if ((input.revents & POLLIN) && waitedMs < kIdleSliceMs / 2) {
    if (++emptyWakeUps_ >= 3) throw TerminalGone();
  } else {
    emptyWakeUps_ = 0;
  }
}

bool TerminalConsole::keyWaiting() {
  if (!open_) return false;
  if (queue_.empty()) readInput(false);
  if (tooSmall()) queue_.clear();  // nobody can see what the keys would do
  return !queue_.empty();
}

KeyValue TerminalConsole::readKey() {
  present();
  for (;;) {
    if (!open_) throw std::logic_error("readKey after shutdown");
    if (tooSmall()) queue_.clear();
    if (!queue_.empty()) {
      KeyValue k = std::move(queue_.front());
      queue_.pop_front();
      return k;
    }
    readInput(true);
  }
}

std::string TerminalConsole::today() { return hostToday(); }

void TerminalConsole::prepareForExec() {
  present();
  std::fflush(stdout);
  // The page and the keys queued here go to the next program. Every read
  // drains curses down to the tty, so what has not been read yet is still in
  // the tty and stays there for the next program (or the shell after the
  // last one).
  const long pid = static_cast<long>(getpid());
  setenv(exec_handover::kScreenPageVariable, exec_handover::encodePage(screen_, pid).c_str(), 1);
  if (queue_.empty())
    unsetenv(exec_handover::kPendingKeysVariable);
  else
    setenv(exec_handover::kPendingKeysVariable, exec_handover::encodeKeys(queue_, pid).c_str(), 1);
}

void TerminalConsole::execFailed() {
  unsetenv(exec_handover::kPendingKeysVariable);
  unsetenv(exec_handover::kScreenPageVariable);
}

void TerminalConsole::shutdown() {
  if (!open_) return;
  open_ = false;
  erase();
  refresh();
  const std::string clear = capability("clear");
  endwin();
  terminal_state::restoreOriginal();
  terminal_state::setEmergencyOutput({});
  // endwin has left the alternate screen: clear the shell's screen as well.
  if (!clear.empty()) {
    ssize_t ignored = write(STDOUT_FILENO, clear.data(), clear.size());
    (void)ignored;
  }
  delscreen(static_cast<SCREEN*>(curses_));
  curses_ = nullptr;
  gTerminalOpen = false;
}

}  // namespace console
