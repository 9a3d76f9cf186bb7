#include "accuracy/accuracy_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  accuracy::AccuracyMethod method;
  return workbench::studyProgramMain(argc, argv, accuracy::accuracyProgram(), method);
}
