#pragma once
// A study's headline: the few figures a quality engineer reads first and the
// gage's standing on them, as the method's own computation and verdict give
// them. The lab overview and the trend of a gage show one headline per study
// and know no method: each method says which figures are its headline, how
// its verdict maps to a standing, and the rule in one sentence for the
// legend.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/specification_rules.h"

namespace methodkit {

// Worst first, the order the overview sorts by.
enum class Standing { Unacceptable, Marginal, Acceptable, NotAvailable };

// "unacceptable", "marginal", "acceptable", "N/A".
std::string_view standingText(Standing standing);

// One figure of the headline: id is the figure's id in the method's export,
// text as the report screen writes it, value none when not available (then
// reason says why).
struct HeadlineFigure {
  std::string id;
  std::optional<double> value;
  std::string text;
  std::string reason{};
};

struct Headline {
  std::vector<HeadlineFigure> figures;  // in the order of the method's columns
  Standing standing = Standing::NotAvailable;
  std::string reason;  // why N/A; otherwise the verdict the standing rests on
  // The figure of an id; nullptr when the headline has none.
  const HeadlineFigure* figure(std::string_view id) const;
};

// A column of a method's headline: the figure's id, a short label, and the
// lines a run chart of the figure draws (10 and 30 for a percentage of the
// tolerance, 1.33 for Cg).
struct HeadlineColumn {
  std::string id;
  std::string label;
  std::vector<double> limits{};
};

// What a method's headline is: its columns, in order, and the rule of its
// standing in one sentence.
struct HeadlineKind {
  std::vector<HeadlineColumn> columns;
  std::string rule;
};

// A single-precision result of the computation: its value (the shortest
// decimal that reads back as the float), the text the screen shows for it
// without the blanks around it, N/A with the reason when it is not
// available.
HeadlineFigure headlineFigure(std::string id, float value, std::string shownText, std::string reason = {});

// The same for a double-precision result, none when not available.
HeadlineFigure headlineFigure(std::string id, const std::optional<double>& value, std::string shownText,
                              std::string reason = {});

// The gage verdict on R&R as percent of the tolerance as a standing: O.K.
// acceptable, may be acceptable marginal, needs improvement unacceptable.
Standing standingOf(GageVerdict verdict);

// The same bands for a percentage of the tolerance of a method without a
// verdict of its own (its magnitude: under 10, 10 to 30, above 30);
// NotAvailable for a percentage that is not available.
Standing percentStanding(float percentOfTolerance);

// The legend's words for those bands.
inline constexpr std::string_view kPercentBands =
    "under 10 acceptable, 10 to 30 marginal, above 30 unacceptable";

}  // namespace methodkit
