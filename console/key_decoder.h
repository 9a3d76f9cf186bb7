#pragma once
// Turns what the terminal delivers (curses key codes, characters and raw
// escape sequences) into the key values of keys.h. Pure: no curses calls and
// no clock, so the tests drive it with tables. The terminal back end feeds it
// one burst of input at a time: everything that had arrived when it last read.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace console {

// One result of get_wch: a curses key code (KEY_CODE_YES) or a character.
struct InputEvent {
  bool isCode = false;
  std::uint32_t value = 0;

  static InputEvent character(char32_t c) { return {false, static_cast<std::uint32_t>(c)}; }
  static InputEvent code(int c) { return {true, static_cast<std::uint32_t>(c)}; }
  bool operator==(const InputEvent&) const = default;
};

// An escape sequence terminals really send, and its key. An empty key means
// the key has no meaning here (F11, F12, the keypad centre): the sequence is
// swallowed whole instead of arriving as Esc and stray characters.
struct EscapeSequence {
  std::string_view bytes;
  std::string_view key;
};

// The one table of escape sequences: the terminal registers each with
// define_key (under privateKeyCode(index)) unless its terminfo entry already
// binds the sequence, and decode() matches it in raw input.
std::span<const EscapeSequence> escapeSequences();

// The curses key code under which the terminal registers escapeSequences()[index]:
// a private range well above KEY_MAX, clear of the codes ncurses gives to the
// extended key names of terminfo (KEY_MAX + their index, a few hundred at most).
int privateKeyCode(std::size_t index);

// The events of a byte string, one character event per byte (for tests and
// for sequences that reach us undecoded).
std::vector<InputEvent> eventsOfBytes(std::string_view bytes);

class KeyDecoder {
 public:
  // Tells the decoder that the terminal delivers `key` under the curses code
  // `code` (the code terminfo gives a sequence of the table, or kLFT5/kRIT5).
  // The fixed meanings of the standard KEY_ codes take precedence.
  void bindCode(int code, KeyValue key);

  // The key of one curses key code or character; nullopt when it is dropped.
  // Esc (27) decodes as itself here; decode() looks at what follows it.
  std::optional<KeyValue> decodeOne(const InputEvent& event) const;

  // All keys of one burst of input, in order. An Esc followed in the same
  // burst by "[" or "O" starts an escape sequence (CSI or SS3 grammar, and
  // the Linux console's "\E[[A"): a sequence of the table gives its key,
  // any other is dropped whole. An Esc followed by another printable
  // character is an Alt combination and is dropped with it. An Esc last in
  // the burst, or followed by a key code, a control character or another
  // Esc, is the Esc key at once: a terminal writes a key's whole sequence in
  // one go, so nothing is waited for.
  // A sequence that the burst ends in the middle of (its Esc and introducer
  // read, its final byte not yet) is kept: the next burst continues it, and
  // it gives its key then.
  std::vector<KeyValue> decode(std::span<const InputEvent> burst);

  // Whether the last burst ended inside an escape sequence.
  bool sequencePending() const { return !pending_.empty(); }
  // The rest of that sequence did not come: it is dropped, as a sequence
  // broken off inside one burst is.
  void dropPending();

 private:
  std::map<int, KeyValue> bound_;
  std::vector<InputEvent> pending_;
};

}  // namespace console
