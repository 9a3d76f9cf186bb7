#pragma once
// The file system as the programs see it: DOS-style names (C:\DATA\CAL.CNF,
// DATA\HANDOFF.DAT) mapped onto the host, random-access files of fixed-length
// records, whole text files, and the directory operations. Every failure is
// thrown as a DeviceFault (device_fault.h).
//
// Name mapping: "\" and "/" separate components; a leading drive letter "X:"
// names the root of the host file system; a relative name starts at the
// programs' directory. Each component is found case-insensitively among the
// existing entries, and new files and directories are created with the name
// as given.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/device_fault.h"

namespace console {

// Which file or directory a name stands for: two names with the same
// identity are the same entry, however they are written (relative or
// absolute, with a trailing "\", through a symlink).
struct EntryIdentity {
  std::uint64_t device = 0;  // the file system the entry lies on
  std::uint64_t inode = 0;
  bool operator==(const EntryIdentity&) const = default;
};

// The most a small text file of the suite (CAL.CNF, CAL.PTH, HANDOFF.DAT)
// may hold.
inline constexpr std::size_t kSmallTextLimit = 64 * 1024;
// The most a text file that grows with the suite's use (RELOCATR's transfer
// journal, a line per gage moved; LEDGPOST's log) may hold.
inline constexpr std::size_t kLargeTextLimit = 16 * 1024 * 1024;

// What a host file is when it is not a regular file, links followed: "a
// directory", "a FIFO", "a device", "a socket", "a link to nothing"; empty
// for a regular file or when there is nothing of that name.
std::string specialFileKind(const std::filesystem::path& p);

// The first maxBytes (at most) of a host file that is a regular file,
// opened without blocking; what is not one, and a failed read, is thrown
// as a DeviceFault naming the file. With pipesToo, a FIFO or device (a
// pipe given on a command line) is read too, waiting for its writer.
std::string readHostFile(const std::filesystem::path& p, std::size_t maxBytes, bool pipesToo = false);

// A host file created anew with these bytes, whole or not at all: written
// to a temporary file of a name of its own beside it, created exclusively
// (a file or link planted there is never written through), then renamed
// over it. A failure is thrown as a DeviceFault and leaves no temporary file.
void writeHostFile(const std::filesystem::path& p, std::string_view bytes);

class FileSystem {
 public:
  // programDir: the directory the programs run from (CAL.CNF, CAL.PTH, LPT1).
  // root: where a name with a drive letter or a leading "\" starts; the
  // root of the host's file system, or a directory of its own for a test.
  // faults: the failures a test arranges; none when it is null.
  explicit FileSystem(std::filesystem::path programDir, std::filesystem::path root = "/",
                      FaultPlan* faults = nullptr);
  FileSystem(std::filesystem::path programDir, FaultPlan& faults)
      : FileSystem(std::move(programDir), "/", &faults) {}
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  const std::filesystem::path& programDir() const { return programDir_; }

  // The host path a DOS-style name stands for (existing components matched
  // case-insensitively; the rest kept as given).
  std::filesystem::path hostPath(std::string_view dosName) const;

  // Random-access files. open() creates the file when it does not exist and
  // returns a handle; records count from 1.
  int open(std::string_view dosName, std::size_t recordLength);
  // Record n of the file; a record past the end reads as blanks.
  std::string readRecord(int handle, long n);
  // Writes record n (padded with blanks or cut to the record length).
  void writeRecord(int handle, long n, std::string_view data);
  // Writes records n, n + 1, ... in one write (the last padded with
  // blanks), so that a save of several records is never cut short between
  // two of them.
  void writeRecords(int handle, long n, std::string_view records);
  std::uint64_t length(int handle);
  // Number of records: the length divided by the record length, rounded.
  long recordCount(int handle);
  void close(int handle);
  void closeAll();

  // Whole text files: only a regular file of at most maxBytes is read,
  // opened without blocking; another (a FIFO, a device, a directory, a
  // link to nothing, a larger file) fails with 75 (path/file access).
  std::string readText(std::string_view dosName, std::size_t maxBytes = kSmallTextLimit);
  // Creates the file anew with these bytes: written to a temporary file and
  // renamed over the old one, so a failure leaves the old file whole.
  void writeText(std::string_view dosName, std::string_view bytes);

  bool exists(std::string_view dosName) const;
  bool isDirectory(std::string_view dosName) const;
  // The identity of what the name stands for, symlinks followed; none when
  // it does not exist.
  std::optional<EntryIdentity> identity(std::string_view dosName) const;
  // Fails with 70 (permission denied, write-protected) when the file or
  // directory cannot be written, 53 or 76 when it is not there.
  void checkWritable(std::string_view dosName);
  void remove(std::string_view dosName);
  void rename(std::string_view fromDos, std::string_view toDos);
  // Fails with 75 (path/file access error) when the name exists.
  void makeDirectory(std::string_view dosName);
  void removeDirectory(std::string_view dosName);
  // Names of the entries of a directory (files and directories).
  std::vector<std::string> list(std::string_view dosDir);

  // The advisory lock (fcntl, on the whole file) that the saves of programs
  // sharing a data directory take in turn, on a file created when missing.
  // False at once when another process holds it; a failure to open the file
  // is thrown as for open(). Locks of several files may be held at once (a
  // transfer holds those of both its directories); a lock already held is
  // had again at once. unlock() lets go of them all; closeAll leaves them.
  bool tryLock(std::string_view dosName);
  void unlock();

 private:
  void writeAt(int handle, long n, const std::string& bytes);
  struct OpenFile {
    int fd = -1;
    std::size_t recordLength = 0;
    std::filesystem::path path;
  };
  OpenFile& file(int handle);

  // hostPath, or with matchCase false the name taken as spelt (what hostPath
  // gives whenever every component exists as spelt).
  std::filesystem::path resolve(std::string_view dosName, bool matchCase) const;
  std::filesystem::path programDir_;
  std::filesystem::path root_;
  FaultPlan* faults_;
  std::map<int, OpenFile> open_;
  int nextHandle_ = 1;
  struct HeldLock {
    int fd = -1;
    EntryIdentity file;
  };
  std::vector<HeldLock> locks_;
};

}  // namespace console
