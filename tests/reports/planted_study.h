#pragma once
// A data directory with one gage and its study written with the programs'
// own record layouts, for the report tool's tests.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <functional>
#include <map>
#include <optional>

#include "longmethod/long_measurement_grid.h"
#include "longmethod/long_method_program.h"
#include "workbench/study_program_description.h"
#include "workbench/gage_record.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"

namespace reportstest {

// readings[operator][trial][part], as texts.
using Readings = std::vector<std::vector<std::vector<std::string>>>;

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Gage "G-1" at record 1 of the program's library with study 1: its header
// texts and data records (file records 2 onward) as given.
inline void plantStudy(const std::filesystem::path& dir, const workbench::StudyProgramDescription& program,
                       const std::map<workbench::StudyText, std::string>& texts,
                       const std::vector<std::string>& dataRecords, std::optional<char> dataSource = std::nullopt) {
  const std::string& prefix = program.filePrefix;
  writeFile(dir / program.libraryName,
            workbench::composeGageRecord({'A', "G-1", "MICROMETER", "0-25 MM", dataSource}));
  writeFile(dir / (prefix + "1.IDX"),
            workbench::composeIndexHeader({1, 1}) +
                workbench::composeIndexEntry({1, 0, 0, "12-01-2026", "PN-7", "DIAMETER"}));
  std::string file = workbench::composeStudyHeader(
      program.studyHeader,
      [&](workbench::StudyText t) {
        const auto it = texts.find(t);
        return it == texts.end() ? std::string() : it->second;
      },
      "");
  for (const std::string& record : dataRecords) file += record;
  writeFile(dir / (prefix + "1.1"), file);
}

struct PlantedHeader {
  std::string minimumSpec, maximumSpec, process;
};

// Gage "G-1" at record 1 of GLN-LIB with study 1 holding the readings.
inline longmethod::LongMeasurementGrid plantLongStudy(const std::filesystem::path& dir, const Readings& readings,
                                                      const PlantedHeader& header) {
  using workbench::StudyText;
  const int operators = static_cast<int>(readings.size()), trials = static_cast<int>(readings[0].size()),
            parts = static_cast<int>(readings[0][0].size());
  writeFile(dir / "GLN-LIB", workbench::composeGageRecord({'A', "G-1", "MICROMETER", "0-25 MM", std::nullopt}));
  writeFile(dir / "GLN-1.IDX",
            workbench::composeIndexHeader({1, 1}) +
                workbench::composeIndexEntry({1, 0, 0, "12-01-2026", "PN-7", "DIAMETER"}));
  const auto texts = [&](StudyText t) -> std::string {
    switch (t) {
      case StudyText::MinimumSpec: return header.minimumSpec;
      case StudyText::MaximumSpec: return header.maximumSpec;
      case StudyText::Process: return header.process;
      case StudyText::Unit: return "MM";
      case StudyText::Operators: return std::to_string(operators);
      case StudyText::Parts: return std::to_string(parts);
      case StudyText::Trials: return std::to_string(trials);
      case StudyText::PerformedBy: return "QA LAB";
      default: return "";
    }
  };
  std::string file = workbench::composeStudyHeader(longmethod::longMethodProgram().studyHeader, texts, "");
  longmethod::LongMeasurementGrid grid;
  for (int o = 0; o < operators; ++o)
    for (int t = 0; t < trials; ++t)
      for (int p = 0; p < parts; ++p) grid.cell(p + 1, o + 1, t + 1) = readings[o][t][p];
  for (int p = 1; p <= parts; ++p) {
    std::string record(workbench::kStudyRecordLength, ' ');
    grid.composeRecord(p, operators, record);
    file += record;
  }
  writeFile(dir / "GLN-1.1", file);
  return grid;
}

}  // namespace reportstest
