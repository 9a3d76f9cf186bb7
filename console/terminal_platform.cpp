#include "console/terminal_platform.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "console/exec_starter.h"
#include "console/terminal_console.h"

namespace console {

int runOnTerminal(const std::function<int(Platform&)>& program) {
  std::unique_ptr<TerminalConsole> terminal;
  try {
    terminal = openTerminal();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  const std::filesystem::path here = std::filesystem::current_path();
  FileSystem files(here);
  Printer printer(here / "LPT1");
  ExecStarter starter(*terminal);
  Platform platform{*terminal, files, printer, starter};
  int status = 0;
  try {
    status = program(platform);
  } catch (const TerminalGone&) {
    // Nobody is left to answer: the files are closed as on the operator's
    // quit, and whatever of the terminal remains is given back.
    files.closeAll();
    terminal->shutdown();
    return 0;
  } catch (const std::exception& e) {
    terminal->shutdown();
    std::fprintf(stderr, "%s\n", e.what());
    return 3;
  }
  files.closeAll();
  terminal->shutdown();
  return status;
}

}  // namespace console
