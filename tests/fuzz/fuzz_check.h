#pragma once
// What a fuzz target states must hold: a broken promise prints what was
// expected and aborts, which libFuzzer reports with the input that did it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzcheck {

inline std::string shown(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

inline void require(bool holds, const char* what, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s [%s]\n", what, shown(detail).c_str());
  std::abort();
}

// Takes bytes from the front of the input, blanks when it runs out.
class Input {
 public:
  Input(const unsigned char* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  std::string take(std::size_t n) {
    std::string out(rest_.substr(0, n));
    rest_.remove_prefix(out.size());
    return out;
  }
  unsigned char byte() { return rest_.empty() ? 0 : static_cast<unsigned char>(take(1)[0]); }
  // Up to the next separator byte (which is dropped), or all that is left.
  std::string upTo(char separator) {
    const std::size_t at = rest_.find(separator);
    std::string out(rest_.substr(0, at));
    rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
    return out;
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace fuzzcheck
