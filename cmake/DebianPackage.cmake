# The Debian package of the suite, made by CPack from the build:
#
#   cmake --build build --target package      or    cd build && cpack -G DEB
#
# It holds the install component "package", which a plain cmake --install
# leaves out (that one lays out a suite directory, cmake/SuiteDirectory.cmake):
#
#   /usr/lib/msr-suite/      the programs of MSR_SUITE_PROGRAMS
#   /usr/bin/                the launcher msr-suite and the tools of MSR_SUITE_TOOLS
#   /usr/share/msr-suite/    CAL.CNF and CAL.PTH of a new suite directory, msr-report's JSON Schema
#   /usr/share/man/man1/     the manual pages
#   /usr/share/doc/msr-suite/ copyright and changelog
#
# The launcher finds the programs and the two files relative to its own
# place (../lib/msr-suite, ../share/msr-suite), so the package also runs when
# unpacked somewhere else (dpkg -x), as the end-to-end tests do.

set(MSR_PACKAGE_NAME msr-suite)
set(MSR_PACKAGE_LIBDIR lib/${MSR_PACKAGE_NAME})
set(MSR_PACKAGE_DATADIR share/${MSR_PACKAGE_NAME})
set(MSR_PACKAGE_DOCDIR share/doc/${MSR_PACKAGE_NAME})
set(MSR_PACKAGE_SOURCE "${PROJECT_SOURCE_DIR}/packaging")
set(MSR_PACKAGE_BUILD "${CMAKE_BINARY_DIR}/packaging")

# The changelog's newest entry has to be for the version being packaged.
file(STRINGS "${MSR_PACKAGE_SOURCE}/changelog" msr_changelog_top LIMIT_COUNT 1)
if(NOT msr_changelog_top MATCHES "^${MSR_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for version ${PROJECT_VERSION} on top: "
                      "${msr_changelog_top}")
endif()

# The launcher, and its manual page with the version filled in.
configure_file("${MSR_PACKAGE_SOURCE}/msr-suite.in" "${MSR_PACKAGE_BUILD}/msr-suite" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
configure_file("${MSR_PACKAGE_SOURCE}/msr-suite.1.in" "${MSR_PACKAGE_BUILD}/msr-suite.1" @ONLY)
set(MSR_PACKAGE_LAUNCHER "${MSR_PACKAGE_BUILD}/msr-suite")

# Manual pages and the changelog go into the package compressed, as Debian
# has them: gzip -9n, no name or time stamp inside.
find_program(MSR_GZIP gzip REQUIRED)
set(msr_compressed "")
function(msr_gzip source target)
  add_custom_command(OUTPUT "${target}"
    COMMAND "${MSR_GZIP}" -9nc "${source}" > "${target}"
    DEPENDS "${source}"
    VERBATIM)
  set(msr_compressed ${msr_compressed} "${target}" PARENT_SCOPE)
endfunction()
msr_gzip("${MSR_PACKAGE_BUILD}/msr-suite.1" "${MSR_PACKAGE_BUILD}/msr-suite.1.gz")
msr_gzip("${MSR_PACKAGE_SOURCE}/changelog" "${MSR_PACKAGE_BUILD}/changelog.gz")
set(msr_tool_pages "")
foreach(tool IN LISTS MSR_SUITE_TOOL_TARGETS)
  if(EXISTS "${MSR_PACKAGE_SOURCE}/${tool}.1")
    msr_gzip("${MSR_PACKAGE_SOURCE}/${tool}.1" "${MSR_PACKAGE_BUILD}/${tool}.1.gz")
    list(APPEND msr_tool_pages "${MSR_PACKAGE_BUILD}/${tool}.1.gz")
  endif()
endforeach()
add_custom_target(msr_package_files ALL DEPENDS ${msr_compressed})

if(MSR_SUITE_TARGETS)
  install(TARGETS ${MSR_SUITE_TARGETS}
          RUNTIME DESTINATION ${MSR_PACKAGE_LIBDIR} COMPONENT package EXCLUDE_FROM_ALL)
endif()
if(MSR_SUITE_TOOL_TARGETS)
  install(TARGETS ${MSR_SUITE_TOOL_TARGETS}
          RUNTIME DESTINATION bin COMPONENT package EXCLUDE_FROM_ALL)
endif()
install(PROGRAMS "${MSR_PACKAGE_LAUNCHER}" DESTINATION bin COMPONENT package EXCLUDE_FROM_ALL)
install(FILES "${MSR_SUITE_TEMPLATE_DIR}/CAL.CNF" "${MSR_SUITE_TEMPLATE_DIR}/CAL.PTH"
              "${PROJECT_SOURCE_DIR}/reports/schema/study-report.schema.json"
              "${PROJECT_SOURCE_DIR}/reports/schema/lab-overview.schema.json"
        DESTINATION ${MSR_PACKAGE_DATADIR} COMPONENT package EXCLUDE_FROM_ALL)
install(FILES "${MSR_PACKAGE_BUILD}/msr-suite.1.gz" ${msr_tool_pages}
        DESTINATION share/man/man1 COMPONENT package EXCLUDE_FROM_ALL)
install(FILES "${MSR_PACKAGE_SOURCE}/copyright" "${MSR_PACKAGE_BUILD}/changelog.gz"
        DESTINATION ${MSR_PACKAGE_DOCDIR} COMPONENT package EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${MSR_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MSR suite developers")
set(CPACK_PACKAGE_CONTACT "MSR suite maintainers <maintainers@users.noreply.c-seed-392db372.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "measurement system analysis for gage laboratories")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL package)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME ${MSR_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(READ "${MSR_PACKAGE_SOURCE}/description" CPACK_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
include(CPack)
