# Lays out a ready suite directory on install (programs, CAL.CNF, CAL.PTH, DATA).
#
#   cmake --install build --prefix DIR    then    cd DIR && ./MSR-HUB
#
# The programs start one another as ./NAME from the directory they run in, so
# they all go directly into the prefix under their own names. The two
# configuration files and the data directory belong to the lab once they
# exist: a later install updates the programs and leaves those alone.

# Without --prefix the suite goes into the build tree, never into /usr/local.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "${CMAKE_BINARY_DIR}/suite" CACHE PATH "Suite directory" FORCE)
endif()

# Every program of the suite, those of this system and the stand-ins for the
# programs outside it, as their folders declare them (msr_suite_program,
# msr_study_program). They are installed into the suite directory here, and
# under /usr/lib by the Debian package (cmake/DebianPackage.cmake), from
# where the launcher links them into each user's suite directory.
get_property(MSR_SUITE_PROGRAMS GLOBAL PROPERTY MSR_SUITE_PROGRAMS)
# Command line tools of the suite: they are started from a shell, not by the
# programs, so the package puts them on PATH. Here they go into the suite
# directory with the programs.
set(MSR_SUITE_TOOLS msr-report)

# OUT: the names of LIST that are built so far.
function(msr_built_targets out list)
  set(built "")
  foreach(name IN LISTS ${list})
    if(TARGET ${name})
      list(APPEND built ${name})
    endif()
  endforeach()
  set(${out} ${built} PARENT_SCOPE)
endfunction()
msr_built_targets(MSR_SUITE_TARGETS MSR_SUITE_PROGRAMS)
msr_built_targets(MSR_SUITE_TOOL_TARGETS MSR_SUITE_TOOLS)

# A new suite directory's CAL.CNF (report heading, hand-off line (empty),
# display mode C) and CAL.PTH (the data path, relative to the suite
# directory the programs run in). The install below and the package's
# launcher lay out these same bytes.
set(MSR_SUITE_TEMPLATE_DIR "${CMAKE_BINARY_DIR}/suite-template")
file(WRITE "${MSR_SUITE_TEMPLATE_DIR}/CAL.CNF" "\"QUALITY ASSURANCE - GAGE LABORATORY\"\r\n\r\nC\r\n")
file(WRITE "${MSR_SUITE_TEMPLATE_DIR}/CAL.PTH" "\"DATA\"\r\n")

if(MSR_SUITE_TARGETS OR MSR_SUITE_TOOL_TARGETS)
  install(TARGETS ${MSR_SUITE_TARGETS} ${MSR_SUITE_TOOL_TARGETS}
          RUNTIME DESTINATION . COMPONENT suite)
endif()

install(CODE "set(msr_template \"${MSR_SUITE_TEMPLATE_DIR}\")" COMPONENT suite)
# Bracket argument: the code is written to cmake_install.cmake as it stands
# and only there are its variables evaluated.
install(CODE [[
  set(msr_suite "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  foreach(name CAL.CNF CAL.PTH)
    if(NOT EXISTS "${msr_suite}/${name}" AND NOT IS_SYMLINK "${msr_suite}/${name}")
      message(STATUS "Installing: ${msr_suite}/${name}")
      file(COPY_FILE "${msr_template}/${name}" "${msr_suite}/${name}")
    endif()
  endforeach()
  if(NOT EXISTS "${msr_suite}/DATA" AND NOT IS_SYMLINK "${msr_suite}/DATA")
    message(STATUS "Installing: ${msr_suite}/DATA")
    file(MAKE_DIRECTORY "${msr_suite}/DATA")
  endif()
]] COMPONENT suite)

# cmake --build build --target run: build, lay out build/suite and start the
# main menu there in this terminal.
set(MSR_RUN_SUITE "${CMAKE_BINARY_DIR}/suite")
# The directory has to exist before the run target changes into it.
add_custom_target(msr_run_suite_directory
  COMMAND ${CMAKE_COMMAND} -E make_directory "${MSR_RUN_SUITE}" VERBATIM)
add_custom_target(run
  COMMAND ${CMAKE_COMMAND} --install "${CMAKE_BINARY_DIR}" --prefix "${MSR_RUN_SUITE}"
  COMMAND ./MSR-HUB
  WORKING_DIRECTORY "${MSR_RUN_SUITE}"
  USES_TERMINAL
  VERBATIM
  COMMENT "Starting MSR-HUB in ${MSR_RUN_SUITE}")
add_dependencies(run msr_run_suite_directory ${MSR_SUITE_TARGETS} ${MSR_SUITE_TOOL_TARGETS})
