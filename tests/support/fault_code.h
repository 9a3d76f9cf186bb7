#pragma once
// The error code an operation fails with, 0 when it works.

#include <functional>

#include "console/device_fault.h"

namespace testsupport {

inline int faultCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const console::DeviceFault& f) {
    return f.code();
  }
  return 0;
}

}  // namespace testsupport
