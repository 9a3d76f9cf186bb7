/*
 * Turns a method's results into headline figures and standings. A figure either has a value with
 * its trimmed text, or has no value and carries "N/A" with the reason. Single-precision results
 * pass through the double-precision form, so both follow the same rule. Percentages reach a
 * standing by way of the gage verdict, which keeps the bands in one place.
 */
#include "methodkit/headline.h"

#include <cmath>

#include "methodkit/not_available.h"
#include "methodkit/report_model.h"

namespace methodkit {

std::string_view standingText(Standing standing) {
  switch (standing) {
    case Standing::Unacceptable:
      return "unacceptable";
    case Standing::Marginal:
      return "marginal";
    case Standing::Acceptable:
      return "acceptable";
    case Standing::NotAvailable:
      break;
  }
  return workbench::kNotAvailableText;
}

// The first match wins. The pointer refers into figures and is good only until that vector
// changes.
const HeadlineFigure* Headline::figure(std::string_view id) const {
  for (const HeadlineFigure& f : figures)
    if (f.id == id) return &f;
  return nullptr;
}

HeadlineFigure headlineFigure(std::string id, const std::optional<double>& value, std::string shownText,
                              std::string reason) {
  if (!value) return {std::move(id), std::nullopt, std::string(workbench::kNotAvailableText), std::move(reason)};
  // The text without the blanks of its mask's places.
  const auto first = shownText.find_first_not_of(' '), last = shownText.find_last_not_of(' ');
  // "  12.50 " becomes "12.50"; a text of blanks only becomes empty. The reason is dropped, as the
  // figure has a value.
  return {std::move(id), value, first == std::string::npos ? std::string() : shownText.substr(first, last - first + 1)};
}

HeadlineFigure headlineFigure(std::string id, float value, std::string shownText, std::string reason) {
  return headlineFigure(std::move(id), available(value) ? std::optional(figureValue(value)) : std::nullopt,
                        std::move(shownText), std::move(reason));
}

Standing standingOf(GageVerdict verdict) {
  switch (verdict) {
    case GageVerdict::Ok:
      return Standing::Acceptable;
    case GageVerdict::MayBeAcceptable:
      return Standing::Marginal;
    case GageVerdict::NeedsImprovement:
      return Standing::Unacceptable;
    case GageVerdict::NotAvailable:
      break;
  }
  return Standing::NotAvailable;
}

Standing percentStanding(float percentOfTolerance) {
  if (!available(percentOfTolerance)) return Standing::NotAvailable;
  // The sign is ignored: -25 is judged as 25, which is marginal.
  return standingOf(gageVerdict(std::fabs(percentOfTolerance)));
}

}  // namespace methodkit
