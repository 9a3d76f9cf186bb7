// The data records of an attribute study: one part a record, the standard
// then five appraisers of five trials, three characters a rating.

#include "attribute/attribute_records.h"

#include <gtest/gtest.h>

#include <string>

namespace attribute {
namespace {

TEST(AttributeRecords, OnePartARecordStandardThenAppraiserByTrial) {
  AttributeRatings ratings;
  ratings.standard(7) = "NG";
  ratings.rating(7, 1, 1) = "G";
  ratings.rating(7, 1, 5) = "-2";
  ratings.rating(7, 2, 1) = "OK";
  ratings.rating(7, 5, 5) = "ABC";
  // A rating starts at offset 4 + 3 * ((appraiser - 1) * 5 + trial - 1), after the standard at
  // offset 1. Appraiser 2's trial 1 is at 4 + 3 * 5 = 19, and appraiser 5's trial 5 at 4 + 3 * 24
  // = 76. Short texts are left-aligned in their three characters.
  std::string expected(140, ' ');
  expected.replace(1, 2, "NG");
  expected.replace(4, 1, "G");
  expected.replace(16, 2, "-2");
  expected.replace(19, 2, "OK");
  expected.replace(76, 3, "ABC");
  EXPECT_EQ(composeRatingsRecord(ratings, 7), expected);
  // A part without ratings and a part past the last one both give a full-length blank record, not
  // an empty string.
  EXPECT_EQ(composeRatingsRecord(ratings, 8), std::string(140, ' '));
  EXPECT_EQ(composeRatingsRecord(ratings, 51), std::string(140, ' '));

  AttributeRatings back;
  for (int k = 1; k <= kMaxParts; ++k) splitRatingsRecord(composeRatingsRecord(ratings, k), k, back);
  EXPECT_EQ(back.ratings, ratings.ratings);
  EXPECT_EQ(back.standards, ratings.standards);

  // A record cut short reads as blanks where it ends; a number outside 1 to
  // 50 changes nothing.
  splitRatingsRecord(" G  NG G", 3, back);
  // The eight characters give the standard offsets 1 to 3, trial 1 offsets 4 to 6 and trial 2 only
  // offset 7. Trial 3 would start at 10, past the end, so it comes back empty.
  EXPECT_EQ(back.standard(3), "G");
  EXPECT_EQ(back.rating(3, 1, 1), "NG");
  EXPECT_EQ(back.rating(3, 1, 2), "G");
  EXPECT_EQ(back.rating(3, 1, 3), "");
  splitRatingsRecord(expected, 0, back);
  splitRatingsRecord(expected, 51, back);
  EXPECT_EQ(back.rating(7, 5, 5), "ABC");
}

TEST(AttributeRatingRules, ScaleStandardAndRatingTexts) {
  struct Case {
    const char* text;
    RatingScale scale;
    bool taken;
  };
  // A blank is taken because a rating may be missing. On the ordinal scale a minus counts only in
  // front of digits, so "-2" passes while "-" and "2-" do not.
  const Case cases[] = {
      {"G", RatingScale::Binary, true},    {"NG", RatingScale::Binary, true},  {"OK1", RatingScale::Nominal, true},
      {"", RatingScale::Binary, true},     {"G-", RatingScale::Binary, false}, {"N.G", RatingScale::Nominal, false},
      {"ABCD", RatingScale::Nominal, false}, {"-2", RatingScale::Ordinal, true}, {"10", RatingScale::Ordinal, true},
      {"-", RatingScale::Ordinal, false},  {"1.5", RatingScale::Ordinal, false}, {"G", RatingScale::Ordinal, false},
      {"2-", RatingScale::Ordinal, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ratingTaken(c.text, c.scale), c.taken) << c.text;
  EXPECT_TRUE(scaleTaken("B"));
  EXPECT_TRUE(scaleTaken("O"));
  EXPECT_FALSE(scaleTaken("X"));
  EXPECT_FALSE(scaleTaken(""));
  EXPECT_EQ(scaleOf("N"), RatingScale::Nominal);
  EXPECT_EQ(scaleOf("O"), RatingScale::Ordinal);
  EXPECT_EQ(scaleOf("B"), RatingScale::Binary);
  EXPECT_TRUE(standardAnswerTaken("Y"));
  EXPECT_TRUE(standardAnswerTaken("N"));
  EXPECT_FALSE(standardAnswerTaken("X"));
}

}  // namespace
}  // namespace attribute
