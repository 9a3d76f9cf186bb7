#pragma once
// What a program of the suite is given to run on: its console, file system,
// printer and the means to start another program.

#include "console/console.h"
#include "console/files.h"
#include "console/printer.h"
#include "console/program_start.h"

namespace console {

struct Platform {
  Console& console;
  FileSystem& files;
  Printer& printer;
  ProgramStarter& starter;
};

}  // namespace console
