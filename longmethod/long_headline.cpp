#include "longmethod/long_headline.h"

#include "longmethod/long_printouts.h"
#include "workbench/record_fields.h"

namespace longmethod {

const methodkit::HeadlineKind& longHeadlineKind() {
  static const methodkit::HeadlineKind kind{
      {{"grr_percent_tolerance", "% R&R Tol", {10, 30}}, {"grr_percent_tv", "% R&R TV", {10, 30}}, {"ndc", "ndc", {5}}},
      "MSR-AVR: its gage verdict on % R&R (average and range) of the tolerance, " +
          std::string(methodkit::kPercentBands) + "; N/A without a tolerance"};
  return kind;
}

methodkit::Headline longHeadline(const LongComputation& c) {
  const LongResults& r = c.results;
  const auto figure = [&](const char* id, LongSlot slot, std::string_view mask) {
    return methodkit::headlineFigure(id, r[slot], workbench::trimTrailingBlanks(longFigure(r[slot], mask)),
                                     std::string(notAvailableText(r.why[slot])));
  };
  methodkit::Headline h;
  h.figures = {figure("grr_percent_tolerance", kGageRRPercentTolerance, kPercentMask),
               figure("grr_percent_tv", kGageRRPercentTV, kPercentMask),
               figure("ndc", kDistinctCategories, kCategoriesMask)};
  h.standing = methodkit::standingOf(c.verdicts.gage);
  h.reason = h.standing == methodkit::Standing::NotAvailable
                 ? std::string(notAvailableText(r.why[kGageRRPercentTolerance]))
                 : workbench::trimTrailingBlanks(verdictText(c.verdicts.gage));
  return h;
}

}  // namespace longmethod
