#include "console/keys.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace console {

namespace {
struct NamedKey {
  std::string_view name;
  char code;  // 0 for the ordinary keys below
  char ch;
};
constexpr std::array kNamed{
    NamedKey{"F1", key::kF1, 0},       NamedKey{"F2", key::kF2, 0},
    NamedKey{"F3", key::kF3, 0},       NamedKey{"F4", key::kF4, 0},
    NamedKey{"F5", key::kF5, 0},       NamedKey{"F6", key::kF6, 0},
    NamedKey{"F7", key::kF7, 0},       NamedKey{"F8", key::kF8, 0},
    NamedKey{"F9", key::kF9, 0},       NamedKey{"F10", key::kF10, 0},
    NamedKey{"Home", key::kHome, 0},   NamedKey{"Up", key::kUp, 0},
    NamedKey{"PgUp", key::kPgUp, 0},   NamedKey{"Left", key::kLeft, 0},
    NamedKey{"Right", key::kRight, 0}, NamedKey{"End", key::kEnd, 0},
    NamedKey{"Down", key::kDown, 0},   NamedKey{"PgDn", key::kPgDn, 0},
    NamedKey{"Ins", key::kIns, 0},     NamedKey{"Del", key::kDel, 0},
    NamedKey{"CtrlLeft", key::kCtrlLeft, 0}, NamedKey{"CtrlRight", key::kCtrlRight, 0},
    NamedKey{"CtrlPgUp", key::kCtrlPgUp, 0}, NamedKey{"CtrlPgDn", key::kCtrlPgDn, 0},
    NamedKey{"Enter", 0, key::kEnter}, NamedKey{"Esc", 0, key::kEsc},
    NamedKey{"Backspace", 0, key::kBackspace},
};
}  // namespace

KeyValue keyByName(std::string_view name) {
  for (const auto& k : kNamed) {
    if (k.name != name) continue;
    return k.code ? extendedKey(k.code) : KeyValue(1, k.ch);
  }
  return {};
}

std::vector<KeyValue> parseKeyScript(std::string_view script) {
  std::vector<KeyValue> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '{' && i + 1 < script.size() && script[i + 1] == '{') {
      keys.emplace_back(1, '{');
      ++i;
      continue;
    }
    if (script[i] != '{') {
      keys.emplace_back(1, script[i]);
      continue;
    }
    auto close = script.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name in script");
    KeyValue k = keyByName(script.substr(i + 1, close - i - 1));
    if (k.empty()) throw std::invalid_argument("unknown key name in script: " +
                                               std::string(script.substr(i + 1, close - i - 1)));
    keys.push_back(std::move(k));
    i = close;
  }
  return keys;
}

}  // namespace console
