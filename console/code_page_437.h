#pragma once
// Code page 437, the character set of every text the suite stores and shows,
// as Unicode: what the terminal draws and what a text written for other tools
// (UTF-8) holds.

#include <string>
#include <string_view>

namespace console {

// The Unicode character of a code page 437 byte, for all 256 of them: the
// graphic forms for 1-31 and 127 (as the PC's screen shows them), a blank for 0.
char32_t cp437ToUnicode(unsigned char c);

// The text as UTF-8, each byte read as code page 437 ("\xE6m" becomes "µm").
// The result is always valid UTF-8.
std::string utf8FromCp437(std::string_view text);

}  // namespace console
