#include "accuracy/accuracy_result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace accuracy {
namespace {

// A 45-character line with texts at 1-based positions.
std::string lineOf(std::initializer_list<std::pair<std::size_t, std::string>> texts) {
  std::string line(45, ' ');
  for (const auto& [position, text] : texts) line.replace(position - 1, text.size(), text);
  return line;
}

AccuracyStudy rawStudy() {
  AccuracyStudy s;
  s.text(1) = "10.02";
  s.text(2) = "10.04";
  s.text(3) = "10.03";
  s.text(kMasterText) = "10.00";
  return s;
}

TEST(AccuracyResultLines, RawDataWorkedExample) {
  const AccuracyStudy s = rawStudy();
  const auto lines =
      accuracyResultLines(computeAccuracy(s, DataSource::RawData, 3, {"9.9", "10.1", "0.3"}), s.text(kMasterText));
  EXPECT_EQ(lines[0], lineOf({{1, "MASTER MEAS:"}, {14, "10"}, {24, "RAW MEAS AVG:"}, {38, "10.03"}}));
  EXPECT_EQ(lines[1], lineOf({{1, "ACCURACY:"}, {14, ".03"}, {24, "% TOLERANCE:"}, {38, "15"}}));
  EXPECT_EQ(lines[2], lineOf({{1, "% VARIATION:"}, {14, "10"}}));
  EXPECT_EQ(lines[3], std::string(45, ' '));
  EXPECT_EQ(lines[4], std::string(45, ' '));
}

TEST(AccuracyResultLines, RawDataWithoutToleranceOrProcessGivesNA) {
  const AccuracyStudy s = rawStudy();
  for (const methodkit::SpecificationTexts& spec : {methodkit::SpecificationTexts{"", "10.1", ""},
                                            methodkit::SpecificationTexts{"10.00", "10.001", "0.001"}}) {
    const auto lines = accuracyResultLines(computeAccuracy(s, DataSource::RawData, 3, spec), s.text(kMasterText));
    EXPECT_EQ(lines[1].substr(37, 8), "N/A     ") << spec.minimumSpec;
    EXPECT_EQ(lines[2].substr(13, 8), "N/A     ") << spec.minimumSpec;
  }
}

TEST(AccuracyResultLines, LongMethodDataOneLinePerOperatorAndTheGrandLine) {
  AccuracyStudy s;
  s.text(1) = "1.00";
  s.text(2) = "2.00";
  s.text(3) = "3.00";
  s.operators = 2;
  s.operatorAverage(1) = 2.01f;
  s.operatorAverage(2) = 1.9766667f;
  const auto lines =
      accuracyResultLines(computeAccuracy(s, DataSource::LongMethodData, 3, {"1.9", "2.1", ""}), "");
  EXPECT_EQ(lines[0], "OPR    AVG      ACCURACY   %TOL    %VARIATION");
  EXPECT_EQ(lines[1], lineOf({{2, "A"}, {7, "2.01"}, {16, ".01"}, {29, "5"}, {39, "N/A"}}));
  EXPECT_EQ(lines[2], lineOf({{2, "B"}, {7, "1.98"}, {16, ".02"}, {29, "10"}, {39, "N/A"}}));
  EXPECT_EQ(lines[3], std::string(45, ' '));  // no third operator
  // Grand average 1.993333 -> 1.99, accuracy 0.006667 -> .01, 5 % of 0.2.
  EXPECT_EQ(lines[4], lineOf({{1, "GRAND"}, {7, "1.99"}, {16, ".01"}, {29, "5"}, {39, "N/A"}}));
}

}  // namespace
}  // namespace accuracy
