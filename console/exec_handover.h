#pragma once
// What a program hands to the one that replaces it, besides the terminal
// itself: the keys typed ahead and the page on the screen.
//
// The terminal back end reads the tty in bursts, so keys typed before a
// program replaces itself can already sit in its queue rather than in the
// tty, and they would die with it. The next program also starts with an
// empty page of its own, while the operator still sees the last one. Before
// the exec both go into environment variables, MSR_PENDING_KEYS and
// MSR_SCREEN_PAGE; the next program takes the keys as its first keys, in
// order, as if still typed ahead, and draws on the page the operator sees
// (a key typed ahead is acted on before the next program draws its screen).
//
// Each variable names the process it was written for: execv keeps the
// process id, so a variable inherited by any other program is ignored.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/screen.h"

namespace console::exec_handover {

inline constexpr const char* kPendingKeysVariable = "MSR_PENDING_KEYS";
inline constexpr const char* kScreenPageVariable = "MSR_SCREEN_PAGE";

// "<pid>:" then each key value as hex bytes, the keys separated by ",".
std::string encodeKeys(const std::deque<KeyValue>& keys, long pid);
// The keys of an encoded text, when it is well formed and names `pid`.
std::optional<std::deque<KeyValue>> decodeKeys(std::string_view text, long pid);

// "<pid>:" then every cell, row by row, as the hex of its character and of
// its colours (foreground * 16 + background).
std::string encodePage(const Screen& page, long pid);
// Copies an encoded page onto `page` when the text is well formed and names
// `pid`; returns whether it did. The colours and the cursor are left as
// they were.
bool decodePage(std::string_view text, long pid, Screen& page);

}  // namespace console::exec_handover
