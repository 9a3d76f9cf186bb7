// The kernel's own errors, not injected ones: a data directory on a tiny
// tmpfs that fills up, and one bind-mounted read-only, in a private mount
// namespace (needs root, as CI runs; skipped otherwise). The trap shows its
// message for each (61 disk full, 70 write protect) and nothing saved before
// is lost; once there is room again the save goes through.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "program_rig.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
constexpr int kSkipped = 77;

// Runs body in a child process with a mount namespace of its own; the
// child's exit status: 0 passed, kSkipped, or 1 with the failures on stderr.
int inPrivateMounts(const std::function<bool()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      ::_exit(kSkipped);
    const bool passed = body();
    std::fflush(nullptr);
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

bool check(bool holds, const std::string& what) {
  if (!holds) std::fprintf(stderr, "%s\n", what.c_str());
  return holds;
}

struct RealDeviceCase {
  const char* name;
  const char* message;  // row 25 when the save fails
  std::function<bool(const fs::path& data)> breakDevice;
  std::function<void(const fs::path& data)> mendDevice;
};

TEST(RealDevice, DiskFullAndWriteProtectAreTheTrapsCodes) {
  const auto& under = studyProgramsUnderTest()[0];
  const RealDeviceCase cases[] = {
      {"full tmpfs", "Data Disk is Full.  Esc to Continue.",
       [](const fs::path& data) {
         // Fill what room is left with one file.
         std::ofstream filler(data / "FILLER", std::ios::binary);
         const std::string block(4096, 'x');
         for (int i = 0; i < 4096 && filler.write(block.data(), block.size()); ++i) filler.flush();
         return true;
       },
       [](const fs::path& data) { fs::remove(data / "FILLER"); }},
      {"read-only bind mount", "DISK WRITE PROTECT, <F10> CONTINUE, <esc> QUIT TO DOS",
       [](const fs::path& data) {
         return ::mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                ::mount(nullptr, data.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
       },
       [](const fs::path& data) { ::umount(data.c_str()); }},
  };
  for (const RealDeviceCase& c : cases) {
    testsupport::TempDirectory dir;
    layOutProgramsDirectory(dir.path());
    const fs::path data = dir.path() / "DATA";
    const int status = inPrivateMounts([&] {
      if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0) return check(false, "no tmpfs");
      {
        ProgramRig rig(under, dir.path());
        if (!check(rig.run(prepareKeys(under)) == Ending::Left, "the first gage was not saved")) return false;
      }
      const auto before = allFiles(dir.path());
      if (!check(c.breakDevice(data), "the device could not be broken")) return false;
      std::string row25;
      {
        ProgramRig rig(under, dir.path());
        rig.con.beforeRead = [&] {
          if (row25.empty() && rig.con.keysRead() == static_cast<int>(keyCount("{F1}G-2{Enter}SECOND{Esc}{F5}")))
            row25 = rig.con.rowTrimmed(25);
        };
        rig.run("{F1}G-2{Enter}SECOND{Esc}{F5}{Esc}{Esc}");
      }
      bool ok = check(row25 == c.message, std::string(c.name) + ": row 25 read " + row25);
      std::printf("%s: row 25 \"%s\"\n", c.name, row25.c_str());
      auto after = allFiles(dir.path());
      after.erase("DATA/FILLER");
      for (const auto& [name, bytes] : before) {
        const auto it = after.find(name);
        ok &= check(it != after.end() && it->second == bytes, std::string(c.name) + ": " + name + " changed");
      }
      c.mendDevice(data);
      {
        ProgramRig rig(under, dir.path());
        rig.run("{F1}G-2{Enter}SECOND{Esc}{F5}{Esc}");
      }
      ok &= check(testsupport::fileBytes(data / "GLN-LIB").substr(75, 4) == "AG-2", std::string(c.name) + ": not saved after");
      ok &= check(testsupport::dataDirectoryProblems(data, under.program()).empty(), std::string(c.name) + ": problems");
      ::umount(data.c_str());
      return ok;
    });
    if (status == kSkipped) GTEST_SKIP() << "needs root and a mount namespace of its own";
    EXPECT_EQ(status, 0) << c.name;
  }
}

}  // namespace
}  // namespace reliability
