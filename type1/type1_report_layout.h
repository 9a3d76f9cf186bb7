#pragma once
// The Type 1 study report, described once as pages of lines and drawn from
// that one layout on the report screens or printed on paper; every figure's
// text as the report shows it (which the report tool's export writes too);
// and the five result lines handed to LEDGPOST.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "type1/type1_computation.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"

namespace capability {

// The places each figure is shown with, from the readings' decimals d:
// the mean, the bias and its interval with d + 2, the standard deviation
// with d + 4; the indices, t and p with 3, the %Var figures with 2, the
// resolution with 1.
struct Type1Places {
  int mean, deviation;
};
Type1Places placesOf(const Type1Results& r);
inline constexpr int kIndexPlaces = 3;
inline constexpr int kPercentPlaces = 2;
inline constexpr int kResolutionPlaces = 1;

// A figure with a fixed number of decimals, a 0 before the point, no blanks;
// "N/A" for NotAvailableValue. Taken from the single's decimal text.
std::string fixedFigure(float v, int decimals);

// A figure compared with a decimal limit: with `decimals` places, and with
// more where the rounded figure would stand on the other side of the limit
// than the decision taken from the value (1.32952 against 1.33 is "1.3295",
// not "1.330"), so that paper and verdict agree. `above` is the decision:
// v > limit when `strict`, otherwise v >= limit.
std::string limitFigure(float v, int decimals, float limit, bool strict, bool above);

// Every figure of the report as its screen shows it.
struct Type1FigureTexts {
  std::string readings, reference, tolerance, tolerancePercent, studyVariation;
  std::string mean, deviation, bias, biasPercentOfTolerance;
  std::string cg, cgk, percentVariationEV, percentVariationEVBias;
  std::string degreesOfFreedom, t, p;
  std::string confidenceLow, confidenceHigh, interval;
  std::string resolution, resolutionPercent;
  std::string verdict, biasTest;
};
// The reference value and specifications as typed.
Type1FigureTexts type1FigureTexts(const Type1Results& r, const Type1Specification& specification);

// The notices the study raises, each shown: why figures are N/A, fewer
// or more readings than planned, a resolution above 5 % of the tolerance.
std::vector<std::string> type1Notices(const Type1Results& r);
// "Fewer readings than planned: 5 of 10" (or "More ..." for a study
// holding readings beyond the planned number).
std::string plannedNotice(const Type1Results& r);

// The report's first page, report screen 7: the header from screen row 5
// (reference value and specifications in its right column, the performer
// and the study date on row 9), the figures on rows 11 to 19 (the bias
// interval on a row of its own), the verdict and the bias test on row 20,
// the first notice on row 21 (naming the key of the others); the
// printout's heading lines, the study number and unit, every notice and the
// list of readings are on paper too.
methodkit::ReportLayout type1ReportLayout(const methodkit::ReportTexts& texts,
                                          const Type1Specification& specification, const Type1Results& results,
                                          const Type1Readings& readings);

// The key of the second page and the screen it is drawn on.
inline constexpr std::string_view kNotesKey = "N";
inline constexpr int kNotesScreen = 5;
// The second page, screen 5: the study (number, date, unit, performer, the
// readings typed and planned) and every notice. Its paper is the first
// page's, which holds all of it.
methodkit::ReportLayout type1NotesLayout(const methodkit::ReportTexts& texts, const Type1Results& results);

// The 45-character result lines: "Cg: ... Cgk: ...", "Bias: ... p: ...",
// "%Var(EV): ... %Var(EV+Bias): ...", "Mean: ... Std Dev: ...",
// "n: ... Ref: ...".
// The figures with the places the report shows them with, the mean and the
// reference as their texts.
std::array<std::string, 5> type1ResultLines(const Type1Results& results, const Type1Specification& specification);

}  // namespace capability
