#pragma once
// What an accuracy study holds in memory besides the study texts: its data
// source, the AccuracyTexts typed on the entry screen, and for a study based
// on long method data the number of operators and their averages.

#include <array>
#include <optional>
#include <string>

namespace accuracy {

// The accuracy data source of a gage, offset 51 of its GAC-LIB record.
enum class DataSource : char {
  RawData = 'R',         // 1-10 readings of one part and its master
  LongMethodData = 'L',  // the operators' averages of a long method study
};

// The data source a gage mark names: the long method's data for "L", raw
// data for any other mark and for none.
inline DataSource dataSourceOfMark(std::optional<char> mark) {
  return mark == static_cast<char>(DataSource::LongMethodData) ? DataSource::LongMethodData : DataSource::RawData;
}

inline constexpr int kMaxMeasurements = 10;
inline constexpr int kMasterText = 11;  // raw data: the master measurement
inline constexpr int kMaxOperators = 3;
inline constexpr std::size_t kAccuracyTextWidth = 8;

struct AccuracyStudy {
  // Index 1 to 11 (0 unused). Raw data: measurements 1 to n and the master
  // in 11; long method data: the master measurement of part i in i.
  std::array<std::string, kMasterText + 1> texts{};
  // Long method data only: 2 or 3, and the averages of operators 1 to 3
  // (index 0 unused).
  int operators = 0;
  std::array<float, kMaxOperators + 1> operatorAverages{};

  std::string& text(int i) { return texts.at(static_cast<std::size_t>(i)); }
  const std::string& text(int i) const { return texts.at(static_cast<std::size_t>(i)); }
  float& operatorAverage(int k) { return operatorAverages.at(static_cast<std::size_t>(k)); }
  float operatorAverage(int k) const { return operatorAverages.at(static_cast<std::size_t>(k)); }
  // Empties AccuracyTexts 1 to 11.
  void clearTexts() {
    for (auto& t : texts) t.clear();
  }
};

}  // namespace accuracy
