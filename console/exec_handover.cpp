#include "console/exec_handover.h"

#include "console/hex_text.h"

namespace console::exec_handover {

namespace {

// What follows "<pid>:" when the text names `pid`.
std::optional<std::string_view> bodyFor(std::string_view text, long pid) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || text.substr(0, colon) != std::to_string(pid)) return std::nullopt;
  return text.substr(colon + 1);
}

// A key value the programs can receive: one character, or 0 and a code.
bool isKeyValue(const KeyValue& k) { return k.size() == 1 || isExtended(k); }

}  // namespace

std::string encodeKeys(const std::deque<KeyValue>& keys, long pid) {
  std::string out = std::to_string(pid) + ":";
  bool first = true;
  for (const KeyValue& k : keys) {
    if (!first) out.push_back(',');
    first = false;
    for (unsigned char b : k) appendHex(out, b);
  }
  return out;
}

std::optional<std::deque<KeyValue>> decodeKeys(std::string_view text, long pid) {
  auto rest = bodyFor(text, pid);
  if (!rest) return std::nullopt;
  std::deque<KeyValue> keys;
  while (!rest->empty()) {
    const auto comma = rest->find(',');
    auto k = bytesOfHex(rest->substr(0, comma));
    if (!k || !isKeyValue(*k)) return std::nullopt;
    keys.push_back(std::move(*k));
    if (comma == std::string_view::npos) break;
    rest->remove_prefix(comma + 1);
    if (rest->empty()) return std::nullopt;  // a trailing comma
  }
  return keys;
}

std::string encodePage(const Screen& page, long pid) {
  std::string out = std::to_string(pid) + ":";
  out.reserve(out.size() + 4 * kRows * kCols);
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& c = page.at(row, col);
      appendHex(out, c.ch);
      appendHex(out, static_cast<unsigned char>((c.fg & 15) * 16 + (c.bg & 15)));
    }
  }
  return out;
}

bool decodePage(std::string_view text, long pid, Screen& page) {
  const auto body = bodyFor(text, pid);
  if (!body || body->size() != 4u * kRows * kCols) return false;
  const auto bytes = bytesOfHex(*body);
  if (!bytes) return false;
  const int fg = page.foreground(), bg = page.background();
  const int row = page.cursorRow(), col = page.cursorCol();
  std::size_t i = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c, i += 2) {
      const auto colours = static_cast<unsigned char>((*bytes)[i + 1]);
      page.setColour(colours >> 4, colours & 15);
      page.printAt(r, c, std::string_view(&(*bytes)[i], 1));
    }
  }
  page.setColour(fg, bg);
  page.locate(row, col);
  return true;
}

}  // namespace console::exec_handover
