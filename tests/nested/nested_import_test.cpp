/*
 * Feeds rows of operator, part, reading and optional trial to takeNestedRows and checks the study
 * it builds or the refusal it words. Operators and parts are numbered by first appearance, parts
 * separately under each operator, and readings by trial where one is given, else by row order. A
 * result holds either a study or a refusal text, and the refusals are compared word for word, so a
 * change of wording must be made here too.
 */
#include "nested/nested_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nested {
namespace {

using Rows = std::vector<NestedImportRow>;

// o operators x b parts x n readings, part labels "P1".., readings "o.p.r".
Rows study(int o, int b, int n, bool trials = false) {
  // The reading text spells its place, so a misplaced one shows: operator 2, part 1, reading 3 is
  // "2.13". Operators run from A, which makes the eleventh "K".
  Rows rows;
  for (int i = 1; i <= o; ++i)
    for (int j = 1; j <= b; ++j)
      for (int k = 1; k <= n; ++k)
        rows.push_back({std::string(1, static_cast<char>('A' + i - 1)), "P" + std::to_string(j),
                        std::to_string(i) + "." + std::to_string(j) + std::to_string(k),
                        trials ? std::optional<std::string>(std::to_string(k)) : std::nullopt});
  return rows;
}

TEST(NestedImport, PartsAreNumberedWithinEachOperatorTheSameLabelUnderTwoBeingTwoParts) {
  // Both operators call their parts 7 and 3; rows interleaved.
  const Rows rows = {{"KIM", "7", "10.1", {}}, {"LEE", "7", "20.1", {}}, {"KIM", "3", "10.3", {}},
                     {"KIM", "7", "10.2", {}}, {"LEE", "3", "20.3", {}}, {"LEE", "7", "20.2", {}},
                     {"KIM", "3", "10.4", {}}, {"LEE", "3", "20.4", {}}};
  // KIM appears first and becomes operator 1; under both operators 7 comes before 3, so 7 is part
  // 1. Labels are indexed from 0, readings from 1.
  const NestedImportResult r = takeNestedRows(rows);
  ASSERT_TRUE(r.study) << r.refusal;
  const NestedImport& s = *r.study;
  EXPECT_EQ(s.counts.operators, 2);
  EXPECT_EQ(s.counts.parts, 2);
  EXPECT_EQ(s.counts.readings, 2);
  EXPECT_EQ(s.operatorLabels, (std::vector<std::string>{"KIM", "LEE"}));
  EXPECT_EQ(s.partLabels[1], (std::vector<std::string>{"7", "3"}));
  EXPECT_EQ(s.readings.text(1, 1, 2), "10.2");
  EXPECT_EQ(s.readings.text(1, 2, 1), "10.3");
  EXPECT_EQ(s.readings.text(2, 1, 2), "20.2");
  EXPECT_EQ(s.readings.text(2, 2, 2), "20.4");
}

TEST(NestedImport, TrialsNumberTheReadingsInAnyRowOrder) {
  Rows rows = study(2, 2, 3, true);
  std::reverse(rows.begin(), rows.end());
  const NestedImportResult r = takeNestedRows(rows);
  ASSERT_TRUE(r.study) << r.refusal;
  // Reversed rows: operator B and its part P2 come first.
  EXPECT_EQ(r.study->operatorLabels, (std::vector<std::string>{"B", "A"}));
  // Operator 1 is now B and its part 1 is P2, yet trial 1 is still reading 1; by row order it
  // would be "2.23".
  EXPECT_EQ(r.study->readings.text(1, 1, 1), "2.21");
  EXPECT_EQ(r.study->readings.text(2, 2, 3), "1.13");
}

TEST(NestedImport, StudiesOutsideTheDesignAreRefusedNamingOperatorAndPart) {
  struct Case {
    const char* name;
    Rows rows;
    const char* refusal;
  };
  Rows fewerParts = study(2, 3, 2);
  fewerParts.erase(fewerParts.end() - 2, fewerParts.end());  // operator B's part P3
  Rows fewerReadings = study(3, 2, 2);
  // Four rows an operator: C starts at index 8, so index 9 is its part P1, reading 2.
  fewerReadings.erase(fewerReadings.begin() + 9);  // operator C, part P1, reading 2
  Rows twice = study(2, 2, 2, true);
  twice[3].trial = "1";
  Rows gap = study(2, 2, 2, true);
  // Trial 3 is within 1 to 5, so it passes as a number; the part is refused because its two
  // readings are then 1 and 3.
  gap[1].trial = "3";
  Rows badTrial = study(2, 2, 2, true);
  badTrial[0].trial = "1.5";
  const Case cases[] = {
      {"unequal parts", fewerParts, "operator \"B\" has 2 parts, operator \"A\" 3: every operator measures as many parts"},
      {"unequal readings", fewerReadings,
       "operator \"C\", part \"P1\" has 1 reading, operator \"A\", part \"P1\" 2: every part has as many readings"},
      {"one operator", study(1, 3, 2), "1 operator: a nested study needs 2 to 10"},
      {"eleven operators", study(11, 2, 2), "more than 10 operators: \"K\""},
      {"one part", study(2, 1, 2), "operator \"A\" has 1 part: a nested study needs 2 to 10 per operator"},
      {"eleven parts", study(2, 11, 2), "operator \"A\" has more than 10 parts: \"P11\""},
      {"one reading", study(2, 2, 1), "operator \"A\", part \"P1\" has 1 reading: a nested study needs 2 to 5 per part"},
      {"six readings", study(2, 2, 6), "operator \"A\", part \"P1\" has more than 5 readings"},
      {"a trial twice", twice, "operator \"A\", part \"P2\": trial 1 twice"},
      {"a trial missing", gap, "operator \"A\", part \"P1\" has no trial 2"},
      {"a trial not a number", badTrial, "operator \"A\", part \"P1\": trial \"1.5\" is not 1 to 5"},
      {"no rows", {}, "0 operators: a nested study needs 2 to 10"},
  };
  for (const Case& c : cases) {
    const NestedImportResult r = takeNestedRows(c.rows);
    EXPECT_FALSE(r.study) << c.name;
    EXPECT_EQ(r.refusal, c.refusal) << c.name;
  }
  // The largest study is taken.
  EXPECT_TRUE(takeNestedRows(study(10, 10, 5)).study);
}

}  // namespace
}  // namespace nested
