#include "accuracy/accuracy_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace accuracy {
namespace {

// A printed line with texts at 1-based columns; trailing blanks cut.
std::string at(std::initializer_list<std::pair<std::size_t, std::string>> texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
  }
  return line;
}

AccuracyReportTexts headerTexts() {
  AccuracyReportTexts t;
  t.reportHeading = "ACME GAGE LAB";  // 13 characters: 40 - 6.5 rounds to 34 (half to even)
  t.date = "12-24-2026";
  t.gageNumber = "G-7";
  t.gageName = "CALIPER";
  t.gageType = "DIAL";
  t.partNumber = "P-1";
  t.characteristic = "BORE";
  t.minimumSpec = "9.9";
  t.maximumSpec = "10.1";
  t.process = "0.3";
  t.performedBy = "JONES";
  t.comment = "FIRST RUN";
  return t;
}

TEST(AccuracyPrintout, RawDataReport) {
  AccuracyStudy s;
  s.text(1) = "10.02";
  s.text(2) = "10.04";
  s.text(3) = "10.03";
  s.text(kMasterText) = "10.00";
  const AccuracyReportTexts t = headerTexts();
  const std::vector<std::string> lines =
      accuracyPrintout(t, computeAccuracy(s, DataSource::RawData, 3, {t.minimumSpec, t.maximumSpec, t.process}), s);
  const std::vector<std::string> expected = {
      at({{34, "ACME GAGE LAB"}}),
      at({{60, "DATE: 12-24-2026"}}),
      "",
      at({{23, "VARIABLE MEASUREMENT SYSTEM STUDY"}}),
      at({{23, std::string(33, '-')}}),
      "",
      at({{23, "Accuracy Report - Based on Raw Data"}}),
      "",
      "",
      at({{1, "Gage Number:"}, {18, "G-7"}, {41, "Minimum Spec:"}, {64, "9.9"}}),
      at({{1, "Gage Name:"}, {18, "CALIPER"}, {41, "Maximum Spec:"}, {64, "10.1"}}),
      at({{1, "Gage Type:"}, {18, "DIAL"}, {41, "Process (6 Std. Dev.):"}, {64, "0.3"}}),
      at({{1, "Part No./Name:"}, {18, "P-1"}, {41, "Characteristic:"}, {64, "BORE"}}),
      at({{1, "Performed By: "}, {18, "JONES"}}),
      "",
      "Comment: FIRST RUN",
      "",
      "",
      at({{1, "Master Measurement: 10.00"}, {41, "Raw Measurements Average: 10.03"}}),
      "",
      at({{13, "Accuracy"}, {33, "% Tolerance"}, {55, "% Variation"}}),
      at({{13, " 0.03"}, {33, " 15.0"}, {55, " 10.0"}}),
      "",
      "",
      "Raw Data Measurements:",
      "",
      at({{1, " 1) 10.02"}, {13, " 2) 10.04"}, {26, " 3) 10.03"}}),
  };
  EXPECT_EQ(lines, expected);
}

TEST(AccuracyPrintout, LongMethodReportWithTwoOperatorsAndSevenParts) {
  AccuracyStudy s;
  for (int i = 1; i <= 7; ++i) s.text(i) = std::to_string(i) + ".0";
  s.operators = 2;
  s.operatorAverage(1) = 4.1f;
  s.operatorAverage(2) = 3.8f;
  AccuracyReportTexts t = headerTexts();
  t.minimumSpec.clear();  // no tolerance: "N/A" for every % tolerance
  const std::vector<std::string> lines =
      accuracyPrintout(t, computeAccuracy(s, DataSource::LongMethodData, 7, {"", "10.1", "2"}), s);
  EXPECT_EQ(lines[6], at({{23, "Accuracy Report - Based on Long Method Data"}}));
  const std::vector<std::string> tail(lines.begin() + 18, lines.end());
  const std::vector<std::string> expected = {
      "Master Avg: 4.0",
      "",
      at({{1, "Operator"}, {15, "Average"}, {30, "Accuracy"}, {48, "% Tolerance"}, {65, "% Variation"}}),
      at({{5, "A"}, {15, "4.1"}, {30, "0.1"}, {48, "N/A"}, {65, "  5.0"}}),
      at({{5, "B"}, {15, "3.8"}, {30, "0.2"}, {48, "N/A"}, {65, " 10.0"}}),
      "",
      at({{1, "Grand"}, {15, "4.0"}, {30, "0.1"}, {48, "N/A"}, {65, "  5.0"}}),  // 0.05 rounds to 0.1 first
      "",
      "",
      "Master Gage Measurements:",
      "",
      at({{1, " 1) 1.0"}, {13, " 2) 2.0"}, {26, " 3) 3.0"}, {39, " 4) 4.0"}, {52, " 5) 5.0"}}),
      at({{1, " 6) 6.0"}, {13, " 7) 7.0"}}),
  };
  EXPECT_EQ(tail, expected);
}

}  // namespace
}  // namespace accuracy
