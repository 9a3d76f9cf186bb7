#include "console/device_fault.h"

#include <cerrno>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>

namespace console {

namespace {
// Codes outside the table of device_fault.h that the layer reports; the
// error handling shows them as a system error with the number.
constexpr int kOutOfMemory = 7;
constexpr int kRenameAcrossDisks = 74;
}  // namespace

// Host errno -> error code. Where a failure means a missing directory on the
// way to a name (ENOENT, ENOTDIR), files.cpp looks at the path and reports 76
// itself; the table below is the answer without that context.
//
//   ENOENT                      53  file not found
//   ENOTDIR, EISDIR             75  path/file access error: a file used as a
//                                   directory or a directory used as a file
//   EEXIST, ENOTEMPTY           75  the name exists / directory not empty
//   EBUSY, ETXTBSY              75  in use by someone else
//   EACCES, EPERM, EROFS        70  permission denied, write-protected medium
//   ENOSPC, EDQUOT, EFBIG       61  disk full (EFBIG: the file cannot grow)
//   EMFILE, ENFILE              67  too many files open
//   ENAMETOOLONG, EINVAL,
//   ELOOP, EILSEQ               64  bad file name (or a name that cannot be
//                                   resolved)
//   EBADF                       64  bad file number
//   EIO                         72  disk media error
//   ENXIO, ENODEV, ENOMEDIUM,
//   EMEDIUMTYPE, ESTALE         71  disk not ready (no medium, medium gone)
//   EAGAIN, ETIMEDOUT           24  device timeout
//   EPIPE                       25  device fault (nobody reads the device)
//   EXDEV                       74  rename across disks
//   ENOMEM                       7  out of memory
//   anything else               75  path/file access error: the file could
//                                   not be used (not 57, which would tell the
//                                   operator of a device input/output error)
int faultCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return fault::kFileNotFound;
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return fault::kPathFileAccess;
    case EACCES:
    case EPERM:
    case EROFS:
      return fault::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return fault::kDiskFull;
    case EMFILE:
    case ENFILE:
      return fault::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
    case EILSEQ:
    case EBADF:
      return fault::kBadFileName;
    case EIO:
      return fault::kMediaError;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case EMEDIUMTYPE:
    case ESTALE:
      return fault::kDiskNotReady;
    case EAGAIN:
    case ETIMEDOUT:
      return fault::kDeviceTimeout;
    case EPIPE:
      return fault::kDeviceFault;
    case EXDEV:
      return kRenameAcrossDisks;
    case ENOMEM:
      return kOutOfMemory;
    default:
      return fault::kPathFileAccess;
  }
}

void FaultPlan::failNth(FaultOp op, int nth, int code, bool sticky) {
  if (nth < 1) throw std::invalid_argument("FaultPlan::failNth: operations count from 1");
  std::lock_guard lock(mutex_);
  plans_[static_cast<std::size_t>(op)] = Plan{true, nth, code, sticky, false};
}

void FaultPlan::clear() {
  std::lock_guard lock(mutex_);
  for (auto& plan : plans_) plan = Plan{};
  observer_ = nullptr;
}

void FaultPlan::setObserver(std::function<void(FaultOp)> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void FaultPlan::check(FaultOp op) {
  std::function<void(FaultOp)> observer;
  {
    std::lock_guard lock(mutex_);
    observer = observer_;
  }
  if (observer) observer(op);
  int code = 0;
  {
    std::lock_guard lock(mutex_);
    Plan& plan = plans_[static_cast<std::size_t>(op)];
    if (!plan.armed) return;
    if (!plan.firing) {
      if (--plan.countdown > 0) return;
      // Due now: a one-shot plan is spent, a sticky one keeps failing.
      if (plan.sticky)
        plan.firing = true;
      else
        plan.armed = false;
    }
    code = plan.code;
  }
  throw DeviceFault(code, "injected fault " + std::to_string(code));
}

}  // namespace console
