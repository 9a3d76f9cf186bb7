#pragma once
// The attribute agreement report, each page described once as lines and
// drawn from that one layout on its report screen or printed on paper; and
// the five result lines handed to LEDGPOST.
//
//   Agreement (screen 7): the gage header from row 5; the table of each
//     appraiser within and against the standard (matched, %, 95 % CI) on
//     rows 12-18, between appraisers on row 19 with the verdict, all
//     appraisers against the standard on row 20, a notice on row 21.
//   Kappa (K, screen 8): Fleiss' kappa within and against the standard,
//     Cohen's kappa against the standard with the band, each appraiser on
//     rows 6-10, between on 11, all against the standard on 12; Cohen's
//     kappa of each pair of appraisers on rows 15-19.
//   Cross-tabulations (C, screen 8): a row per table (each appraiser and
//     all against the standard, each pair), a column per (row, column)
//     rating, for a study of at most two ratings.
//   Effectiveness or Kendall (E, screen 8): effectiveness, miss and false
//     alarm rates with their verdicts on a binary scale with a standard;
//     Kendall's W and tau-b on an ordinal scale.

#include <array>
#include <string>
#include <vector>

#include "attribute/attribute_computation.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"

namespace attribute {

// A percentage with its two decimals, no sign on a zero: "84.00".
std::string percentText(double percent);
// "84.00"; "N/A" when not available.
std::string percentFigure(const Agreement& a);
// "70.89-92.83".
std::string intervalFigure(const Agreement& a);
// "0.8774", "-0.0312"; "N/A".
std::string statisticFigure(const Statistic& s);

struct ReportStudyTexts {
  RatingScale scale = RatingScale::Binary;
  std::string acceptRating;
  bool knownStandard = true;
};

methodkit::ReportLayout agreementPage(const methodkit::ReportTexts& texts, const ReportStudyTexts& study,
                                      const AttributeResults& results);
methodkit::ReportLayout kappaPage(const AttributeResults& results);
methodkit::ReportLayout crossTabulationPage(const AttributeResults& results);
methodkit::ReportLayout effectivenessPage(const ReportStudyTexts& study, const AttributeResults& results);

// The whole report on paper: the printout head, then every page.
std::vector<std::string> attributePrintout(const methodkit::ReportTexts& texts, const ReportStudyTexts& study,
                                           const AttributeResults& results);

// The notice of the study: why the study has no figures, else how many
// parts were left out, else the first reason a figure of the first page is
// N/A; empty when there is none.
std::string noticeText(const AttributeResults& results);

// "Between: ... Fleiss Kappa: ...", "All vs Std: ... (low-high)",
// "Worst: x Eff ... Miss ... FA ...", "Lowest Within: x ...",
// "Verdict: ...".
std::array<std::string, 5> attributeResultLines(const AttributeResults& results);

}  // namespace attribute
