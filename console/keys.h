#pragma once
// Key values as the programs receive them: one character for an ordinary key,
// or character 0 followed by the key's code character for an extended key.

#include <string>
#include <string_view>
#include <vector>

namespace console {

using KeyValue = std::string;

inline KeyValue extendedKey(char code) { return KeyValue{'\0', code}; }
inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
// The code character of an extended key, 0 for an ordinary key.
inline char extendedCode(std::string_view key) { return isExtended(key) ? key[1] : '\0'; }

namespace key {
inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kBackspace = 8;

// Code characters of the extended keys.
inline constexpr char kF1 = ';', kF2 = '<', kF3 = '=', kF4 = '>', kF5 = '?', kF6 = '@',
                      kF7 = 'A', kF8 = 'B', kF9 = 'C', kF10 = 'D';
inline constexpr char kHome = 'G', kUp = 'H', kPgUp = 'I', kLeft = 'K', kRight = 'M',
                      kEnd = 'O', kDown = 'P', kPgDn = 'Q', kIns = 'R', kDel = 'S',
                      kCtrlLeft = 's', kCtrlRight = 't', kCtrlPgUp = '\x84', kCtrlPgDn = 'v';
}  // namespace key

// Named tests of a key value, in place of comparing it with a built text.
inline bool isEsc(std::string_view k) { return k.size() == 1 && k[0] == key::kEsc; }
inline bool isEnter(std::string_view k) { return k.size() == 1 && k[0] == key::kEnter; }
inline bool isBackspace(std::string_view k) { return k.size() == 1 && k[0] == key::kBackspace; }
// The extended key of this code character (key::kF10, key::kPgDn, ...).
inline bool isExtendedKey(std::string_view k, char code) { return isExtended(k) && k[1] == code; }

// Names used by test scripts and logs ("F1", "Enter", "CtrlLeft", ...);
// returns an empty value for an unknown name.
KeyValue keyByName(std::string_view name);

// Turns a script such as "{F2}{F2}12.5{Enter}" into key values: a name in
// braces is one key, every other character is itself ("{{" is a brace).
std::vector<KeyValue> parseKeyScript(std::string_view script);

}  // namespace console
