#pragma once
// A request the report tool (msr-report) cannot answer: a missing directory, a gage or
// study that is not there, a damaged file, a study without data. The text
// is the message the user reads; the tool exits with a non-zero status.

#include <stdexcept>
#include <string>

namespace methodkit {

class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message, bytes of the files it quotes included (what() ends
  // at a zero byte).
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace methodkit
