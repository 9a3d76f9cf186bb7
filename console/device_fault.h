#pragma once
// Every failure of a file, printer or program-start operation reaches the
// programs as a DeviceFault carrying the error code their error handling
// classifies (24 device timeout ... 76 path not found).

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

namespace console {

namespace fault {
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIO = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kCommBufferOverflow = 69;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kMediaError = 72;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace fault

class DeviceFault : public std::runtime_error {
 public:
  DeviceFault(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// Maps a host errno value to the error code of the table above.
int faultCodeFromErrno(int err);

// Kinds of operation a test can make fail. Start stays the last one: the
// plans are sized from it.
enum class FaultOp { Open, Read, Write, Remove, Rename, MakeDirectory, RemoveDirectory, List, Print, Start };
inline constexpr std::size_t kFaultOpKinds = static_cast<std::size_t>(FaultOp::Start) + 1;

// The faults a test arranges for the file system, printer and program
// starter it builds: the n-th operation of a kind (counting from 1, from the
// moment of arming) fails with the chosen code, once or until cleared. The
// layer is handed a plan when it is built; a layer built without one (the
// programs as they ship) never fails on purpose.
class FaultPlan {
 public:
  void failNth(FaultOp op, int nth, int code, bool sticky = false);
  // Clears the plans and the observer.
  void clear();
  // Called before every operation of any kind, before the plans: tests count
  // the operations of a save with it, or stop the program at one of them
  // (by throwing a DeviceFault, or by ending the process there).
  void setObserver(std::function<void(FaultOp)> observer);
  // Called by the layer before doing an operation of this kind; throws the
  // armed DeviceFault when it is due.
  void check(FaultOp op);

 private:
  struct Plan {
    bool armed = false;
    int countdown = 0;
    int code = 0;
    bool sticky = false;
    bool firing = false;
  };
  // A test may run layer operations on more than one thread.
  std::mutex mutex_;
  std::array<Plan, kFaultOpKinds> plans_{};
  std::function<void(FaultOp)> observer_;
};

// The layer's check before an operation: nothing without a plan.
inline void checkFault(FaultPlan* plan, FaultOp op) {
  if (plan) plan->check(op);
}

}  // namespace console
