#include "nested/nested_headline.h"

#include <gtest/gtest.h>

#include "nested/nested_report_layout.h"
#include "nested_fixtures.h"

namespace nested {
namespace {

using methodkit::Standing;

// The headline is the computation's: its figures as the report writes them,
// its verdict as the standing, on % tolerance or, without a tolerance, on %
// study variation; a study that cannot be analysed is N/A with the reason.
TEST(NestedHeadline, FiguresAndStandingAreTheComputationsOwn) {
  const struct {
    const char* name;
    NestedSpecification spec;
    bool onTolerance;
  } cases[] = {{"with a tolerance", {"11", "14", "", "6"}, true}, {"without one", {"", "", "", "6"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NestedResults r =
        nestedAnova(nestedtest::readingsOf(nestedtest::kBurst), nestedtest::countsOf(nestedtest::kBurst), c.spec);
    const methodkit::Headline h = nestedHeadline(r);
    ASSERT_EQ(h.figures.size(), 3u);
    const NestedComponent& grr = r.component(Component::GageRR);
    EXPECT_EQ(h.figures[0].value, grr.percentStudyVariation);
    EXPECT_EQ(h.figures[0].text, percentFigure(grr.percentStudyVariation));
    EXPECT_EQ(h.figures[1].value, grr.percentTolerance);
    EXPECT_EQ(h.figures[1].text, c.onTolerance ? percentFigure(grr.percentTolerance) : "N/A");
    if (!c.onTolerance) {
      EXPECT_EQ(h.figures[1].reason, "no tolerance (Minimum Spec. blank or equal to Maximum Spec.)");
    }
    EXPECT_EQ(h.standing, methodkit::standingOf(r.verdict));
    EXPECT_NE(h.standing, Standing::NotAvailable);
    EXPECT_NE(h.reason.find(c.onTolerance ? "(on % tolerance)" : "(on % study variation"), std::string::npos) << h.reason;
  }
  nestedtest::StudyRows blank = nestedtest::kBurst;
  blank[1][2][0] = "";
  const methodkit::Headline h =
      nestedHeadline(nestedAnova(nestedtest::readingsOf(blank), nestedtest::countsOf(blank), {"11", "14", "", "6"}));
  EXPECT_EQ(h.standing, Standing::NotAvailable);
  EXPECT_NE(h.reason.find("blank reading"), std::string::npos) << h.reason;
  EXPECT_EQ(h.figures[0].text, "N/A");
}

}  // namespace
}  // namespace nested
