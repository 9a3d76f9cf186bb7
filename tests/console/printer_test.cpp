#include "console/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "fault_code.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>

#include "temp_directory.h"

namespace console {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}


// What a reader opened without waiting finds in the pipe; stops when the
// pipe is empty (EAGAIN) or its writer has closed it.
std::string drain(int fd) {
  std::string got;
  char buffer[256];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      got.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return got;
    }
  }
}

TEST(Printer, PrintoutsAreAppendedToAFileWithCrLfAndFormFeed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> setUp;
    const char* collector;  // the file that receives the printouts
    std::string before;
  };
  const Case cases[] = {
      {"no LPT1 yet", [](const fs::path&) {}, "LPT1", ""},
      {"LPT1 holds earlier printouts", [](const fs::path& d) { std::ofstream(d / "LPT1") << "OLD\r\n\f"; },
       "LPT1", "OLD\r\n\f"},
      {"LPT1 links to a file",
       [](const fs::path& d) {
         std::ofstream(d / "spool.txt") << "X";
         fs::create_symlink(d / "spool.txt", d / "LPT1");
       },
       "spool.txt", "X"},
  };
  for (const auto& c : cases) {
    testsupport::TempDirectory dir;
    c.setUp(dir.path());
    {
      Printer printer(dir.path() / "LPT1");
      printer.printLine("REPORT \xC9\xCD\xBB");  // code page 437 bytes pass unchanged
      printer.printLine("");
      printer.formFeed();
      printer.printLine("SECOND");
      printer.formFeed();
      printer.printText("LAST");  // the form feed on the same line
      printer.formFeed();
    }
    EXPECT_EQ(bytesOf(dir.path() / c.collector),
              c.before + "REPORT \xC9\xCD\xBB\r\n\r\n\fSECOND\r\n\fLAST\f")
        << c.what;
  }
}

// A pipe read by a spooler: with nobody reading, the printer is switched
// off (25) and the line can be sent again once a reader is there; a reader
// that goes away mid-printout is the same fault, not the end of the program.
TEST(Printer, PipeWithoutReaderIsAPrinterSwitchedOff) {
  ::alarm(20);  // an open that waits for a reader would hang: end the run instead
  for (const bool viaLink : {false, true}) {
    testsupport::TempDirectory dir;
    const fs::path fifo = dir.path() / (viaLink ? "spooler" : "LPT1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (viaLink) fs::create_symlink(fifo, dir.path() / "LPT1");
    struct sigaction before {};
    ::sigaction(SIGPIPE, nullptr, &before);

    Printer printer(dir.path() / "LPT1");
    EXPECT_EQ(testsupport::faultCodeOf([&] { printer.printLine("LINE 1"); }), fault::kDeviceFault) << viaLink;
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    printer.printLine("LINE 1");
    printer.printLine("LINE 2");
    EXPECT_EQ(drain(reader), "LINE 1\r\nLINE 2\r\n") << viaLink;

    ::close(reader);
    EXPECT_EQ(testsupport::faultCodeOf([&] { printer.printLine("LINE 3"); }), fault::kDeviceFault) << viaLink;
    reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    printer.printLine("LINE 3");
    printer.formFeed();
    EXPECT_EQ(drain(reader), "LINE 3\r\n\f") << viaLink;
    ::close(reader);

    struct sigaction after {};
    ::sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "SIGPIPE disposition restored";
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
  ::alarm(0);
}

// A page that ends on a line of its own: the form feed, the line end, and
// the device released, so a spooler sees the end of the printout.
TEST(Printer, FormFeedLineEndsThePrintout) {
  ::alarm(20);
  testsupport::TempDirectory dir;
  const fs::path fifo = dir.path() / "LPT1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Printer printer(fifo);
  printer.printLine("LAST");
  printer.formFeedLine();
  EXPECT_EQ(drain(reader), "LAST\r\n\f\r\n");
  char c;
  EXPECT_EQ(::read(reader, &c, 1), 0) << "the writer has closed";
  ::close(reader);
  ::alarm(0);
}

TEST(Printer, LinkToADeviceNotConnectedIsAFaultAndCreatesNothing) {
  testsupport::TempDirectory dir;
  fs::create_symlink(dir.path() / "lp0", dir.path() / "LPT1");
  Printer printer(dir.path() / "LPT1");
  EXPECT_EQ(testsupport::faultCodeOf([&] { printer.printLine("LINE"); }), fault::kDeviceFault);
  EXPECT_EQ(testsupport::faultCodeOf([&] { printer.formFeed(); }), fault::kDeviceFault);
  EXPECT_FALSE(fs::exists(dir.path() / "lp0"));
}

}  // namespace
}  // namespace console
