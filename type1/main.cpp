/*
 * Runs the shared study program main with the Type 1 description and method.
 */
#include "type1/type1_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  capability::Type1Method method;
  return workbench::studyProgramMain(argc, argv, capability::type1Program(), method);
}
