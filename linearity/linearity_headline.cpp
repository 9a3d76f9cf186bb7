#include "linearity/linearity_headline.h"

#include "linearity/linearity_printout.h"
#include <cmath>

#include "methodkit/not_available.h"
#include "workbench/record_fields.h"

namespace linearity {

const methodkit::HeadlineKind& linearityHeadlineKind() {
  static const methodkit::HeadlineKind kind{
      {{"percent_linearity", "% Linearity", {10, 30}}, {"r_squared", "R-sq"}},
      "MSR-SLP (no verdict of its own): the linearity % of the tolerance, " + std::string(methodkit::kPercentBands) +
          "; N/A without a tolerance or a line"};
  return kind;
}

methodkit::Headline linearityHeadline(const LinearityComputation& c) {
  using methodkit::Medium;
  const auto figure = [&](const char* id, LinearityElement e, std::string text) {
    return methodkit::headlineFigure(id, c[e], workbench::trimTrailingBlanks(text), std::string(c.whyNot(e)));
  };
  methodkit::Headline h;
  h.figures = {figure("percent_linearity", kPercentLinearity, percentLinearityFigure(c, Medium::Screen)),
               figure("r_squared", kGoodnessOfFit, goodnessOfFitFigure(c, Medium::Screen))};
  const float ofTolerance = methodkit::percentOf(c[kLinearity], c[kLinearityBase]);
  h.standing = methodkit::percentStanding(ofTolerance);
  if (h.standing != methodkit::Standing::NotAvailable)
    h.reason = "linearity " +
               methodkit::headlineFigure("", std::fabs(ofTolerance),
                                         methodkit::resultFigure(std::fabs(ofTolerance), kPercentMask, Medium::Screen))
                   .text +
               " % of the tolerance";
  else
    h.reason = workbench::isNotAvailable(c[kLinearityBase]) ? std::string(c.whyNot(kLinearityBase))
                                                            : std::string(c.whyNot(kLinearity));
  return h;
}

}  // namespace linearity
