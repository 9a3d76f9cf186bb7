#pragma once
// Bytes written as lower-case hex digits, two per byte, and read back: how
// binary bytes travel in the text files and variables of the suite.

#include <optional>
#include <string>
#include <string_view>

namespace console {

inline void appendHex(std::string& out, unsigned char b) {
  constexpr char kHex[] = "0123456789abcdef";
  out.push_back(kHex[b >> 4]);
  out.push_back(kHex[b & 15]);
}

inline std::string hexOf(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) appendHex(out, static_cast<unsigned char>(c));
  return out;
}

// The bytes of a hex text; none unless every pair is lower-case hex.
inline std::optional<std::string> bytesOfHex(std::string_view hex) {
  const auto value = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = value(hex[i]), lo = value(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

}  // namespace console
