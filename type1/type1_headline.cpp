#include "type1/type1_headline.h"

#include "type1/type1_report_layout.h"

namespace capability {

const methodkit::HeadlineKind& type1HeadlineKind() {
  static const methodkit::HeadlineKind kind{
      {{"type1.cg", "Cg", {1.33}}, {"type1.cgk", "Cgk", {1.33}}},
      "MSR-CGK: its verdict, capable (acceptable) when Cg and Cgk to 3 decimals reach 1.33, else not capable "
      "(unacceptable); N/A without a tolerance, or with too few readings or no spread"};
  return kind;
}

methodkit::Headline type1Headline(const Type1Results& r) {
  // The notice without its "N/A: ": the standing says N/A already.
  std::string why(shortfallText(r.shortfall));
  if (why.starts_with("N/A: ")) why.erase(0, 5);
  methodkit::Headline h;
  h.figures = {methodkit::headlineFigure("type1.cg", r.cg, fixedFigure(r.cg, kIndexPlaces), why),
               methodkit::headlineFigure("type1.cgk", r.cgk, fixedFigure(r.cgk, kIndexPlaces), why)};
  h.standing = r.verdict == Type1Verdict::Capable      ? methodkit::Standing::Acceptable
               : r.verdict == Type1Verdict::NotCapable ? methodkit::Standing::Unacceptable
                                                       : methodkit::Standing::NotAvailable;
  h.reason = h.standing == methodkit::Standing::NotAvailable ? why : std::string(verdictText(r.verdict));
  return h;
}

}  // namespace capability
