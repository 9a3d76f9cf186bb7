/*
 * Hands the nested program and its method to the shared main.
 */
#include "nested/nested_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  nested::NestedMethod method;
  return workbench::studyProgramMain(argc, argv, nested::nestedProgram(), method);
}
