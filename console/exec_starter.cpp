#include "console/exec_starter.h"

#include <cerrno>

#include <unistd.h>

#include "console/device_fault.h"
#include "console/terminal_console.h"

namespace console {

int ExecStarter::start(const std::string& name, const std::vector<std::string>& args) {
  if (!isPlainProgramName(name)) return fault::kBadFileName;
  for (const auto& a : args)
    if (a.find('\0') != std::string::npos) return fault::kBadFileName;
  std::vector<std::string> argv{name};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  const std::string path = "./" + name;

  // No endwin: the next program takes the terminal over in program mode.
  terminal_.prepareForExec();
  execv(path.c_str(), pointers.data());
  const int code = faultCodeFromErrno(errno);
  terminal_.execFailed();
  return code;
}

}  // namespace console
