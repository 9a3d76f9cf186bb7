// Key decoding of any terminal input: every key that comes out is one the
// programs know, no burst gives more keys than it has events, and a
// sequence of the table between two runs of typed characters gives those
// characters and its own key, whatever surrounds it.

#include <curses.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/key_decoder.h"
#include "console/keys.h"
#include "fuzz_check.h"

using fuzzcheck::require;

namespace {

bool knownKey(const console::KeyValue& key) {
  if (console::isExtended(key)) return std::string_view(";<=>?@ABCDGHIKMOPQRSstv\x84").find(key[1]) != std::string_view::npos;
  if (key.size() != 1) return false;
  const unsigned char c = static_cast<unsigned char>(key[0]);
  return c == 8 || c == 13 || c == 27 || (c >= 32 && c <= 126);
}

std::string printable(std::string bytes) {
  for (char& c : bytes) c = static_cast<char>(32 + static_cast<unsigned char>(c) % 95);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);

  // A burst of characters and curses key codes: a byte 0xFF brings a key
  // code in the two bytes after it.
  std::vector<console::InputEvent> burst;
  for (fuzzcheck::Input events(data, size); !events.rest().empty();) {
    const unsigned char b = events.byte();
    if (b == 0xFF) {
      const int code = KEY_MIN + (events.byte() << 8 | events.byte()) % (KEY_MAX - KEY_MIN + 1);
      burst.push_back(console::InputEvent::code(code));
    } else {
      burst.push_back(console::InputEvent::character(b));
    }
  }
  console::KeyDecoder decoder;
  const auto keys = decoder.decode(burst);
  decoder.dropPending();
  require(keys.size() <= burst.size(), "more keys than input");
  for (const auto& k : keys) require(knownKey(k), "a key the programs do not know", k);

  // The same input in two bursts gives the same keys, a sequence cut by the
  // end of the first burst being continued by the second; only a cut right
  // after an Esc makes that Esc the Esc key.
  if (!burst.empty()) {
    const std::size_t cut = size > 0 ? data[0] % burst.size() : 0;
    if (cut == 0 || !(burst[cut - 1] == console::InputEvent::character(27))) {
      console::KeyDecoder twice;
      auto split = twice.decode(std::span(burst).first(cut));
      const auto rest = twice.decode(std::span(burst).subspan(cut));
      split.insert(split.end(), rest.begin(), rest.end());
      require(split == keys, "two bursts decode otherwise than one");
    }
  }

  // Typed text, a sequence of the table, typed text.
  const auto table = console::escapeSequences();
  const std::size_t pick = in.byte() % table.size();
  const std::string before = printable(in.upTo('\n')), after = printable(std::string(in.rest()));
  const std::string bytes = before + std::string(table[pick].bytes) + after;
  console::KeyDecoder fresh;
  const auto got = fresh.decode(console::eventsOfBytes(bytes));
  std::vector<console::KeyValue> want;
  for (char c : before) want.emplace_back(1, c);
  if (!table[pick].key.empty()) want.emplace_back(table[pick].key);
  for (char c : after) want.emplace_back(1, c);
  require(got == want, "a sequence between typed text is not its key", bytes);
  return 0;
}
