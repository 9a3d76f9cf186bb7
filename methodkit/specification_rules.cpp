#include "methodkit/specification_rules.h"

#include <cmath>

#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace methodkit {

namespace {
constexpr float kGoodBelowPercent = 10.0f;
constexpr float kPoorAbovePercent = 30.0f;
}  // namespace

bool blankText(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

float toleranceOf(std::string_view minimumSpec, std::string_view maximumSpec) {
  if (blankText(minimumSpec)) return kNotAvailable;
  const double t = std::fabs(workbench::valueOf(minimumSpec) - workbench::valueOf(maximumSpec));
  return t == 0.0 ? kNotAvailable : checked(static_cast<float>(t));
}

float processAtStudySpread(double process, double studySpreadSigmas) {
  return checked(static_cast<float>(process * studySpreadSigmas / kProcessSigmas));
}

GageVerdict gageVerdict(float rrPercentOfTolerance) {
  return rrPercentOfTolerance < kGoodBelowPercent   ? GageVerdict::Ok
         : rrPercentOfTolerance > kPoorAbovePercent ? GageVerdict::NeedsImprovement
                                                    : GageVerdict::MayBeAcceptable;
}

std::string_view verdictText(GageVerdict verdict) {
  switch (verdict) {
    case GageVerdict::Ok:
      return "Gage System is O.K.";
    case GageVerdict::MayBeAcceptable:
      return "Gage may be acceptable based upon importance of application.";
    case GageVerdict::NeedsImprovement:
      return "Gage system needs improvement. Make every effort to correct.";
    case GageVerdict::NotAvailable:
      break;
  }
  return workbench::kNotAvailableText;
}

}  // namespace methodkit
