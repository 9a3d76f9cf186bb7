#pragma once
// A request the report tool (msr-report) cannot answer: a missing directory, a gage or
// study that is not there, a damaged file, a study without data. The text
// is the message the user reads; the tool exits with a non-zero status.

#include <stdexcept>
#include <string>

namespace methodkit {

class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace methodkit
