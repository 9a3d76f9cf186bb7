#pragma once
// What an attribute agreement study holds in memory besides the study texts:
// the rating each appraiser gave each part on each trial, the standard
// rating of each part when it is known, and where the template's own fields
// are kept among the framework's study texts.
//
// A rating is 1 to 3 characters, letters or digits ("G", "NG", "OK", "1"),
// upper-cased as typed; on an ordinal scale a whole number, a minus sign
// allowed ("-2" to "2"). A blank text is a rating not (yet) given.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/study_template.h"

namespace attribute {

inline constexpr int kMaxAppraisers = 5;
inline constexpr int kMaxParts = 50;
inline constexpr int kMaxTrials = 5;
inline constexpr std::size_t kRatingWidth = 3;
// More different ratings than this in one study are not taken.
inline constexpr int kMaxCategories = 10;

// The template's counts and their first-study defaults, and its own texts.
inline constexpr workbench::StudyText kAppraisers = workbench::StudyText::Operators;
inline constexpr workbench::StudyText kPartsCount = workbench::StudyText::Parts;
inline constexpr workbench::StudyText kTrialsCount = workbench::StudyText::Trials;
inline constexpr workbench::StudyText kRatingScale = workbench::StudyText::MethodText1;
inline constexpr workbench::StudyText kAcceptRating = workbench::StudyText::MethodText2;
inline constexpr workbench::StudyText kKnownStandard = workbench::StudyText::MethodText3;

struct CountRange {
  int minimum, maximum, firstStudyDefault;
};
inline constexpr CountRange kAppraiserRange{1, kMaxAppraisers, 3};
inline constexpr CountRange kPartRange{1, kMaxParts, 10};
inline constexpr CountRange kTrialRange{1, kMaxTrials, 3};

// The rating scale of the study: "B" binary (two ratings, one of them the
// accept rating), "N" nominal (unordered categories), "O" ordinal (whole
// numbers, ordered).
enum class RatingScale { Binary, Nominal, Ordinal };
inline constexpr std::string_view kScaleLetters = "BNO";
inline constexpr std::string_view kFirstStudyScale = "B";
inline constexpr std::string_view kFirstStudyStandard = "N";

// Whether the template takes the text as a scale: "B", "N" or "O".
bool scaleTaken(std::string_view text);
// The scale a text names; a text the template would refuse reads as Binary.
RatingScale scaleOf(std::string_view text);
// "Y" or "N".
bool standardAnswerTaken(std::string_view text);

// A rating as compared: without its leading and trailing blanks.
std::string_view trimmedRating(std::string_view text);

// Whether a text may stand as a rating: blank, or 1 to 3 letters or digits,
// on an ordinal scale a whole number with an optional leading minus sign.
bool ratingTaken(std::string_view text, RatingScale scale);

struct AttributeCounts {
  int appraisers = kAppraiserRange.firstStudyDefault;
  int parts = kPartRange.firstStudyDefault;
  int trials = kTrialRange.firstStudyDefault;
};

struct AttributeRatings {
  // [part][appraiser][trial], each from 1 (index 0 unused); standard[part].
  // No initialisers: clang 14 fails on an aggregate one of 1836 strings.
  std::array<std::array<std::array<std::string, kMaxTrials + 1>, kMaxAppraisers + 1>, kMaxParts + 1> ratings;
  std::array<std::string, kMaxParts + 1> standards;

  std::string& rating(int part, int appraiser, int trial) {
    return ratings.at(static_cast<std::size_t>(part)).at(static_cast<std::size_t>(appraiser)).at(
        static_cast<std::size_t>(trial));
  }
  const std::string& rating(int part, int appraiser, int trial) const {
    return ratings.at(static_cast<std::size_t>(part)).at(static_cast<std::size_t>(appraiser)).at(
        static_cast<std::size_t>(trial));
  }
  std::string& standard(int part) { return standards.at(static_cast<std::size_t>(part)); }
  const std::string& standard(int part) const { return standards.at(static_cast<std::size_t>(part)); }
  void clear() {
    for (auto& part : ratings)
      for (auto& appraiser : part)
        for (std::string& rating : appraiser) rating.clear();
    for (std::string& standard : standards) standard.clear();
  }
};

}  // namespace attribute
