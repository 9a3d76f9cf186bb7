/*
 * Condenses the nested results into a headline of three figures, a standing and a reason.
 * nestedHeadlineKind describes the figures, and nestedHeadline fills them from results already
 * computed. firstReason supplies the wording for what is missing.
 */
#include "nested/nested_headline.h"

#include <initializer_list>

#include "nested/nested_report_layout.h"
#include "workbench/record_fields.h"

namespace nested {

namespace {

// The first of the reasons the results have, without its "N/A ...: " (the
// headline says N/A already); empty when they have none.
std::string firstReason(const NestedResults& r, std::initializer_list<NestedReason> reasons) {
  // The order of the caller's list decides, not the order in which the results noted the reasons.
  for (const NestedReason reason : reasons) {
    if (!r.has(reason)) continue;
    std::string text = reasonText(r, reason);
    // The text is cut after the first colon and blank: "N/A ndc: no gage variation" becomes "no
    // gage variation". Without a colon it stays whole.
    if (text.starts_with("N/A")) text.erase(0, text.find(": ") == std::string::npos ? 0 : text.find(": ") + 2);
    return text;
  }
  return "";
}

}  // namespace

const methodkit::HeadlineKind& nestedHeadlineKind() {
  // The ids here are the ones nestedHeadline passes to headlineFigure, in the same order; change
  // both together.
  static const methodkit::HeadlineKind kind{
      {{"grr_percent_study_variation", "% GRR SV", {10, 30}},
       {"grr_percent_tolerance", "% GRR Tol", {10, 30}},
       {"ndc", "ndc", {5}}},
      "MSR-NST: its gage verdict on gage R&R % of the tolerance, or of the study variation without a tolerance, " +
          std::string(methodkit::kPercentBands) + "; N/A with a blank reading or no variation"};
  return kind;
}

methodkit::Headline nestedHeadline(const NestedResults& r) {
  using R = NestedReason;
  const NestedComponent& grr = r.component(Component::GageRR);
  const std::optional<double> ndc =
      r.distinctCategories ? std::optional<double>(*r.distinctCategories) : std::nullopt;
  methodkit::Headline h;
  // BlankReading leads each list because a study with a blank can also lack a tolerance, and the
  // blank is what stopped the analysis.
  h.figures = {
      methodkit::headlineFigure("grr_percent_study_variation", grr.percentStudyVariation,
                                percentFigure(grr.percentStudyVariation),
                                firstReason(r, {R::BlankReading, R::NoVariation})),
      methodkit::headlineFigure("grr_percent_tolerance", grr.percentTolerance, percentFigure(grr.percentTolerance),
                                firstReason(r, {R::BlankReading, R::NoTolerance, R::NoVariation})),
      methodkit::headlineFigure("ndc", ndc, ndc ? std::to_string(*r.distinctCategories) : "",
                                firstReason(r, {R::BlankReading, R::NoGageVariation, R::NoVariation})),
  };
  h.standing = methodkit::standingOf(r.verdict);
  // The reason has two uses: it explains a missing standing, or it gives the verdict's words with
  // the percentage they rest on.
  h.reason = h.standing == methodkit::Standing::NotAvailable
                 ? firstReason(r, {R::BlankReading, R::NoVariation})
                 : workbench::trimTrailingBlanks(methodkit::verdictText(r.verdict)) +
                       (r.verdictOnTolerance ? " (on % tolerance)" : " (on % study variation: no tolerance)");
  return h;
}

}  // namespace nested
