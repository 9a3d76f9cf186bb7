#include "linearity/linearity_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  linearity::LinearityMethod method;
  return workbench::studyProgramMain(argc, argv, linearity::linearityProgram(), method);
}
