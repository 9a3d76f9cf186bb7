#include "longmethod/long_method_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  longmethod::LongMethod method;
  return workbench::studyProgramMain(argc, argv, longmethod::longMethodProgram(), method);
}
