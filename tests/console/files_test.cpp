#include "console/files.h"

#include <gtest/gtest.h>

#include "fault_code.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "temp_directory.h"

namespace console {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void put(const fs::path& relative, const std::string& bytes) {
    std::ofstream(dir.path() / relative, std::ios::binary) << bytes;
  }
  std::string bytesOf(const fs::path& relative) {
    std::ifstream in(dir.path() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The programs' directory as an operator would type it after the field
  // editor has upper-cased it: "\TMP\MSR-TEST-..." with backslashes.
  std::string typedDir() const {
    std::string s = dir.path().string();
    std::replace(s.begin(), s.end(), '/', '\\');
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
  }

  testsupport::TempDirectory dir;
  FileSystem files{dir.path()};
};

TEST_F(FilesTest, DosNamesMapToHostPaths) {
  const fs::path t = dir.path();
  fs::create_directories(t / "data");
  put("data/gln-lib", "");
  fs::create_directories(t / "Exact");
  fs::create_directories(t / "EXACT");
  struct Case {
    std::string dosName;
    fs::path host;
  };
  const Case cases[] = {
      {"GLN-12.IDX", t / "GLN-12.IDX"},                      // relative, new name as given
      {"DATA\\GLN-LIB", t / "data" / "gln-lib"},             // found whatever its case
      {"data/NEW-FILE", t / "data" / "NEW-FILE"},            // "/" separates too
      {"DATA\\SUB\\NEW", t / "data" / "SUB" / "NEW"},        // below a missing component: as given
      {"Exact", t / "Exact"},                                // an exact match wins
      {"EXACT", t / "EXACT"},
      {"C:" + typedDir() + "\\DATA\\GLN-LIB", t / "data" / "gln-lib"},  // drive letter: the root
      {typedDir() + "/DATA\\", t / "data"},                  // leading separator: the root too
      {"C:GLN-LIB", "/GLN-LIB"},
      {"c:\\", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(files.hostPath(c.dosName), c.host) << c.dosName;

  // A file system given a root of its own starts drive letters and a
  // leading separator there.
  const console::FileSystem rooted(t, t / "data");
  EXPECT_EQ(rooted.hostPath("\\GLN-LIB"), t / "data" / "gln-lib");
  EXPECT_EQ(rooted.hostPath("C:\\NEW"), t / "data" / "NEW");
  EXPECT_EQ(rooted.hostPath("GLN-LIB"), t / "GLN-LIB");

  // New directories and files are made with the names as given, inside the
  // existing directory found case-insensitively.
  files.makeDirectory("DATA\\NewDir");
  files.close(files.open("DATA\\NEWDIR\\Rec", 5));
  EXPECT_TRUE(fs::is_regular_file(t / "data" / "NewDir" / "Rec"));
  EXPECT_EQ(files.list("Data"), (std::vector<std::string>{"NewDir", "gln-lib"}));
}

TEST_F(FilesTest, RecordsAreReadAndWrittenInPlaceByteExact) {
  const int h = files.open("GLN-LIB", 5);
  files.writeRecord(h, 3, "AB");  // past the end: records 1 and 2 become blanks
  EXPECT_EQ(bytesOf("GLN-LIB"), std::string(10, ' ') + "AB   ");
  const std::string binary("\xC9\0\xFFxyz", 6);
  files.writeRecord(h, 1, binary);  // cut to the record length
  files.writeRecord(h, 3, "CDEFG");
  EXPECT_EQ(bytesOf("GLN-LIB"), std::string("\xC9\0\xFFxy", 5) + "     CDEFG");
  EXPECT_EQ(files.readRecord(h, 1), binary.substr(0, 5));
  EXPECT_EQ(files.readRecord(h, 3), "CDEFG");
  EXPECT_EQ(files.readRecord(h, 9), "     ");  // past the end: blanks, and the file stays
  EXPECT_EQ(files.length(h), 15u);
  EXPECT_EQ(files.recordCount(h), 3);
  files.closeAll();

  // A file whose length is no multiple of the record length: the last
  // record reads as far as it goes, and a gap after it is filled to the
  // record written.
  put("ODD", "ABCDEFG");
  const int odd = files.open("odd", 5);
  EXPECT_EQ(files.readRecord(odd, 2), "FG   ");
  files.writeRecord(odd, 3, "HIJKL");
  EXPECT_EQ(bytesOf("ODD"), "ABCDEFG   HIJKL");
  files.close(odd);
  EXPECT_EQ(testsupport::faultCodeOf([&] { files.readRecord(odd, 1); }), fault::kBadFileName);  // closed
}

TEST_F(FilesTest, RecordCountRoundsToNearestWithHalvesToEven) {
  struct Case {
    std::size_t length, recordLength;
    long count;
  };
  const Case cases[] = {
      {0, 75, 0},   {37, 75, 0},   {38, 75, 1},   {112, 75, 1}, {113, 75, 2},
      {149, 75, 2}, {150, 75, 2},  {50, 100, 0},  {150, 100, 2}, {250, 100, 2}, {350, 100, 4},
  };
  for (const auto& c : cases) {
    put("F", std::string(c.length, 'x'));
    const int h = files.open("F", c.recordLength);
    EXPECT_EQ(files.length(h), c.length);
    EXPECT_EQ(files.recordCount(h), c.count) << c.length << " / " << c.recordLength;
    files.close(h);
  }
}

TEST_F(FilesTest, FailuresCarryTheirErrorCodes) {
  fs::create_directories(dir.path() / "SUB");
  put("SUB/F", "in sub");
  put("FILE", "content");
  const int h = files.open("GLN-LIB", 10);
  struct Case {
    const char* what;
    std::function<void()> action;
    int code;
  };
  const Case cases[] = {
      {"read a missing file", [&] { files.readText("NOFILE"); }, 53},
      {"read in a missing directory", [&] { files.readText("NODIR\\FILE"); }, 76},
      {"open in a missing directory", [&] { files.open("NODIR\\GLN-LIB", 75); }, 76},
      {"open below a file", [&] { files.open("FILE\\X", 75); }, 76},
      {"open a directory", [&] { files.open("SUB", 75); }, 75},
      {"read a directory as text", [&] { files.readText("SUB"); }, 75},
      {"write text in a missing directory", [&] { files.writeText("NODIR\\CAL.PTH", "x"); }, 76},
      {"delete a missing file", [&] { files.remove("NOFILE"); }, 53},
      {"delete a directory", [&] { files.remove("SUB"); }, 75},
      {"rename a missing file", [&] { files.rename("NOFILE", "OTHER"); }, 53},
      {"rename into a missing directory", [&] { files.rename("FILE", "NODIR\\FILE"); }, 76},
      {"rename onto an existing file", [&] { files.rename("FILE", "SUB\\F"); }, 75},
      {"make an existing directory", [&] { files.makeDirectory("sub"); }, 75},
      {"make a directory over a file", [&] { files.makeDirectory("FILE"); }, 75},
      {"make a directory in a missing one", [&] { files.makeDirectory("NODIR\\X"); }, 76},
      {"remove a directory not empty", [&] { files.removeDirectory("SUB"); }, 75},
      {"remove a missing directory", [&] { files.removeDirectory("NODIR"); }, 76},
      {"remove a file as a directory", [&] { files.removeDirectory("FILE"); }, 75},
      {"list a missing directory", [&] { files.list("NODIR"); }, 76},
      {"list a file", [&] { files.list("FILE"); }, 76},
      {"write check of a missing file", [&] { files.checkWritable("NOFILE"); }, 53},
      {"write check in a missing directory", [&] { files.checkWritable("NODIR\\FILE"); }, 76},
      {"empty name", [&] { files.open("", 75); }, 64},
      {"name with a zero byte", [&] { files.readText(std::string("A\0B", 3)); }, 64},
      {"record 0", [&] { files.writeRecord(h, 0, "x"); }, 63},
      {"a file number never opened", [&] { files.readRecord(999, 1); }, 64},
  };
  for (const auto& c : cases) EXPECT_EQ(testsupport::faultCodeOf(c.action), c.code) << c.what;
  // The failures changed nothing.
  EXPECT_EQ(bytesOf("FILE"), "content");
  EXPECT_EQ(bytesOf("SUB/F"), "in sub");
  EXPECT_EQ(files.list("."), (std::vector<std::string>{"FILE", "GLN-LIB", "SUB"}));
}

TEST_F(FilesTest, TextFilesAreReplacedWhole) {
  put("cal.pth", "\"C:\\OLD\\DATA\\\"\r\n");
  // The upper-case name replaces the existing file, not a second one beside it.
  files.writeText("CAL.PTH", "\"C:\\\"\r\n");
  EXPECT_EQ(files.readText("CAL.PTH"), "\"C:\\\"\r\n");
  files.writeText("NEW.TXT", std::string("a\0\xFE", 3));
  EXPECT_EQ(bytesOf("NEW.TXT"), std::string("a\0\xFE", 3));
  EXPECT_EQ(files.list("."), (std::vector<std::string>{"NEW.TXT", "cal.pth"}));  // no temporary left
}

TEST_F(FilesTest, DirectoriesAndMovesIntoThem) {
  put("G-3", "gage three");
  files.makeDirectory("NEWDIR");
  EXPECT_TRUE(files.isDirectory("newdir"));
  EXPECT_FALSE(files.isDirectory("G-3"));
  files.rename("G-3", "NewDir\\G-5");
  EXPECT_FALSE(files.exists("G-3"));
  EXPECT_EQ(bytesOf("NEWDIR/G-5"), "gage three");
  EXPECT_EQ(files.list("NEWDIR"), (std::vector<std::string>{"G-5"}));
  files.remove("NEWDIR\\G-5");
  files.removeDirectory("NEWDIR");
  EXPECT_FALSE(files.exists("NEWDIR"));
  EXPECT_FALSE(files.exists(""));
}

TEST_F(FilesTest, OneDirectoryWrittenInDifferentWaysHasOneIdentity) {
  fs::create_directories(dir.path() / "DATA");
  fs::create_directories(dir.path() / "DATA2");
  fs::create_directory_symlink(dir.path() / "DATA", dir.path() / "LINK");
  const auto data = files.identity("DATA");
  ASSERT_TRUE(data.has_value());
  const std::string names[] = {"DATA\\", "data", typedDir() + "\\DATA\\", ".\\DATA", "LINK\\", "DATA2\\..\\DATA"};
  for (const auto& name : names)
    EXPECT_EQ(files.identity(name), data) << name;
  EXPECT_NE(files.identity("DATA2"), data);
  EXPECT_FALSE(files.identity("NODIR").has_value());
  // Another file system: the same device number for both only when they are one.
  EXPECT_NE(files.identity("C:\\PROC")->device, data->device);
}

TEST_F(FilesTest, RemovesAndProbesNamesSpeltAsStoredOrInAnotherCase) {
  put("GLN-1.1", "one");
  put("GLN-1.2", "two");
  put("gln-1.3", "three");
  files.makeDirectory("SUB");
  EXPECT_TRUE(files.isDirectory("SUB"));
  EXPECT_TRUE(files.isDirectory("sub"));
  EXPECT_FALSE(files.isDirectory("GLN-1.1"));
  EXPECT_FALSE(files.isDirectory("NOSUCH"));
  files.remove("GLN-1.1");  // as stored
  files.remove("gln-1.2");  // in another case
  files.remove("GLN-1.3");
  EXPECT_EQ(files.list("."), (std::vector<std::string>{"SUB"}));
}

}  // namespace
}  // namespace console
