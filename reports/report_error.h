#pragma once
// A request the report tool cannot answer: a missing directory, a gage or
// study that is not there, a damaged file, a study without data. The text
// is the message the user reads; the tool exits with a non-zero status.

#include <stdexcept>
#include <string>
#include <string_view>

namespace reports {

class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message, bytes of the files it quotes included (what() ends
  // at a zero byte).
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A message as the terminal is given it: valid UTF-8, with every byte that
// is not part of a UTF-8 character, and every control character but the
// tab, written as \xNN.
std::string utf8Message(std::string_view message);

}  // namespace reports
