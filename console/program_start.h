#pragma once
// Starting another program of the suite: the running program is replaced by
// ./NAME from the programs' directory (never a search of PATH, never a shell).

#include <stdexcept>
#include <string>
#include <vector>

#include "console/device_fault.h"

namespace console {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Replaces the running program. Returns only when the program could not
  // be started, with the error code of the failure.
  virtual int start(const std::string& name, const std::vector<std::string>& args = {}) = 0;
};

// The test stand-in: records the start and throws ProgramStarted, or fails
// with a chosen code for names the test marks as missing.
struct ProgramStarted : std::runtime_error {
  ProgramStarted(std::string n, std::vector<std::string> a)
      : std::runtime_error("program started: " + n), name(std::move(n)), args(std::move(a)) {}
  std::string name;
  std::vector<std::string> args;
};

class RecordingStarter : public ProgramStarter {
 public:
  // faults: the failures of starts a test arranges; none when it is null.
  explicit RecordingStarter(FaultPlan* faults = nullptr) : faults_(faults) {}
  void markMissing(const std::string& name) { missing_.push_back(name); }
  int start(const std::string& name, const std::vector<std::string>& args = {}) override;

 private:
  FaultPlan* faults_;
  std::vector<std::string> missing_;
};

}  // namespace console
