# The study programs of the suite, each declared in its own folder's
# CMakeLists.txt by one line
#
#   msr_study_program(NAME LIBRARY main.cpp
#                     CODE namespace::studyProgramCode HEADER folder/program.h)
#
# (the program's name, its method library, the file holding its main(), and
# the function of the method library that gives the program's code,
# methodkit::StudyProgramCode, with the header declaring it). Its row of the
# program table (workbench/suite_programs.cpp) says the rest. The build adds
# every folder that declares a study program and gathers their code into
# the library study_programs (methodkit/study_program_code.h), through which
# the report tool and the tests reach every program; so a new study program
# is its folder and its row, and no list of the build names it.

# One study program executable: NAME built from the method library METHOD
# and MAIN_SOURCE, a program of the suite directory; its code for the
# study_programs library.
function(msr_study_program name method main_source)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "CODE;HEADER" "")
  if(NOT arg_CODE OR NOT arg_HEADER OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "msr_study_program(${name} ...): give CODE <function> and HEADER <header> only")
  endif()
  add_executable(${name} ${main_source})
  target_link_libraries(${name} PRIVATE ${method} workbench_main)
  msr_suite_program(${name})
  set_property(GLOBAL APPEND PROPERTY MSR_STUDY_PROGRAM_LIBRARIES ${method})
  set_property(GLOBAL APPEND PROPERTY MSR_STUDY_PROGRAM_CODES ${arg_CODE})
  set_property(GLOBAL APPEND PROPERTY MSR_STUDY_PROGRAM_HEADERS ${arg_HEADER})
endfunction()

# Adds every folder of the source tree whose CMakeLists.txt declares a study
# program, in the order of their names. A new folder is found when the build
# configures itself again, which it does by itself when one appears.
function(msr_add_study_program_folders)
  file(GLOB folder_lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(list IN LISTS folder_lists)
    file(STRINGS "${list}" declaration REGEX "^msr_study_program\\(")
    if(declaration)
      get_filename_component(folder "${list}" DIRECTORY)
      add_subdirectory("${folder}")
    endif()
  endforeach()
endfunction()

# The library study_programs: methodkit::studyProgramCodes() over the code
# of every study program declared so far.
function(msr_study_program_codes)
  get_property(libraries GLOBAL PROPERTY MSR_STUDY_PROGRAM_LIBRARIES)
  get_property(codes GLOBAL PROPERTY MSR_STUDY_PROGRAM_CODES)
  get_property(headers GLOBAL PROPERTY MSR_STUDY_PROGRAM_HEADERS)
  set(includes "")
  foreach(header IN LISTS headers)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  set(entries "")
  foreach(code IN LISTS codes)
    string(APPEND entries "      ${code}(),\n")
  endforeach()
  set(source "${CMAKE_BINARY_DIR}/study_programs/study_program_codes.cpp")
  # Written only when it changes, so that a configure alone rebuilds nothing.
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT
"// The code of every study program the folders of the suite declare, made by
// the build (cmake/StudyPrograms.cmake).

#include \"methodkit/study_program_code.h\"
@includes@
namespace methodkit {

std::span<const StudyProgramCode> studyProgramCodes() {
  static const StudyProgramCode codes[] = {
@entries@  };
  return codes;
}

}  // namespace methodkit
")
  add_library(study_programs STATIC "${source}")
  target_link_libraries(study_programs PUBLIC ${libraries} methodkit workbench)
endfunction()
