#pragma once
// A study program's session on the virtual platform for the gage and study
// tests: data directory DATA in a fresh programs' directory, the key script,
// and helpers that build records byte by byte from their layouts.

#include <filesystem>
#include <string>

#include "console/virtual_console.h"
#include "study_session_rig.h"
#include "virtual_platform.h"
#include "workbench/study_session.h"

namespace gagetest {

// text left-aligned in width blanks (cut when longer).
inline std::string pad(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

// A GageRecord in use, 75 bytes.
inline std::string gageRecord(const std::string& number, const std::string& name = "",
                              const std::string& type = "", char source = ' ') {
  return "A" + pad(number, 15) + pad(name, 15) + pad(type, 20) + source + std::string(23, ' ');
}
inline std::string deletedGage() { return "D" + std::string(74, ' '); }

inline std::string indexHeader(const std::string& studies, const std::string& last) {
  return pad(studies, 3) + pad(last, 3) + std::string(64, ' ');
}
inline std::string indexEntry(const std::string& s, const std::string& prev, const std::string& next,
                              const std::string& date = "", const std::string& part = "",
                              const std::string& characteristic = "") {
  return pad(s, 3) + pad(prev, 3) + pad(next, 3) + pad(date, 10) + pad(part, 20) +
         pad(characteristic, 15) + std::string(16, ' ');
}

template <class Method>
struct SessionRig : testsupport::StudySessionRig<Method> {
  using Base = testsupport::StudySessionRig<Method>;
  using Base::p;
  using Base::session;
  explicit SessionRig(const workbench::StudyProgramDescription& program) : Base(program) {
    std::filesystem::create_directory(p.dir.path() / "DATA");
    session.config.dataPath = "DATA";
    session.colours = workbench::screenColoursFor("");
    session.workspace.studyDate = p.con.today();
  }
  // A directory of `studies` studies 1..n of gage record `gage` chained in
  // order (dated 01-0s-2025, part "PART s", characteristic "CHAR"), each
  // study file holding only the header.
  void directoryOf(int gage, int studies, const std::string& header) {
    const std::string files = session.program.filePrefix + std::to_string(gage);
    std::string index = indexHeader(std::to_string(studies), std::to_string(studies));
    for (int s = 1; s <= studies; ++s) {
      index += indexEntry(std::to_string(s), std::to_string(s - 1), s == studies ? "0" : std::to_string(s + 1),
                          "01-0" + std::to_string(s % 10) + "-2025", "PART " + std::to_string(s), "CHAR");
      write(files + "." + std::to_string(s), header);
    }
    write(files + ".IDX", index);
  }
  void write(const std::string& name, const std::string& bytes) { this->writeData(name, bytes); }
  std::string read(const std::string& name) { return this->readData(name); }
  bool exists(const std::string& name) { return this->dataExists(name); }
};

}  // namespace gagetest
