#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace console {

namespace fs = std::filesystem;

namespace {

// A record number below 1 or beyond what a file can hold.
constexpr int kBadRecordNumber = 63;
// Gaps before a record written past the end are filled in pieces of this size.
constexpr std::size_t kBlankChunk = 64 * 1024;

[[noreturn]] void fail(int code, std::string_view operation, std::string_view name, int err) {
  std::string text(operation);
  text += ' ';
  text += name;
  if (err != 0) {
    text += ": ";
    text += std::generic_category().message(err);
  }
  throw DeviceFault(code, text);
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

bool entryExists(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

bool directoryExists(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

fs::path parentOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// The entry of dir whose name equals name apart from the case of its letters;
// of several, the first in byte order, so the choice does not depend on the
// order of the directory. Empty when there is none.
std::string entryIgnoringCase(const fs::path& dir, const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return {};
  std::string best;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view entry = e->d_name;
    if (sameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  ::closedir(d);
  return best;
}

// The code of a failure on a name: a missing or non-directory component on
// the way to it is "path not found", not "file not found".
int nameFault(int err, const fs::path& p) {
  if ((err == ENOENT || err == ENOTDIR) && !directoryExists(parentOf(p))) return fault::kPathNotFound;
  return faultCodeFromErrno(err);
}

// Writes all bytes at offset, across short writes and interruptions.
// Returns 0 or the errno of the failure.
int writeAllAt(int fd, const char* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int syncData(int fd) {
  while (::fdatasync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// Makes a new or renamed entry of dir durable. Best effort: the entry itself
// was made, and a failure here has nothing for the operator to retry.
void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  [[maybe_unused]] const int rc = ::fsync(fd);
  ::close(fd);
}

class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() { ::close(fd_); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int fd_;
};

// The temporary file of writeText: removed again unless it was renamed into
// place.
class TemporaryFile {
 public:
  TemporaryFile(int fd, fs::path p) : fd_(fd), path_(std::move(p)) {}
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  int fd() const { return fd_; }
  const fs::path& path() const { return path_; }
  // Closes the file; returns 0 or the errno of the failure.
  int close() {
    const int rc = ::close(std::exchange(fd_, -1));
    return rc == 0 ? 0 : errno;
  }
  void keep() { path_.clear(); }

 private:
  int fd_;
  fs::path path_;
};

// Removes the temporary files of target that a program killed in the middle
// of its write left behind: those named after a process that is gone. (One
// of a running program, which may be writing the same file now, stays.)
void removeOrphanedTemporaries(const fs::path& target) {
  const std::string prefix = "." + target.filename().string() + ".";
  DIR* dir = ::opendir(parentOf(target).c_str());
  if (!dir) return;
  std::vector<std::string> orphans;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos) continue;
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dot, pid);
    if (ec != std::errc() || end != rest.data() + dot || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) continue;
    if (static_cast<pid_t>(pid) != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      orphans.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : orphans) ::unlink((parentOf(target) / name).c_str());
}

// Creates a temporary file beside target, named after it and hidden from
// the programs' names (a leading dot), mode as for any new file.
TemporaryFile createTemporaryBeside(const fs::path& target, std::string_view dosName) {
  static unsigned counter = 0;
  removeOrphanedTemporaries(target);
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0;; ++attempt) {
    fs::path p = parentOf(target) / (stem + std::to_string(++counter));
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return TemporaryFile(fd, std::move(p));
    const int err = errno;
    if (err != EEXIST || attempt == 100) fail(nameFault(err, target), "create", dosName, err);
  }
}

}  // namespace

FileSystem::FileSystem(fs::path programDir, fs::path root, FaultPlan* faults)
    : programDir_(std::move(programDir)), root_(std::move(root)), faults_(faults) {}

FileSystem::~FileSystem() {
  closeAll();
  unlock();
}

bool FileSystem::tryLock(std::string_view dosName) {
  const fs::path p = hostPath(dosName);
  // A second descriptor of a locked file must not be opened and closed:
  // closing any descriptor of the file lets go of the process's lock on it.
  struct stat st {};
  if (::stat(p.c_str(), &st) == 0) {
    const EntryIdentity id{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    for (const HeldLock& held : locks_)
      if (held.file == id) return true;
  }
  const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int err = errno;
    fail(nameFault(err, p), "open", dosName, err);
  }
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  while (::fcntl(fd, F_SETLK, &whole) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    ::close(fd);
    if (err == EACCES || err == EAGAIN) return false;
    fail(faultCodeFromErrno(err), "lock", dosName, err);
  }
  ::fstat(fd, &st);
  locks_.push_back({fd, {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)}});
  return true;
}

void FileSystem::unlock() {
  for (const HeldLock& held : locks_) ::close(held.fd);  // closing releases the lock
  locks_.clear();
}

fs::path FileSystem::hostPath(std::string_view dosName) const { return resolve(dosName, true); }

fs::path FileSystem::resolve(std::string_view dosName, bool matchCase) const {
  if (dosName.empty() || dosName.find('\0') != std::string_view::npos)
    fail(fault::kBadFileName, "name", "(empty or with a zero byte)", 0);
  std::string_view rest = dosName;
  fs::path p;
  const bool drive = rest.size() >= 2 && rest[1] == ':' && upper(rest[0]) >= 'A' && upper(rest[0]) <= 'Z';
  if (drive) {
    p = root_;  // "C:\DATA" and "C:DATA" both start at the root
    rest.remove_prefix(2);
  } else if (isSeparator(rest.front())) {
    p = root_;
  } else {
    p = programDir_;
  }
  // Once a component does not exist, the rest is new and kept as given.
  bool matching = matchCase;
  while (!rest.empty()) {
    const auto end = std::find_if(rest.begin(), rest.end(), isSeparator);
    const std::string part(rest.begin(), end);
    rest.remove_prefix(end == rest.end() ? rest.size() : static_cast<std::size_t>(end - rest.begin()) + 1);
    if (part.empty()) continue;
    if (matching && part != "." && part != ".." && !entryExists(p / part)) {
      const std::string entry = entryIgnoringCase(p, part);
      if (!entry.empty()) {
        p /= entry;
        continue;
      }
      matching = false;
    }
    p /= part;
  }
  return p;
}

FileSystem::OpenFile& FileSystem::file(int handle) {
  const auto it = open_.find(handle);
  if (it == open_.end()) fail(fault::kBadFileName, "file number", std::to_string(handle) + " is not open", 0);
  return it->second;
}

namespace {

off_t recordOffset(std::size_t recordLength, long n, std::string_view operation) {
  constexpr auto kMaxOffset = static_cast<unsigned long long>(std::numeric_limits<off_t>::max());
  if (n < 1 || static_cast<unsigned long long>(n - 1) > (kMaxOffset - recordLength) / recordLength)
    fail(kBadRecordNumber, operation, "record " + std::to_string(n), 0);
  return static_cast<off_t>(static_cast<unsigned long long>(n - 1) * recordLength);
}

std::uint64_t fileLength(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    fail(faultCodeFromErrno(err), "length of", "file", err);
  }
  return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace

int FileSystem::open(std::string_view dosName, std::size_t recordLength) {
  checkFault(faults_, FaultOp::Open);
  if (recordLength == 0) fail(fault::kBadFileName, "open", dosName, EINVAL);
  const fs::path p = hostPath(dosName);
  bool created = false;
  int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);  // made meanwhile
  }
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    // A write-protected file can still be read; writeRecord tries to open
    // it for writing again, so the write succeeds once the protection is off.
    const int err = errno;
    fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) errno = err;
  }
  if (fd < 0) {
    const int err = errno;
    fail(nameFault(err, p), "open", dosName, err);
  }
  if (created) syncDirectory(parentOf(p));
  const int handle = nextHandle_++;
  open_.emplace(handle, OpenFile{fd, recordLength, p});
  return handle;
}

std::string FileSystem::readRecord(int handle, long n) {
  checkFault(faults_, FaultOp::Read);
  const OpenFile& f = file(handle);
  const off_t offset = recordOffset(f.recordLength, n, "read");
  std::string record(f.recordLength, ' ');  // what lies past the end stays blank
  std::size_t got = 0;
  while (got < record.size()) {
    const ssize_t r = ::pread(f.fd, record.data() + got, record.size() - got, offset + static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      fail(faultCodeFromErrno(err), "read", f.path.string(), err);
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return record;
}

void FileSystem::writeRecord(int handle, long n, std::string_view data) {
  checkFault(faults_, FaultOp::Write);
  const std::size_t length = file(handle).recordLength;
  std::string record(data.substr(0, length));
  record.resize(length, ' ');
  writeAt(handle, n, record);
}

void FileSystem::writeRecords(int handle, long n, std::string_view records) {
  checkFault(faults_, FaultOp::Write);
  const std::size_t length = file(handle).recordLength;
  std::string whole(records);
  whole.resize((whole.size() + length - 1) / length * length, ' ');
  writeAt(handle, n, whole);
}

void FileSystem::writeAt(int handle, long n, const std::string& bytes) {
  OpenFile& f = file(handle);
  const off_t offset = recordOffset(f.recordLength, n, "write");
  const std::string name = f.path.string();

  const int flags = ::fcntl(f.fd, F_GETFL);
  if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) {
    const int fd = ::open(f.path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      const int err = errno;
      fail(nameFault(err, f.path), "write", name, err);
    }
    ::close(std::exchange(f.fd, fd));
  }

  // A record past the end: the records between are written as blanks, so
  // the file never holds a run of zero bytes nobody wrote.
  const auto length = static_cast<off_t>(fileLength(f.fd));
  if (length < offset) {
    const std::string blanks(std::min(kBlankChunk, static_cast<std::size_t>(offset - length)), ' ');
    for (off_t at = length; at < offset;) {
      const auto piece = std::min(blanks.size(), static_cast<std::size_t>(offset - at));
      if (const int err = writeAllAt(f.fd, blanks.data(), piece, at))
        fail(faultCodeFromErrno(err), "write", name, err);
      at += static_cast<off_t>(piece);
    }
  }

  if (const int err = writeAllAt(f.fd, bytes.data(), bytes.size(), offset))
    fail(faultCodeFromErrno(err), "write", name, err);
  // On the disk before the operator is told the data is saved; a disk that
  // fills up is also only noticed here on many file systems.
  if (const int err = syncData(f.fd)) fail(faultCodeFromErrno(err), "write", name, err);
}

std::uint64_t FileSystem::length(int handle) {
  checkFault(faults_, FaultOp::Read);
  return fileLength(file(handle).fd);
}

long FileSystem::recordCount(int handle) {
  checkFault(faults_, FaultOp::Read);
  const OpenFile& f = file(handle);
  const std::uint64_t len = fileLength(f.fd);
  const std::uint64_t size = f.recordLength;
  std::uint64_t count = len / size;
  const std::uint64_t rest = len % size;
  // Rounded to the nearest whole record, a half to the even count.
  if (rest > size - rest || (rest == size - rest && count % 2 == 1)) ++count;
  return static_cast<long>(count);
}

void FileSystem::close(int handle) {
  // Closing a file that is not open is no error (the programs close files
  // on their error paths without knowing which are open).
  const auto it = open_.find(handle);
  if (it == open_.end()) return;
  ::close(it->second.fd);
  open_.erase(it);
}

void FileSystem::closeAll() {
  for (const auto& [handle, f] : open_) ::close(f.fd);
  open_.clear();
}

namespace {

// Up to maxBytes + 1 bytes of an open file (one more than allowed tells the
// caller the file is larger).
std::string readUpTo(int fd, std::size_t maxBytes, std::string_view name) {
  std::string bytes;
  char buffer[8192];
  while (bytes.size() <= maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
    const ssize_t r = ::read(fd, buffer, want);
    if (r < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      fail(faultCodeFromErrno(err), "read", name, err);
    }
    if (r == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(r));
  }
  return bytes;
}

// Opens a host file for reading: without blocking (a FIFO opens at once),
// refusing what is not a regular file; or with pipes too, blocking, then
// refusing only a directory.
int openRegular(const fs::path& p, std::string_view name, bool pipesToo = false) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | (pipesToo ? 0 : O_NONBLOCK));
  if (fd < 0) {
    const int err = errno;
    fail(nameFault(err, p), "open", name, err);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || (pipesToo ? S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))) {
    ::close(fd);
    fail(fault::kPathFileAccess, "read", std::string(name) + ": " + specialFileKind(p), 0);
  }
  return fd;
}

}  // namespace

std::string specialFileKind(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return {};
  const bool link = S_ISLNK(st.st_mode);
  if (link && ::stat(p.c_str(), &st) != 0) return "a link to nothing";
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "a directory";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "not a regular file";
}

std::string readHostFile(const fs::path& p, std::size_t maxBytes, bool pipesToo) {
  const int fd = openRegular(p, p.string(), pipesToo);
  const FdCloser closer(fd);
  std::string bytes = readUpTo(fd, maxBytes, p.string());
  if (bytes.size() > maxBytes) bytes.resize(maxBytes);
  return bytes;
}

std::string FileSystem::readText(std::string_view dosName, std::size_t maxBytes) {
  checkFault(faults_, FaultOp::Open);
  const fs::path p = hostPath(dosName);
  const int fd = openRegular(p, dosName);
  const FdCloser closer(fd);
  checkFault(faults_, FaultOp::Read);
  std::string text = readUpTo(fd, maxBytes, dosName);
  if (text.size() > maxBytes)
    fail(fault::kPathFileAccess, "read", std::string(dosName) + ": larger than " + std::to_string(maxBytes) + " bytes",
         0);
  return text;
}

namespace {

// The file p created anew with these bytes: written to a temporary file of
// a name of its own beside it, created exclusively, and renamed over p.
void writeWhole(const fs::path& p, std::string_view name, std::string_view bytes, FaultPlan* faults) {
  TemporaryFile temp = createTemporaryBeside(p, name);
  // The injected fault strikes where a full disk would: the temporary file
  // exists and must go again.
  checkFault(faults, FaultOp::Write);
  struct stat old;
  if (::stat(p.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    [[maybe_unused]] const int rc = ::fchmod(temp.fd(), old.st_mode & 07777);
  }
  if (const int err = writeAllAt(temp.fd(), bytes.data(), bytes.size(), 0))
    fail(faultCodeFromErrno(err), "write", name, err);
  while (::fsync(temp.fd()) != 0) {
    const int err = errno;
    if (err != EINTR) fail(faultCodeFromErrno(err), "write", name, err);
  }
  if (const int err = temp.close()) fail(faultCodeFromErrno(err), "write", name, err);
  if (::rename(temp.path().c_str(), p.c_str()) != 0) {
    const int err = errno;
    fail(faultCodeFromErrno(err), "write", name, err);
  }
  temp.keep();
  syncDirectory(parentOf(p));
}

}  // namespace

void FileSystem::writeText(std::string_view dosName, std::string_view bytes) {
  writeWhole(hostPath(dosName), dosName, bytes, faults_);
}

void writeHostFile(const fs::path& p, std::string_view bytes) { writeWhole(p, p.string(), bytes, nullptr); }

// The queries answer false where the host cannot tell, and are no
// operation a test makes fail.
bool FileSystem::exists(std::string_view dosName) const {
  try {
    return entryExists(hostPath(dosName));
  } catch (const DeviceFault&) {
    return false;
  }
}

bool FileSystem::isDirectory(std::string_view dosName) const {
  try {
    // A name that exists as spelt is what hostPath would find: one stat.
    struct stat st;
    if (::stat(resolve(dosName, false).c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    return directoryExists(hostPath(dosName));
  } catch (const DeviceFault&) {
    return false;
  }
}

std::optional<EntryIdentity> FileSystem::identity(std::string_view dosName) const {
  try {
    struct stat st;
    if (::stat(hostPath(dosName).c_str(), &st) != 0) return std::nullopt;
    return EntryIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  } catch (const DeviceFault&) {
    return std::nullopt;
  }
}

void FileSystem::checkWritable(std::string_view dosName) {
  checkFault(faults_, FaultOp::Write);
  const fs::path p = hostPath(dosName);
  if (::access(p.c_str(), W_OK) != 0) {
    const int err = errno;
    fail(nameFault(err, p), "write", dosName, err);
  }
}

void FileSystem::remove(std::string_view dosName) {
  checkFault(faults_, FaultOp::Remove);
  // Removing a gage takes every one of its files: the name as spelt is tried
  // first, and only when that fails is it looked up component by component.
  if (::unlink(resolve(dosName, false).c_str()) == 0) return;
  const fs::path p = hostPath(dosName);
  if (::unlink(p.c_str()) != 0) {
    const int err = errno;  // EISDIR for a directory: 75
    fail(nameFault(err, p), "delete", dosName, err);
  }
}

void FileSystem::rename(std::string_view fromDos, std::string_view toDos) {
  checkFault(faults_, FaultOp::Rename);
  const fs::path from = hostPath(fromDos);
  const fs::path to = hostPath(toDos);
  // Both directories made durable: a move into another directory that
  // left only the new entry on the disk would show the file twice.
  const auto synced = [&] {
    syncDirectory(parentOf(to));
    if (parentOf(from) != parentOf(to)) syncDirectory(parentOf(from));
  };
  // A name that exists already is never replaced.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    synced();
    return;
  }
  int err = errno;
  if (err == EINVAL) {
    // The file system cannot refuse to replace by itself.
    if (entryExists(to)) {
      err = EEXIST;
    } else if (::rename(from.c_str(), to.c_str()) == 0) {
      synced();
      return;
    } else {
      err = errno;
    }
  }
  int code = faultCodeFromErrno(err);
  if (err == ENOENT && !entryExists(from)) {
    code = nameFault(err, from);  // 53, or 76 when its directory is missing
  } else if (err == ENOENT || err == ENOTDIR) {
    code = directoryExists(parentOf(from)) && directoryExists(parentOf(to)) ? fault::kPathFileAccess
                                                                           : fault::kPathNotFound;
  }
  fail(code, "rename", std::string(fromDos) + " to " + std::string(toDos), err);
}

void FileSystem::makeDirectory(std::string_view dosName) {
  checkFault(faults_, FaultOp::MakeDirectory);
  const fs::path p = hostPath(dosName);
  if (::mkdir(p.c_str(), 0777) != 0) {
    const int err = errno;  // EEXIST: 75, the answer the directory probe looks for
    fail(nameFault(err, p), "make directory", dosName, err);
  }
  syncDirectory(parentOf(p));
}

void FileSystem::removeDirectory(std::string_view dosName) {
  checkFault(faults_, FaultOp::RemoveDirectory);
  const fs::path p = hostPath(dosName);
  if (::rmdir(p.c_str()) != 0) {
    const int err = errno;
    // A directory that is not there is a path not found; a file of that
    // name and a directory that is not empty are access errors (75).
    fail(err == ENOENT ? fault::kPathNotFound : nameFault(err, p), "remove directory", dosName, err);
  }
}

std::vector<std::string> FileSystem::list(std::string_view dosDir) {
  checkFault(faults_, FaultOp::List);
  const fs::path p = hostPath(dosDir);
  DIR* d = ::opendir(p.c_str());
  if (d == nullptr) {
    const int err = errno;
    fail(err == ENOENT || err == ENOTDIR ? fault::kPathNotFound : faultCodeFromErrno(err), "list", dosDir, err);
  }
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(d);
    if (e == nullptr) break;
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int err = errno;
  ::closedir(d);
  if (err != 0) fail(faultCodeFromErrno(err), "list", dosDir, err);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace console
