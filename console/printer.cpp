#include "console/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace console {

namespace {

// The code of a failure of a printer device or a spooler's pipe:
//   ENXIO (a pipe nobody reads), ENODEV, ENOENT (a link to a device that is
//   not connected), EPIPE (the reader went away), EIO (the printer reports
//   an error, e.g. off line)                                  25 device fault
//   ENOSPC (the printer driver's answer for no paper)          27 out of paper
//   EAGAIN, ETIMEDOUT                                          24 device timeout
//   EBUSY                                                      68 device unavailable
//   anything else as for files
int deviceFaultCode(int err) {
  switch (err) {
    case ENXIO:
    case ENODEV:
    case ENOENT:
    case EPIPE:
    case EIO:
      return fault::kDeviceFault;
    case ENOSPC:
      return fault::kOutOfPaper;
    case EAGAIN:
    case ETIMEDOUT:
      return fault::kDeviceTimeout;
    case EBUSY:
      return fault::kDeviceUnavailable;
    default:
      return faultCodeFromErrno(err);
  }
}

// The code of a failure of LPT1 as a file collecting the printouts.
int fileFaultCode(int err) {
  if (err == ENOENT || err == ENOTDIR) return fault::kPathNotFound;  // the programs' directory is gone
  return faultCodeFromErrno(err);
}

[[noreturn]] void fail(int code, const std::filesystem::path& device, int err) {
  throw DeviceFault(code, "printer " + device.string() + ": " + std::generic_category().message(err));
}

// SIGPIPE ignored while writing to a pipe or device, so a reader that went
// away shows as EPIPE (a printer fault the operator can retry) instead of
// ending the program. The previous disposition comes back afterwards, and
// so is what a started program inherits.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~SigpipeIgnored() { ::sigaction(SIGPIPE, &previous_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

// Sends bytes with as few write calls as the device takes (one for a line).
// On a failure the device is closed, so the next attempt opens it afresh;
// a file is cut back to where it stood, so the line that is sent again is
// not half there twice.
void send(int& fd, const std::filesystem::path& device, std::string_view bytes) {
  struct stat st;
  const bool isFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::optional<SigpipeIgnored> sigpipe;
  if (!isFile) sigpipe.emplace();
  std::size_t done = 0;
  int err = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (n == 0) {
      err = EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (err == 0) return;
  if (isFile && done > 0) {
    [[maybe_unused]] const int rc = ::ftruncate(fd, st.st_size);
  }
  ::close(std::exchange(fd, -1));
  fail(isFile ? fileFaultCode(err) : deviceFaultCode(err), device, err);
}

}  // namespace

Printer::Printer(std::filesystem::path device, FaultPlan* faults)
    : device_(std::move(device)), faults_(faults) {}

Printer::~Printer() {
  if (fd_ >= 0) ::close(fd_);
}

void Printer::ensureOpen() {
  if (fd_ >= 0) return;
  struct stat st;
  if (::lstat(device_.c_str(), &st) != 0 || S_ISREG(st.st_mode)) {
    // LPT1 is (or becomes) a file: the printouts are appended to it.
    const int fd = ::open(device_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int err = errno;
      fail(fileFaultCode(err), device_, err);
    }
    fd_ = fd;
    return;
  }
  // A printer device or a spooler's pipe, directly or behind a symlink. It
  // is never created (a link to a device that is not connected must not
  // become a file), and it is opened without waiting: a pipe nobody reads
  // refuses with ENXIO, a printer that is switched off.
  const int fd = ::open(device_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    fail(deviceFaultCode(err), device_, err);
  }
  // Written with waiting from here on; a link to a plain file appends.
  const bool isFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, (flags & ~O_NONBLOCK) | (isFile ? O_APPEND : 0)) < 0) {
    const int err = errno;
    ::close(fd);
    fail(deviceFaultCode(err), device_, err);
  }
  fd_ = fd;
}

void Printer::printText(std::string_view text) {
  checkFault(faults_, FaultOp::Print);
  ensureOpen();
  send(fd_, device_, text);
}

void Printer::printLine(std::string_view line) {
  checkFault(faults_, FaultOp::Print);
  ensureOpen();
  std::string bytes(line);
  bytes += "\r\n";
  send(fd_, device_, bytes);
}

void Printer::formFeed() { endPrintout("\f"); }

void Printer::formFeedLine() { endPrintout("\f\r\n"); }

void Printer::endPrintout(std::string_view bytes) {
  checkFault(faults_, FaultOp::Print);
  ensureOpen();
  send(fd_, device_, bytes);
  // The printout is complete: the next one opens the device again (and a
  // file collecting printouts appends to what is there by then).
  ::close(std::exchange(fd_, -1));
}

}  // namespace console
