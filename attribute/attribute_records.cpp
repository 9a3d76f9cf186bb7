/*
 * Turns one part's standard and ratings into a fixed-width record and back. Both directions take
 * their positions from the same offsets and slotOffset, so a layout change made there reaches
 * writing and reading together.
 */
#include "attribute/attribute_records.h"

#include "workbench/record_fields.h"

namespace attribute {

namespace {

constexpr std::size_t kStandardOffset = 1;
constexpr std::size_t kRatingsOffset = 4;
constexpr std::size_t kAppraiserWidth = kRatingWidth * kMaxTrials;

// Appraiser 2, trial 3 starts at 4 + 15 + 6 = 25.
std::size_t slotOffset(int appraiser, int trial) {
  return kRatingsOffset + kAppraiserWidth * static_cast<std::size_t>(appraiser - 1) +
         kRatingWidth * static_cast<std::size_t>(trial - 1);
}

bool validRecord(int k) { return k >= 1 && k <= kMaxParts; }

}  // namespace

std::string composeRatingsRecord(const AttributeRatings& ratings, int k) {
  // An out-of-range k still gives a full-length record of blanks. Otherwise all 25 slots are
  // written, whatever the study's counts.
  std::string record(kAttributeRecordLength, ' ');
  if (!validRecord(k)) return record;
  workbench::putField(record, kStandardOffset, kRatingWidth, ratings.standard(k));
  for (int a = 1; a <= kMaxAppraisers; ++a)
    for (int t = 1; t <= kMaxTrials; ++t)
      workbench::putField(record, slotOffset(a, t), kRatingWidth, ratings.rating(k, a, t));
  return record;
}

void splitRatingsRecord(std::string_view record, int k, AttributeRatings& ratings) {
  if (!validRecord(k)) return;
  ratings.standard(k) = workbench::textField(record, kStandardOffset, kRatingWidth);
  for (int a = 1; a <= kMaxAppraisers; ++a)
    for (int t = 1; t <= kMaxTrials; ++t)
      ratings.rating(k, a, t) = workbench::textField(record, slotOffset(a, t), kRatingWidth);
}

}  // namespace attribute
