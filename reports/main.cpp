#include <iostream>
#include <string>
#include <vector>

#include "reports/report_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return reports::runReportCommand(arguments, std::cout, std::cerr);
}
