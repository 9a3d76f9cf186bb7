/*
 * Turns computed Type 1 results into the headline form of the method kit: two figures, a standing
 * and a reason. The standing is taken from the verdict already in the results and is not worked
 * out again from the figure texts.
 */
#include "type1/type1_headline.h"

#include "methodkit/report_model.h"
#include "type1/type1_report_layout.h"

namespace capability {

const methodkit::HeadlineKind& type1HeadlineKind() {
  static const methodkit::HeadlineKind kind{
      {{"type1.cg", "Cg", {1.33}}, {"type1.cgk", "Cgk", {1.33}}},
      "MSR-CGK: its verdict, capable (acceptable) when Cg and Cgk as computed reach 1.33, else not capable "
      "(unacceptable); N/A without a tolerance, with fewer than 10 readings, a reading that is not a number or "
      "no spread"};
  return kind;
}

methodkit::Headline type1Headline(const Type1Results& r) {
  // The notice without its "N/A: ": the standing says N/A already.
  std::string why = methodkit::fileText(shortfallReason(r));
  if (why.starts_with("N/A: ")) why.erase(0, 5);
  methodkit::Headline h;
  // The texts as the report screen shows them, a decimal more where 3
  // would round across 1.33.
  const auto text = [](float index) {
    // An index of 1.3297 misses 1.33 yet reads 1.330 at 3 places, so the outcome of the comparison
    // goes along with the number.
    return limitFigure(index, kIndexPlaces, kCapableIndex, false, reachesCapableIndex(index));
  };
  h.figures = {methodkit::headlineFigure("type1.cg", r.cg, text(r.cg), why),
               methodkit::headlineFigure("type1.cgk", r.cgk, text(r.cgk), why)};
  h.standing = r.verdict == Type1Verdict::Capable      ? methodkit::Standing::Acceptable
               : r.verdict == Type1Verdict::NotCapable ? methodkit::Standing::Unacceptable
                                                       : methodkit::Standing::NotAvailable;
  // The verdict's words give the reason only when there is a verdict; otherwise it is the
  // shortfall.
  h.reason = h.standing == methodkit::Standing::NotAvailable ? why : std::string(verdictText(r.verdict));
  return h;
}

}  // namespace capability
