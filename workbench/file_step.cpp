#include "workbench/file_step.h"

namespace workbench {

std::string faultWords(int code) {
  namespace f = console::fault;
  switch (code) {
    case f::kDiskFull: return "the disk is full";
    case f::kTooManyFiles: return "too many files are open";
    case f::kPermissionDenied: return "the file or directory is write-protected";
    case f::kFileNotFound: return "the file is not there";
    case f::kPathNotFound: return "the directory is not there";
    case f::kPathFileAccess: return "the file cannot be reached";
    case f::kBadFileName: return "the file name is not taken";
    case f::kMediaError: return "the disk could not be read or written";
    case f::kDiskNotReady: return "the disk is not ready";
    case f::kDeviceUnavailable: return "the device is busy";
    case f::kDeviceIO: return "the device failed";
    default: return "error " + std::to_string(code);
  }
}

}  // namespace workbench
