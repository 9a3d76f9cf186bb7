#include "attribute/attribute_program.h"
#include "workbench/study_program.h"

int main(int argc, char** argv) {
  attribute::AttributeMethod method;
  return workbench::studyProgramMain(argc, argv, attribute::attributeProgram(), method);
}
