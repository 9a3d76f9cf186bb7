#include "longmethod/long_result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "workbench/numbers.h"

namespace longmethod {
namespace {

using workbench::notAvailableValue;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A computation whose slots all hold NotAvailableValue except those given.
LongComputation withSlots(int dataDecimals, const std::vector<std::pair<std::size_t, float>>& slots) {
  LongComputation c;
  c.averagesAndRanges.dataDecimals = static_cast<std::int16_t>(dataDecimals);
  c.results.slots.fill(notAvailableValue());
  c.results.slots[0] = 0.0f;
  for (const auto& [slot, value] : slots) c.results.slots[slot] = value;
  return c;
}

// Every slot of a study with tolerance and process.
std::vector<std::pair<std::size_t, float>> fullStudy() {
  return {{kEV, 0.01349f},           {kAV, 0.5f},
          {kGageRR, 0.01f},          {kPV, 2.25f},
          {kEVPercentTV, 17.64f},    {kAVPercentTV, 0.04f},
          {kGageRRPercentTV, 26.7f}, {kPVPercentTV, 96.4f},
          {kEVPercentTolerance, 5.25f},  // exactly 5.25: the half goes to the even 5.2
          {kAVPercentTolerance, 12.0f},
          {kGageRRPercentTolerance, 30.06f},
          {kPVPercentTolerance, 0.75f},   // 7.5 tenths: to the even 0.8
          {kEVPercentProcess, 100.0f},
          {kAVPercentProcess, 3.0f},
          {kGageRRPercentProcess, 12.5f},
          {kPVPercentProcessAdjusted, 99.94f},
          {kTV, 2.3f},
          {kTolerance, 0.25f},
          {kProcess, 0.0515f},
          {kDistinctCategories, 5.0f}};
}

TEST(LongResultLines, FiguresStandAtTheirPositionsInFortyFiveCharacters) {
  const auto lines = longResultLines(withSlots(3, fullStudy()));
  const std::array<std::string, 5> expected = {
      "         5.15STD    %VAR    %TOL    %PROCESS ",
      // .013 at 11 (0.01349 to three decimals), 100 at 41 ending at 43.
      "REPEAT" + blanks(4) + ".013" + blanks(7) + "17.6" + blanks(4) + "5.2" + blanks(8) + "100" + blanks(2),
      "REPROD" + blanks(4) + ".5" + blanks(9) + "0" + blanks(7) + "12" + blanks(9) + "3" + blanks(4),
      "G R&R" + blanks(5) + ".01" + blanks(8) + "26.7" + blanks(4) + "30.1" + blanks(7) + "12.5" + blanks(1),
      "PART" + blanks(6) + "2.25" + blanks(7) + "96.4" + blanks(4) + ".8" + blanks(9) + "99.9" + blanks(1),
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 45u) << "line " << i;
    EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  }
}

TEST(LongResultLines, WithoutToleranceOrProcessTheirColumnsReadNotAvailable) {
  auto slots = fullStudy();
  slots.push_back({kTolerance, notAvailableValue()});
  slots.push_back({kProcess, notAvailableValue()});
  // Percentages left over from an earlier study must not show through.
  const auto lines = longResultLines(withSlots(3, slots));
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(lines[k].substr(29, 3), "N/A") << "line " << k;
    EXPECT_EQ(lines[k].substr(40, 5), "N/A  ") << "line " << k;
    EXPECT_EQ(lines[k].substr(32, 8), blanks(8)) << "line " << k;
  }
}

TEST(LongResultLines, ProcessBelowTheGageRRWritesZeroAsTheAdjustedShare) {
  auto slots = fullStudy();
  slots.push_back({kPVPercentProcessAdjusted, notAvailableValue()});
  const auto lines = longResultLines(withSlots(3, slots));
  EXPECT_EQ(lines[4].substr(40), "0    ");
}

TEST(LongResultLines, FiguresThatCouldNotBeComputedReadNotAvailable) {
  // Every part deleted: nothing but a tolerance and a process was computed.
  const auto lines = longResultLines(withSlots(0, {{kTolerance, 0.25f}, {kProcess, 0.0515f}}));
  for (std::size_t k = 1; k <= 4; ++k)
    EXPECT_EQ(lines[k].substr(6), blanks(4) + "N/A" + blanks(8) + "N/A" + blanks(5) + "N/A" + blanks(8) +
                                      "N/A" + blanks(2))
        << "line " << k;
}

TEST(LongResultLines, ALaterColumnOverwritesWhatAnEarlierOneSpilledAndNothingPassesPosition45) {
  auto slots = fullStudy();
  slots.push_back({kEVPercentTV, -123456.7f});  // nine characters from 22 reach position 30
  slots.push_back({kTolerance, notAvailableValue()});
  slots.push_back({kEVPercentProcess, 12345.6f});  // seven characters from 41
  const auto lines = longResultLines(withSlots(3, slots));
  EXPECT_EQ(lines[1], "REPEAT" + blanks(4) + ".013" + blanks(7) + "-123456.N/A" + blanks(8) + "12345");
  EXPECT_EQ(lines[1].size(), 45u);
}

}  // namespace
}  // namespace longmethod
