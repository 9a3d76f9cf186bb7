#include "attribute/attribute_study.h"

#include <cctype>

namespace attribute {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string_view trimmedRating(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool scaleTaken(std::string_view text) {
  const std::string_view t = trimmedRating(text);
  return t.size() == 1 && kScaleLetters.find(t.front()) != std::string_view::npos;
}

RatingScale scaleOf(std::string_view text) {
  const std::string_view t = trimmedRating(text);
  if (t == "N") return RatingScale::Nominal;
  if (t == "O") return RatingScale::Ordinal;
  return RatingScale::Binary;
}

bool standardAnswerTaken(std::string_view text) {
  const std::string_view t = trimmedRating(text);
  return t == "Y" || t == "N";
}

bool ratingTaken(std::string_view text, RatingScale scale) {
  const std::string_view t = trimmedRating(text);
  if (t.empty()) return true;
  if (t.size() > kRatingWidth) return false;
  if (scale == RatingScale::Ordinal) {
    const std::string_view digits = t.front() == '-' ? t.substr(1) : t;
    if (digits.empty()) return false;
    for (char c : digits)
      if (!isDigit(c)) return false;
    return true;
  }
  for (char c : t)
    if (!isLetterOrDigit(c)) return false;
  return true;
}

}  // namespace attribute
