#include "console/key_decoder.h"

#define NCURSES_NOMACROS 1
#include <curses.h>

#include <array>
#include <string>

namespace console {

namespace {

// Key values as literals (the extended ones hold a NUL, hence the lengths).
constexpr std::string_view kF1{"\0;", 2}, kF2{"\0<", 2}, kF3{"\0=", 2}, kF4{"\0>", 2},
    kF5{"\0?", 2}, kF6{"\0@", 2}, kF7{"\0A", 2}, kF8{"\0B", 2}, kF9{"\0C", 2},
    kF10{"\0D", 2}, kHome{"\0G", 2}, kUp{"\0H", 2}, kPgUp{"\0I", 2}, kLeft{"\0K", 2},
    kRight{"\0M", 2}, kEnd{"\0O", 2}, kDown{"\0P", 2}, kPgDn{"\0Q", 2}, kIns{"\0R", 2},
    kDel{"\0S", 2}, kCtrlLeft{"\0s", 2}, kCtrlRight{"\0t", 2}, kCtrlPgUp{"\0\x84", 2},
    kCtrlPgDn{"\0v", 2};
constexpr std::string_view kEnterKey{"\r", 1}, kNoKey{};

constexpr std::array kSequences{
    // Function keys: xterm and its descendants (SS3 for F1-F4, CSI ~ for the
    // rest), the vt220 form of F1-F4, and the Linux console's F1-F5.
    EscapeSequence{"\033OP", kF1}, EscapeSequence{"\033OQ", kF2},
    EscapeSequence{"\033OR", kF3}, EscapeSequence{"\033OS", kF4},
    EscapeSequence{"\033[11~", kF1}, EscapeSequence{"\033[12~", kF2},
    EscapeSequence{"\033[13~", kF3}, EscapeSequence{"\033[14~", kF4},
    EscapeSequence{"\033[15~", kF5}, EscapeSequence{"\033[17~", kF6},
    EscapeSequence{"\033[18~", kF7}, EscapeSequence{"\033[19~", kF8},
    EscapeSequence{"\033[20~", kF9}, EscapeSequence{"\033[21~", kF10},
    EscapeSequence{"\033[23~", kNoKey}, EscapeSequence{"\033[24~", kNoKey},
    EscapeSequence{"\033[[A", kF1}, EscapeSequence{"\033[[B", kF2},
    EscapeSequence{"\033[[C", kF3}, EscapeSequence{"\033[[D", kF4},
    EscapeSequence{"\033[[E", kF5},
    // Home and End in all their forms.
    EscapeSequence{"\033[H", kHome}, EscapeSequence{"\033OH", kHome},
    EscapeSequence{"\033[1~", kHome}, EscapeSequence{"\033[7~", kHome},
    EscapeSequence{"\033[F", kEnd}, EscapeSequence{"\033OF", kEnd},
    EscapeSequence{"\033[4~", kEnd}, EscapeSequence{"\033[8~", kEnd},
    // Arrows in normal and application cursor mode.
    EscapeSequence{"\033[A", kUp}, EscapeSequence{"\033[B", kDown},
    EscapeSequence{"\033[C", kRight}, EscapeSequence{"\033[D", kLeft},
    EscapeSequence{"\033OA", kUp}, EscapeSequence{"\033OB", kDown},
    EscapeSequence{"\033OC", kRight}, EscapeSequence{"\033OD", kLeft},
    // The editing block.
    EscapeSequence{"\033[2~", kIns}, EscapeSequence{"\033[3~", kDel},
    EscapeSequence{"\033[5~", kPgUp}, EscapeSequence{"\033[6~", kPgDn},
    // Ctrl+Left and Ctrl+Right: xterm, rxvt, old xterm/screen.
    EscapeSequence{"\033[1;5D", kCtrlLeft}, EscapeSequence{"\033[1;5C", kCtrlRight},
    EscapeSequence{"\033Od", kCtrlLeft}, EscapeSequence{"\033Oc", kCtrlRight},
    EscapeSequence{"\033[5D", kCtrlLeft}, EscapeSequence{"\033[5C", kCtrlRight},
    // Ctrl+PgUp and Ctrl+PgDn: xterm and rxvt.
    EscapeSequence{"\033[5;5~", kCtrlPgUp}, EscapeSequence{"\033[6;5~", kCtrlPgDn},
    EscapeSequence{"\033[5^", kCtrlPgUp}, EscapeSequence{"\033[6^", kCtrlPgDn},
    // The keypad in application mode (smkx): Enter and the operators as
    // themselves, the digit keys as with Num Lock off, which is how the
    // programs switch the lock states at start-up.
    EscapeSequence{"\033OM", kEnterKey}, EscapeSequence{"\033Oj", "*"},
    EscapeSequence{"\033Ok", "+"}, EscapeSequence{"\033Om", "-"},
    EscapeSequence{"\033Oo", "/"}, EscapeSequence{"\033Ow", kHome},
    EscapeSequence{"\033Ox", kUp}, EscapeSequence{"\033Oy", kPgUp},
    EscapeSequence{"\033Ot", kLeft}, EscapeSequence{"\033Ou", kNoKey},
    EscapeSequence{"\033Ov", kRight}, EscapeSequence{"\033Oq", kEnd},
    EscapeSequence{"\033Or", kDown}, EscapeSequence{"\033Os", kPgDn},
    EscapeSequence{"\033Op", kIns}, EscapeSequence{"\033On", kDel},
};

// Far above KEY_MAX (0777): ncurses numbers terminfo's extended key names
// from KEY_MAX upwards, and its key tree stores codes as 16-bit values.
constexpr int kPrivateKeyBase = KEY_MAX + 0x1000;

struct CodeKey {
  int code;
  std::string_view key;
};
// The standard curses codes. The keypad corners read as with Num Lock off.
constexpr std::array kCodes{
    CodeKey{KEY_F(1), kF1},        CodeKey{KEY_F(2), kF2},     CodeKey{KEY_F(3), kF3},
    CodeKey{KEY_F(4), kF4},        CodeKey{KEY_F(5), kF5},     CodeKey{KEY_F(6), kF6},
    CodeKey{KEY_F(7), kF7},        CodeKey{KEY_F(8), kF8},     CodeKey{KEY_F(9), kF9},
    CodeKey{KEY_F(10), kF10},      CodeKey{KEY_HOME, kHome},   CodeKey{KEY_END, kEnd},
    CodeKey{KEY_UP, kUp},          CodeKey{KEY_DOWN, kDown},   CodeKey{KEY_LEFT, kLeft},
    CodeKey{KEY_RIGHT, kRight},    CodeKey{KEY_PPAGE, kPgUp},  CodeKey{KEY_NPAGE, kPgDn},
    CodeKey{KEY_IC, kIns},         CodeKey{KEY_DC, kDel},      CodeKey{KEY_A1, kHome},
    CodeKey{KEY_A3, kPgUp},        CodeKey{KEY_C1, kEnd},      CodeKey{KEY_C3, kPgDn},
    CodeKey{KEY_ENTER, kEnterKey}, CodeKey{KEY_BACKSPACE, "\b"},
};

std::optional<KeyValue> keyOf(std::string_view key) {
  if (key.empty()) return std::nullopt;
  return KeyValue(key);
}

std::optional<KeyValue> keyOfCharacter(std::uint32_t c) {
  switch (c) {
    case '\r':
    case '\n':
      return KeyValue(1, key::kEnter);
    case '\b':
    case 127:
      return KeyValue(1, key::kBackspace);
    case 27:
      return KeyValue(1, key::kEsc);
    default:
      break;
  }
  if (c >= 32 && c <= 126) return KeyValue(1, static_cast<char>(c));
  return std::nullopt;  // other control characters and non-ASCII input
}

bool isPlain(const InputEvent& e, std::uint32_t c) { return !e.isCode && e.value == c; }
bool isPrintable(const InputEvent& e) { return !e.isCode && e.value >= 32 && e.value <= 126; }
bool inRange(const InputEvent& e, std::uint32_t lo, std::uint32_t hi) {
  return !e.isCode && e.value >= lo && e.value <= hi;
}

std::optional<KeyValue> keyOfSequence(std::string_view bytes) {
  for (const auto& s : kSequences)
    if (s.bytes == bytes) return keyOf(s.key);
  return std::nullopt;
}

// Where an escape sequence ends. `end` is one past it; `cut` tells that the
// burst ran out before the sequence was complete (the rest may come in the
// next read); end == 0 without cut means something that cannot continue a
// sequence came first.
struct SequenceEnd {
  std::size_t end = 0;
  bool cut = false;
};

// Pre: burst[start] is Esc and burst[start + 1] is "[" or "O".
SequenceEnd sequenceEnd(std::span<const InputEvent> burst, std::size_t start) {
  std::size_t i = start + 2;
  auto at = [&](std::size_t k) -> const InputEvent* { return k < burst.size() ? &burst[k] : nullptr; };
  auto finalAt = [&](std::size_t k, bool isFinal) {
    if (!at(k)) return SequenceEnd{0, true};
    return isFinal ? SequenceEnd{k + 1, false} : SequenceEnd{};
  };
  if (isPlain(burst[start + 1], '[') && at(i) && isPlain(*at(i), '[')) {
    // Linux console function keys: ESC [ [ letter.
    return finalAt(i + 1, at(i + 1) && isPrintable(*at(i + 1)));
  }
  while (at(i) && inRange(*at(i), 0x30, 0x3F)) ++i;  // parameters
  while (at(i) && inRange(*at(i), 0x20, 0x2F)) ++i;  // intermediates
  return finalAt(i, at(i) && inRange(*at(i), 0x40, 0x7E));
}

}  // namespace

std::span<const EscapeSequence> escapeSequences() { return kSequences; }

int privateKeyCode(std::size_t index) { return kPrivateKeyBase + static_cast<int>(index); }

std::vector<InputEvent> eventsOfBytes(std::string_view bytes) {
  std::vector<InputEvent> events;
  for (unsigned char b : bytes) events.push_back(InputEvent::character(b));
  return events;
}

void KeyDecoder::bindCode(int code, KeyValue key) { bound_[code] = std::move(key); }

std::optional<KeyValue> KeyDecoder::decodeOne(const InputEvent& event) const {
  if (!event.isCode) return keyOfCharacter(event.value);
  const int code = static_cast<int>(event.value);
  if (code >= kPrivateKeyBase && code < kPrivateKeyBase + static_cast<int>(kSequences.size()))
    return keyOf(kSequences[static_cast<std::size_t>(code - kPrivateKeyBase)].key);
  for (const auto& c : kCodes)
    if (c.code == code) return keyOf(c.key);
  if (auto it = bound_.find(code); it != bound_.end()) return keyOf(it->second);
  return std::nullopt;  // KEY_MOUSE, KEY_RESIZE, shifted and Alt keys, ...
}

std::vector<KeyValue> KeyDecoder::decode(std::span<const InputEvent> burst) {
  // A sequence cut at the end of the last burst goes on in this one.
  std::vector<InputEvent> joined;
  if (!pending_.empty()) {
    joined = std::move(pending_);
    pending_.clear();
    joined.insert(joined.end(), burst.begin(), burst.end());
    burst = joined;
  }
  std::vector<KeyValue> keys;
  std::size_t i = 0;
  while (i < burst.size()) {
    const InputEvent& e = burst[i];
    const bool escapeWithMore = isPlain(e, 27) && i + 1 < burst.size() && isPrintable(burst[i + 1]);
    if (!escapeWithMore) {
      if (auto k = decodeOne(e)) keys.push_back(std::move(*k));
      ++i;
      continue;
    }
    const InputEvent& next = burst[i + 1];
    if (!isPlain(next, '[') && !isPlain(next, 'O')) {
      i += 2;  // Alt + character
      continue;
    }
    const SequenceEnd end = sequenceEnd(burst, i);
    if (end.cut) {
      pending_.assign(burst.begin() + static_cast<std::ptrdiff_t>(i), burst.end());
      break;
    }
    if (end.end == 0) {
      // Broken off: drop Esc and the introducer and the parameter and
      // intermediate bytes after them; go on with whatever follows. When
      // those run to the end of the burst, the next burst may go on with
      // them: the run is kept, so that it is dropped whole either way.
      const std::size_t start = i;
      i += 2;
      while (i < burst.size() && inRange(burst[i], 0x20, 0x3F)) ++i;
      if (i == burst.size()) {
        pending_.assign(burst.begin() + static_cast<std::ptrdiff_t>(start), burst.end());
        break;
      }
      continue;
    }
    std::string bytes;
    for (std::size_t k = i; k < end.end; ++k) bytes.push_back(static_cast<char>(burst[k].value));
    if (auto k = keyOfSequence(bytes)) keys.push_back(std::move(*k));
    i = end.end;
  }
  return keys;
}

void KeyDecoder::dropPending() { pending_.clear(); }

}  // namespace console
