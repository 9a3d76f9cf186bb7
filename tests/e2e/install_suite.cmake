# Lays out a fresh suite directory for the end-to-end tests and clears what
# earlier failed runs left in the scratch directory:
#   cmake -DMSR_BUILD_DIR=... -DMSR_SUITE_DIR=... -DMSR_SCRATCH_DIR=... -P install_suite.cmake
file(REMOVE_RECURSE "${MSR_SUITE_DIR}" "${MSR_SCRATCH_DIR}")
file(MAKE_DIRECTORY "${MSR_SCRATCH_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${MSR_BUILD_DIR}" --prefix "${MSR_SUITE_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${MSR_SUITE_DIR} failed: ${status}")
endif()
