// Damaged files of every layout walked through MSR-AVR: the gage retrieve,
// the study list and retrieve, the data entry, the verification, the report
// and the data table, without a save; and MSR-CGK's files through its gage
// and study retrieve, readings grid and report, and MSR-ATT's through its
// ratings grid and every report page. The program ends as it
// should and no file is changed, whichever file is damaged and however.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "program_rig.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The sound files the damage is done to: two gages, gage 1 with study 1 of
// two operators, two parts and two trials.
std::map<std::string, std::string> longMethodFiles() {
  const std::string gage = "A" + padded("G-1", 15) + padded("MIC", 15) + padded("OD", 20) + std::string(24, ' ');
  const std::string study = padded(padded("1.0", 8) + padded("1.5", 8) + padded("MM", 10) + "2 2 2", 140);
  const std::string data = padded(" " + padded("1.20", 8) + padded("1.22", 8) + padded("1.21", 8), 140);
  return {{"DATA/GLN-LIB", gage + gage},
          {"DATA/GLN-1.IDX", padded("1  1", 70) + padded("1  0  0  12-22-2026P-1", 70)},
          {"DATA/GLN-1.1", study + data + data},
          {"CAL.CNF", "\"QUALITY LAB\"\r\nRESULTS\r\nC\r\n"}};
}

// Two Type 1 gages, gage 1 with study 1: reference 5.000, 4.9 to 5.1, K 20,
// 6 sd, 10 readings planned and 12 typed.
std::map<std::string, std::string> type1Files() {
  const std::string gage = "A" + padded("M-5", 15) + padded("MIC", 15) + padded("DIGITAL", 20) + std::string(24, ' ');
  const std::string study =
      padded(padded("4.9", 8) + padded("5.1", 8) + padded("MM", 10) + padded("5.000", 8) + "20  6   10", 140);
  std::string readings = " ";
  for (const char* r : {"5.002", "4.998", "5.001", "5.003", "4.999", "5.000", "5.002", "4.997", "5.001", "5.000"})
    readings += padded(r, 8);
  return {{"DATA/GCG-LIB", gage + gage},
          {"DATA/GCG-1.IDX", padded("1  1", 70) + padded("1  0  0  12-22-2026P-1", 70)},
          {"DATA/GCG-1.1", study + padded(readings, 140) + padded(" 5.004   4.999", 140)},
          {"CAL.CNF", "\"QUALITY LAB\"\r\nRESULTS\r\nC\r\n"}};
}

// Two attribute gages, gage 1 with study 1: 2 appraisers, 2 parts, 2
// trials, binary with the accept rating G and a known standard.
std::map<std::string, std::string> attributeFiles() {
  const std::string gage = "A" + padded("P-5", 15) + padded("PLUG", 15) + padded("GO/NO-GO", 20) + std::string(24, ' ');
  const std::string study = padded("2 2 2 BG  Y", 140);
  const std::string part1 = padded(" G  G  G           G  NG", 140), part2 = padded(" NG NG NG          NG G", 140);
  return {{"DATA/GAT-LIB", gage + gage},
          {"DATA/GAT-1.IDX", padded("1  1", 70) + padded("1  0  0  12-22-2026P-1", 70)},
          {"DATA/GAT-1.1", study + part1 + part2},
          {"CAL.CNF", "\"QUALITY LAB\"\r\nRESULTS\r\nC\r\n"}};
}

// Two nested gages, gage 1 with study 1: 1.0 to 1.5, 6 sd, 2 operators
// with 2 parts of their own and 2 readings a part; four records an operator.
std::map<std::string, std::string> nestedFiles() {
  const std::string gage = "A" + padded("B-7", 15) + padded("TESTER", 15) + padded("BURST", 20) + std::string(24, ' ');
  const std::string study = padded(padded("1.0", 8) + padded("1.5", 8) + padded("MM", 10) + padded("", 8) + "6   2 2 2", 140);
  std::string data;
  for (const char* op : {"01", "02"})
    for (const char* first : {"01", "04", "07", "10"})
      data += padded(std::string(op) + first +
                         (std::string(first) == "01" ? padded("1.20", 8) + padded("1.22", 8) + padded("", 24) +
                                                           padded("1.30", 8) + padded("1.31", 8)
                                                     : std::string()),
                     140);
  return {{"DATA/GNS-LIB", gage + gage},
          {"DATA/GNS-1.IDX", padded("1  1", 70) + padded("1  0  0  12-22-2026P-1", 70)},
          {"DATA/GNS-1.1", study + data},
          {"CAL.CNF", "\"QUALITY LAB\"\r\nRESULTS\r\nC\r\n"}};
}

std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(random() & 0xFF);
  return out;
}

struct Damage {
  const char* name;
  std::string (*apply)(const std::string& sound);
};

const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated to a third", [](const std::string& s) { return s.substr(0, s.size() / 3); }},
    {"one byte short", [](const std::string& s) { return s.substr(0, s.empty() ? 0 : s.size() - 1); }},
    {"random bytes", [](const std::string& s) { return randomBytes(s.size(), 7); }},
    {"all NUL", [](const std::string& s) { return std::string(s.size(), '\0'); }},
    {"short records", [](const std::string& s) { return s.substr(0, 30) + "\r\n" + s.substr(std::min<std::size_t>(30, s.size()), 30); }},
    {"CRLF inside records", [](const std::string& s) {
       std::string d = s;
       for (std::size_t at = 5; at + 1 < d.size(); at += 37) d.replace(at, 2, "\r\n");
       return d;
     }},
    {"a 2 MB tail", [](const std::string& s) { return s + randomBytes(2 << 20, 11); }},
    {"one endless line", [](const std::string&) { return std::string(300000, '7'); }},
    {"CR-less lines", [](const std::string& s) {
       std::string d = s;
       for (char& c : d)
         if (c == '\r') c = '\n';
       return d;
     }},
    {"digits where blanks were", [](const std::string& s) {
       std::string d = s;
       for (char& c : d)
         if (c == ' ') c = '9';
       return d;
     }},
    {"negative and huge counts", [](const std::string& s) {
       std::string d = s;
       for (std::size_t at = 0; at + 3 <= d.size(); at += 23) d.replace(at, 3, at % 2 ? "-99" : "999");
       return d;
     }},
};

// Each file of the sound set damaged in each way in turn, walked with the
// keys: the number of walks.
int walkDamagedFiles(const StudyProgramUnderTest& under, const std::map<std::string, std::string>& sound,
                     const std::string& walk) {
  int walks = 0;
  for (const auto& [damaged, bytes] : sound) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(damaged + ": " + damage.name);
      testsupport::TempDirectory dir;
      fs::create_directories(dir.path() / "DATA");
      auto files = sound;
      files[damaged] = damage.apply(bytes);
      for (const auto& [name, content] : files) std::ofstream(dir.path() / name, std::ios::binary) << content;
      // CAL.PTH stays whole: a damaged one may name any directory of the
      // host, which the program would then take for its data directory.
      std::ofstream(dir.path() / "CAL.PTH", std::ios::binary) << "\"DATA\"\r\n";
      const auto before = allFiles(dir.path());
      {
        ProgramRig rig(under, dir.path());
        const Ending ending = rig.run(walk);
        EXPECT_TRUE(ending == Ending::Left || ending == Ending::ScriptEnded) << rig.con.dump();
      }
      const auto after = allFiles(dir.path());
      for (const auto& [name, content] : before) {
        const auto it = after.find(name);
        EXPECT_TRUE(it != after.end() && it->second == content) << name << " changed";
      }
      ++walks;
    }
  }
  return walks;
}

TEST(DamagedFiles, AreReadWithoutACrashAndLeftAsTheyAre) {
  const int walks = walkDamagedFiles(
      programNamed("MSR-AVR"), longMethodFiles(),
      "{F4}1{Enter}Y{F7}{F4}1{Enter}{Esc}{F3}{PgDn}{PgDn}{Esc}{F8}{PgDn}{PgDn}{F7}D{PgDn}{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}Y");
  std::printf("damaged files: %d walks through MSR-AVR, no file changed\n", walks);
}

TEST(DamagedFiles, Type1StudyFilesAreReadWithoutACrashAndLeftAsTheyAre) {
  const int walks = walkDamagedFiles(programNamed("MSR-CGK"), type1Files(),
                                     "{F4}1{Enter}{F7}{F4}1{Enter}Y{Esc}{F3}{Enter}{Enter}{Esc}{F8}{Esc}{Esc}Y{Esc}{Esc}Y");
  std::printf("damaged files: %d walks through MSR-CGK, no file changed\n", walks);
}

TEST(DamagedFiles, AttributeStudyFilesAreReadWithoutACrashAndLeftAsTheyAre) {
  const int walks = walkDamagedFiles(
      programNamed("MSR-ATT"), attributeFiles(),
      "{F4}1{Enter}{F7}{F4}1{Enter}Y{Esc}{F3}{Enter}{Enter}{CtrlPgDn}{PgDn}{Esc}{F8}K{Esc}C{Esc}E{Esc}{Esc}{Esc}Y{Esc}{Esc}Y");
  std::printf("damaged files: %d walks through MSR-ATT, no file changed\n", walks);
}

TEST(DamagedFiles, NestedStudyFilesAreReadWithoutACrashAndLeftAsTheyAre) {
  const int walks = walkDamagedFiles(programNamed("MSR-NST"), nestedFiles(),
                                     "{F4}1{Enter}{F7}{F4}1{Enter}Y{Esc}{F3}{Enter}{Enter}{PgDn}{Esc}{F8}C{Esc}{Esc}{Esc}Y{Esc}{Esc}Y");
  std::printf("damaged files: %d walks through MSR-NST, no file changed\n", walks);
}

}  // namespace
}  // namespace reliability
