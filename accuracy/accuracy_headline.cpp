#include "accuracy/accuracy_headline.h"

#include "accuracy/accuracy_figures.h"
#include "methodkit/not_available.h"
#include "workbench/record_fields.h"

namespace accuracy {

const methodkit::HeadlineKind& accuracyHeadlineKind() {
  static const methodkit::HeadlineKind kind{
      {{"percent_tolerance", "% Tol", {10, 30}}, {"accuracy", "Accuracy"}},
      "MSR-BIA (no verdict of its own): accuracy % of the tolerance (the grand figure for long method data), " +
          std::string(methodkit::kPercentBands) + "; N/A without a tolerance"};
  return kind;
}

methodkit::Headline accuracyHeadline(const AccuracyResults& r) {
  const bool raw = r.source == DataSource::RawData;
  const int accuracyElement = raw ? AccuracyResults::accuracy(1) : AccuracyResults::kGrandAccuracy;
  const int percentElement = raw ? AccuracyResults::percentTolerance(1) : AccuracyResults::kGrandPercentTolerance;
  const auto reason = [&](int element) { return std::string(notAvailableText(r.why.at(static_cast<std::size_t>(element)))); };
  methodkit::Headline h;
  // The screen leaves a percentage out whose base is not available.
  const float percent = percentShown(r, percentElement) ? r[percentElement] : methodkit::kNotAvailable;
  const std::string percentReason = methodkit::available(r[AccuracyResults::kTolerance])
                                        ? reason(percentElement)
                                        : reason(AccuracyResults::kTolerance);
  h.figures = {methodkit::headlineFigure("percent_tolerance", percent,
                                         workbench::trimTrailingBlanks(percentFigure(r, percentElement)), percentReason),
               methodkit::headlineFigure("accuracy", r[accuracyElement],
                                         workbench::trimTrailingBlanks(valueFigure(r[accuracyElement], r.format.mask)),
                                         reason(accuracyElement))};
  h.standing = methodkit::percentStanding(percent);
  h.reason = h.standing == methodkit::Standing::NotAvailable ? percentReason
                                                             : "accuracy " + h.figures.front().text + " % of the tolerance";
  return h;
}

}  // namespace accuracy
