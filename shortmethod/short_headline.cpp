#include "shortmethod/short_headline.h"

#include "shortmethod/short_report_layout.h"
#include "workbench/record_fields.h"

namespace shortmethod {

const methodkit::HeadlineKind& shortHeadlineKind() {
  static const methodkit::HeadlineKind kind{
      {{"grr_percent_tolerance", "% GRR Tol", {10, 30}}, {"grr_percent_process", "% GRR Proc", {10, 30}}},
      "MSR-RNG: its gage verdict on % GRR of the tolerance, " + std::string(methodkit::kPercentBands) +
          "; N/A without a tolerance"};
  return kind;
}

methodkit::Headline shortHeadline(const ShortComputation& c) {
  const ShortResults& r = c.results;
  const auto figure = [&](const char* id, ShortElement e) {
    return methodkit::headlineFigure(
        id, r[e], workbench::trimTrailingBlanks(methodkit::resultFigure(r[e], kPercentMask, methodkit::Medium::Screen)),
        std::string(r.whyNot(e)));
  };
  methodkit::Headline h;
  h.figures = {figure("grr_percent_tolerance", ShortElement::PercentOfTolerance),
               figure("grr_percent_process", ShortElement::PercentOfProcess)};
  const methodkit::GageVerdict verdict = shortGageVerdict(r);
  h.standing = methodkit::standingOf(verdict);
  h.reason = h.standing == methodkit::Standing::NotAvailable
                 ? std::string(r.whyNot(ShortElement::PercentOfTolerance))
                 : workbench::trimTrailingBlanks(methodkit::verdictText(verdict));
  return h;
}

}  // namespace shortmethod
