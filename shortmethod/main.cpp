#include "shortmethod/short_method_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  shortmethod::ShortMethod method;
  return workbench::studyProgramMain(argc, argv, shortmethod::shortMethodProgram(), method);
}
