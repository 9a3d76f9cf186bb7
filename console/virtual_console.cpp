#include "console/virtual_console.h"

namespace console {

VirtualConsole::VirtualConsole(std::string_view script) { type(script); }

void VirtualConsole::type(std::string_view script) {
  static constexpr std::string_view kWait = "{Wait}";
  for (;;) {
    const auto at = script.find(kWait);
    typeKeys(parseKeyScript(script.substr(0, at)));
    if (at == std::string_view::npos) return;
    pending_.emplace_back();
    script.remove_prefix(at + kWait.size());
  }
}

void VirtualConsole::dropPauses() {
  while (!pending_.empty() && pending_.front().empty()) pending_.pop_front();
}

void VirtualConsole::typeKeys(const std::vector<KeyValue>& keys) {
  pending_.insert(pending_.end(), keys.begin(), keys.end());
}

KeyValue VirtualConsole::readKey() {
  shown_ = screen_;
  ++keyReads_;
  dropPauses();
  if (pending_.empty()) throw ScriptEnded();
  KeyValue k = std::move(pending_.front());
  pending_.pop_front();
  return k;
}

std::string VirtualConsole::rowTrimmed(int r) const {
  std::string s = row(r);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string VirtualConsole::dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) out += rowTrimmed(r) + "\n";
  return out;
}

}  // namespace console
