# Builds the Debian package of the suite and unpacks it into a throwaway root
# for the launcher's end-to-end tests; with MSR_LINTIAN set, checks the
# package with lintian instead:
#   cmake -DMSR_CPACK=... -DMSR_BUILD_DIR=... -DMSR_PACKAGE_DIR=... -P package_suite.cmake
#   cmake -DMSR_LINTIAN=... -DMSR_PACKAGE_DIR=... -P package_suite.cmake
if(MSR_LINTIAN)
  file(GLOB packages "${MSR_PACKAGE_DIR}/*.deb")
  if(NOT packages)
    message(FATAL_ERROR "no package in ${MSR_PACKAGE_DIR}")
  endif()
  execute_process(COMMAND "${MSR_LINTIAN}" --fail-on error ${packages} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian found errors in ${packages}")
  endif()
  return()
endif()

file(REMOVE_RECURSE "${MSR_PACKAGE_DIR}")
file(MAKE_DIRECTORY "${MSR_PACKAGE_DIR}")
execute_process(
  COMMAND "${MSR_CPACK}" -G DEB --config "${MSR_BUILD_DIR}/CPackConfig.cmake" -B "${MSR_PACKAGE_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${status}")
endif()
file(GLOB packages "${MSR_PACKAGE_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages, not one: ${packages}")
endif()
execute_process(COMMAND dpkg -x ${packages} "${MSR_PACKAGE_DIR}/root" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg -x ${packages} failed: ${status}")
endif()
