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

#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_records.h"
#include "type1/type1_program.h"
#include "type1/type1_records.h"
#include "linearity/linearity_grid.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_measurement_grid.h"
#include "longmethod/long_method_program.h"
#include "nested/nested_program.h"
#include "nested/nested_records.h"
#include "shortmethod/short_data_record.h"
#include "shortmethod/short_method_program.h"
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

// The range method example of the Measurement Systems Analysis Reference
// Manual, Fourth Edition: two appraisers, five parts (readings[operator][part]).
inline const std::vector<std::vector<std::string>> kRangeMethodExample = {{"0.85", "0.75", "1.00", "0.45", "0.50"},
                                                                         {"0.80", "0.70", "0.95", "0.55", "0.60"}};

// Ten raw readings of one part, average 6.0.
inline const std::vector<std::string> kRawReadings = {"6.0", "6.1", "5.9", "6.0", "6.2",
                                                      "5.8", "6.0", "6.1", "5.9", "6.0"};

// The gage linearity study of the same manual: five parts with reference
// values 2 to 10 (row 0), twelve trials each.
inline const std::vector<std::vector<std::string>> kPublishedLinearityStudy = {
    {"2.00", "2.70", "2.50", "2.40", "2.50", "2.70", "2.30", "2.50", "2.50", "2.40", "2.40", "2.60", "2.40"},
    {"4.00", "5.10", "3.90", "4.20", "5.00", "3.80", "3.90", "3.90", "3.90", "3.90", "4.00", "4.10", "3.80"},
    {"6.00", "5.80", "5.70", "5.90", "5.90", "6.00", "6.10", "6.00", "6.10", "6.40", "6.30", "6.00", "6.10"},
    {"8.00", "7.60", "7.70", "7.80", "7.70", "7.80", "7.80", "7.80", "7.70", "7.80", "7.50", "7.60", "7.70"},
    {"10.00", "9.10", "9.30", "9.50", "9.30", "9.40", "9.50", "9.50", "9.50", "9.60", "9.20", "9.30", "9.40"}};

// A short method study: readings[operator][part].
inline void plantShortStudy(const std::filesystem::path& dir, const std::vector<std::vector<std::string>>& readings,
                            const std::map<workbench::StudyText, std::string>& texts) {
  const int operators = static_cast<int>(readings.size()), parts = static_cast<int>(readings[0].size());
  shortmethod::ShortMeasurementGrid grid;
  std::vector<std::string> records;
  for (int p = 1; p <= parts; ++p) {
    for (int o = 1; o <= operators; ++o) grid.cell(p, o) = readings[o - 1][p - 1];
    std::string record(shortmethod::kDataRecordLength, ' ');
    shortmethod::composeShortDataRecord(grid, p, operators, record);
    records.push_back(record);
  }
  auto all = texts;
  all.emplace(workbench::StudyText::Operators, std::to_string(operators));
  all.emplace(workbench::StudyText::Parts, std::to_string(parts));
  plantStudy(dir, shortmethod::shortMethodProgram(), all, records);
}

// An accuracy study of raw readings against a master.
inline void plantRawAccuracyStudy(const std::filesystem::path& dir, const std::vector<std::string>& readings,
                                  const std::string& master, const std::map<workbench::StudyText, std::string>& texts) {
  accuracy::AccuracyStudy study;
  const int n = static_cast<int>(readings.size());
  for (int i = 1; i <= n; ++i) study.text(i) = readings[static_cast<std::size_t>(i - 1)];
  study.text(accuracy::kMasterText) = master;
  const auto raw = accuracy::DataSource::RawData;
  auto all = texts;
  all.emplace(workbench::StudyText::RepeatedMeasurements, std::to_string(n));
  plantStudy(dir, accuracy::accuracyProgram(), all,
             {accuracy::composeSummaryRecord(study, raw), accuracy::composeEntryRecord(study, raw, n)},
             static_cast<char>(raw));
}

// An accuracy study of a long method study's operator averages against the
// masters: two operators, averages 10.02 and 9.97, two masters of 10.00.
inline void plantLongMethodDataAccuracyStudy(const std::filesystem::path& dir,
                                             const std::map<workbench::StudyText, std::string>& texts) {
  accuracy::AccuracyStudy study;
  study.operators = 2;
  study.operatorAverage(1) = 10.02f;
  study.operatorAverage(2) = 9.97f;
  study.text(1) = "10.00";
  study.text(2) = "10.00";
  const auto source = accuracy::DataSource::LongMethodData;
  auto all = texts;
  all.emplace(workbench::StudyText::RepeatedMeasurements, "2");
  plantStudy(dir, accuracy::accuracyProgram(), all,
             {accuracy::composeSummaryRecord(study, source), accuracy::composeEntryRecord(study, source, 2)},
             static_cast<char>(source));
}

// A linearity study: parts[part][row], row 0 the master.
inline void plantLinearityStudy(const std::filesystem::path& dir, const std::vector<std::vector<std::string>>& parts,
                                const std::map<workbench::StudyText, std::string>& texts) {
  const int partCount = static_cast<int>(parts.size()), trials = static_cast<int>(parts[0].size()) - 1;
  linearity::LinearityGrid grid;
  std::vector<std::string> records;
  for (int row = 0; row <= trials; ++row) {
    for (int p = 1; p <= partCount; ++p) grid.cell(row, p) = parts[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(row)];
    std::string record(linearity::kDataRecordLength, '\0');
    linearity::composeLinearityRecord(grid, row, partCount, record);
    records.push_back(record);
  }
  auto all = texts;
  all.emplace(workbench::StudyText::Parts, std::to_string(partCount));
  all.emplace(workbench::StudyText::Trials, std::to_string(trials));
  plantStudy(dir, linearity::linearityProgram(), all, records);
}

// A Type 1 study of MSR-CGK: the readings of the master part against its
// reference value, K 20 % and 6 sd.
// The planned number of readings is the number given, unless one is named.
inline void plantType1Study(const std::filesystem::path& dir, const std::vector<std::string>& readings,
                            const std::string& reference, const std::string& minimum, const std::string& maximum,
                            const std::string& planned = {}) {
  capability::Type1Readings r;
  for (std::size_t i = 0; i < readings.size(); ++i) r.text(static_cast<int>(i) + 1) = readings[i];
  std::vector<std::string> records;
  for (int k = 1; k <= capability::kReadingRecords; ++k) records.push_back(capability::composeReadingsRecord(r, k));
  plantStudy(dir, capability::type1Program(),
             {{capability::kReferenceValue, reference},
              {workbench::StudyText::MinimumSpec, minimum},
              {workbench::StudyText::MaximumSpec, maximum},
              {capability::kTolerancePercent, "20"},
              {capability::kStudyVariation, "6"},
              {capability::kPlannedReadings, planned.empty() ? std::to_string(readings.size()) : planned}},
             records);
}

// A nested study: rows[o][p] the readings of operator o + 1's part p + 1,
// with the study texts beside its counts.
inline void plantNestedStudy(const std::filesystem::path& dir,
                             const std::vector<std::vector<std::vector<std::string>>>& rows,
                             std::map<workbench::StudyText, std::string> texts) {
  nested::NestedReadings r;
  for (std::size_t o = 0; o < rows.size(); ++o)
    for (std::size_t p = 0; p < rows[o].size(); ++p)
      for (std::size_t k = 0; k < rows[o][p].size(); ++k)
        r.text(static_cast<int>(o + 1), static_cast<int>(p + 1), static_cast<int>(k + 1)) = rows[o][p][k];
  std::vector<std::string> records;
  const int operators = static_cast<int>(rows.size());
  for (int k = 1; k <= nested::dataRecordCount(operators); ++k) records.push_back(nested::composeReadingsRecord(r, k));
  texts[nested::kOperatorsText] = std::to_string(operators);
  texts[nested::kPartsText] = std::to_string(rows[0].size());
  texts[nested::kReadingsText] = std::to_string(rows[0][0].size());
  plantStudy(dir, nested::nestedProgram(), texts, records);
}

// A binary attribute study of gage G-1 as msr-report's import types it in:
// three parts, appraisers A and B, two trials, the standard known.
inline const char* const kAttributeRatings =
    "part,appraiser,trial,rating,standard\n1,A,1,G,G\n1,A,2,G,G\n1,B,1,G,G\n1,B,2,NG,G\n2,A,1,NG,NG\n"
    "2,A,2,NG,NG\n2,B,1,NG,NG\n2,B,2,NG,NG\n3,A,1,G,G\n3,A,2,G,G\n3,B,1,G,G\n3,B,2,G,G\n";
inline const std::vector<std::string> kAttributeTemplate = {
    "--new-gage", "MICROMETER", "0-25 MM", "--date", "12-01-2026", "--part-number", "pn-7", "--characteristic",
    "DIAMETER", "--accept", "G"};

}  // namespace reportstest
