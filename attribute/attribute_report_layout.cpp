/*
 * Lays out the attribute agreement results as text: four report pages, a printout that joins them,
 * and five short result lines. The page builders place items by row and column and leave all
 * computing to the results they are given. Small figure functions turn each value into text and
 * put the not-available text in place of a missing one, so pages and printout show a figure alike.
 * Reasons for missing figures go through noticeText, which picks a single one.
 */
#include "attribute/attribute_report_layout.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "methodkit/entry_position.h"
#include "methodkit/printout.h"
#include "workbench/numbers.h"
#include "workbench/result_line.h"

namespace attribute {

namespace {

using methodkit::at;
using methodkit::margin;
using methodkit::ReportLayout;
using methodkit::ReportLine;

// The agreement page is packed without gaps from the table on: headings on rows 12 and 13, up to
// five appraisers on 14 to 18, Between on 19, All vs Std on 20 and the notice on 21. Moving the
// table or adding a row means moving the fixed rows too.
constexpr int kHeaderRow = 5;
constexpr int kTableRow = 12;
constexpr int kNoticeRow = 21;
// The three columns of an agreement: matched, %, interval; the within
// table from column 14, the standard's from column 46.
constexpr int kWithinColumn = 14;
constexpr int kStandardColumn = 46;
constexpr int kPercentOffset = 8;
constexpr int kIntervalOffset = 16;

std::string fixed(double v, int places) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", places, v);
  std::string s = text;
  // A value that rounds to zero shows no sign.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string letter(int appraiser) { return methodkit::operatorLetter(appraiser); }

// Gives matched over inspected, such as 18/20.
std::string matchedFigure(const Agreement& a) {
  if (!a.available()) return std::string(workbench::kNotAvailableText);
  return std::to_string(a.matched) + "/" + std::to_string(a.inspected);
}

// An unavailable agreement puts one N/A text in the matched column and leaves the percent and
// interval columns empty.
void addAgreement(ReportLine& line, int column, const Agreement& a) {
  line.items.push_back(at(column, matchedFigure(a)));
  if (!a.available()) return;
  line.items.push_back(at(column + kPercentOffset, percentFigure(a)));
  line.items.push_back(at(column + kIntervalOffset, intervalFigure(a)));
}

std::string scaleText(RatingScale scale) {
  switch (scale) {
    case RatingScale::Nominal:
      return "Nominal";
    case RatingScale::Ordinal:
      return "Ordinal";
    // Binary leaves the switch for the return below, which also serves any value outside the three
    // cases.
    case RatingScale::Binary:
      break;
  }
  return "Binary";
}

ReportLine headingLine(int row, std::string text) { return {row, true, {margin(std::move(text))}}; }

// The line is placed even when there is nothing to report, and its text is then empty.
ReportLine noticeLine(const AttributeResults& r) { return {kNoticeRow, true, {margin(noticeText(r))}}; }

// The pairs of appraisers, five to a column: the first five at column 2, the
// rest at column 41, the figure 8 columns on.
void addPairs(ReportLayout& layout, int firstRow, const AttributeResults& r,
              const std::function<std::string(const PairResults&)>& figure) {
  // Five appraisers make ten pairs, which just fill the two columns. Pair index 7 goes to firstRow
  // + 2 at column 41; an index of 10 would land on top of index 5.
  for (std::size_t i = 0; i < r.pairs.size(); ++i) {
    const PairResults& p = r.pairs[i];
    const int row = firstRow + static_cast<int>(i % 5);
    const int column = i < 5 ? 2 : 41;
    layout.push_back({row, true, {at(column, letter(p.first) + " - " + letter(p.second)), at(column + 8, figure(p))}});
  }
}

std::string ratedPair(const std::string& row, const std::string& column) { return row + "/" + column; }

}  // namespace

std::string percentText(double percent) { return fixed(percent, kPercentPlaces); }

std::string percentFigure(const Agreement& a) {
  return a.available() ? percentText(a.percent) : std::string(workbench::kNotAvailableText);
}

std::string intervalFigure(const Agreement& a) {
  if (!a.available()) return std::string(workbench::kNotAvailableText);
  return percentText(a.interval.low) + "-" + percentText(a.interval.high);
}

std::string statisticFigure(const Statistic& s) {
  return s.available() ? fixed(s.value, kStatisticPlaces) : std::string(workbench::kNotAvailableText);
}

// There is room for one notice, so the order sets the priority: a reason that stops the whole
// study, then parts left out, then the first reason found among the agreements and the verdict.
// The first appraiser speaks for the others. The list reads appraisers.front(), so there must be
// at least one appraiser unless an earlier return was taken.
std::string noticeText(const AttributeResults& r) {
  if (r.studyReason != Reason::None) return std::string(reasonText(r.studyReason));
  if (r.blankParts == 1) return "1 part with a blank rating is left out";
  if (r.blankParts > 1) return std::to_string(r.blankParts) + " parts with a blank rating are left out";
  for (Reason why : {r.appraisers.front().within.reason, r.between.reason, r.appraisers.front().vsStandard.reason,
                     r.verdictReason})
    if (why != Reason::None) return std::string(reasonText(why));
  return "";
}

// The within and standard halves of the table share the same three column offsets, so the headings
// and addAgreement stay in line as long as both use the constants.
ReportLayout agreementPage(const methodkit::ReportTexts& t, const ReportStudyTexts& study, const AttributeResults& r) {
  ReportLayout layout;
  layout.push_back({0, true, {at(23, "Attribute Agreement Study Report")}});
  methodkit::addPaperBlanks(layout, 1);
  methodkit::addGageHeader(layout, kHeaderRow,
                           methodkit::gageHeaderTexts(t, {{"Rating Scale:", scaleText(study.scale)},
                                                         {"Accept Rating:", study.acceptRating},
                                                         {"Known Standard:", study.knownStandard ? "Yes" : "No"}}));
  methodkit::addPaperBlanks(layout, 1);

  layout.push_back({kTableRow, true,
                    {margin("Appraiser"), at(kWithinColumn, "Within Appraiser"),
                     at(kStandardColumn, "Appraiser vs Standard")}});
  ReportLine columns{kTableRow + 1, true, {}};
  for (int c : {kWithinColumn, kStandardColumn}) {
    columns.items.push_back(at(c, "Matched"));
    columns.items.push_back(at(c + kPercentOffset, "Percent"));
    columns.items.push_back(at(c + kIntervalOffset, "95% CI"));
  }
  layout.push_back(std::move(columns));
  // The index counts from 0 but appraisers from 1, so index 0 is appraiser 1 on row 14.
  for (std::size_t a = 0; a < r.appraisers.size(); ++a) {
    ReportLine line{kTableRow + 2 + static_cast<int>(a), true, {margin(letter(static_cast<int>(a) + 1))}};
    addAgreement(line, kWithinColumn, r.appraisers[a].within);
    addAgreement(line, kStandardColumn, r.appraisers[a].vsStandard);
    layout.push_back(std::move(line));
  }
  // Between appraisers has no comparison with the standard, so the right half of this row carries
  // the verdict.
  ReportLine between{19, true, {margin("Between")}};
  addAgreement(between, kWithinColumn, r.between);
  between.items.push_back(at(kStandardColumn, "Verdict:"));
  between.items.push_back(at(kStandardColumn + 10, std::string(verdictText(r.verdict))));
  layout.push_back(std::move(between));
  // The reverse of the row above: this agreement exists against the standard alone, so the within
  // half stays empty.
  ReportLine all{20, true, {margin("All vs Std")}};
  addAgreement(all, kStandardColumn, r.allVsStandard);
  layout.push_back(std::move(all));
  layout.push_back(noticeLine(r));
  return layout;
}

// Appraisers take rows 6 to 10, and the two summary rows stay at 11 and 12 even when there are
// fewer than five. The band grades the Fleiss kappa against the standard, except on the Between
// row, where it grades the Fleiss kappa between appraisers.
ReportLayout kappaPage(const AttributeResults& r) {
  ReportLayout layout;
  layout.push_back({5, true,
                    {margin("Kappa"), at(14, "Fleiss Within"), at(30, "Fleiss vs Std"), at(46, "Cohen vs Std"),
                     at(62, "Band vs Std")}});
  for (std::size_t a = 0; a < r.appraisers.size(); ++a) {
    const AppraiserResults& x = r.appraisers[a];
    layout.push_back({6 + static_cast<int>(a),
                      true,
                      {margin(letter(static_cast<int>(a) + 1)), at(14, statisticFigure(x.fleissWithin)),
                       at(30, statisticFigure(x.fleissVsStandard)), at(46, statisticFigure(x.cohenVsStandard)),
                       at(62, std::string(bandText(kappaBand(x.fleissVsStandard))))}});
  }
  layout.push_back({11, true,
                    {margin("Between"), at(14, statisticFigure(r.fleissBetween)),
                     at(62, std::string(bandText(kappaBand(r.fleissBetween))))}});
  layout.push_back({12, true,
                    {margin("All vs Std"), at(30, statisticFigure(r.fleissAllVsStandard)),
                     at(46, statisticFigure(r.cohenAllVsStandard)),
                     at(62, std::string(bandText(kappaBand(r.fleissAllVsStandard))))}});
  // Without pairs, as with a single appraiser, the heading is left out too. Ten pairs use rows 15
  // to 19, clear of the notice on 21.
  if (!r.pairs.empty()) {
    layout.push_back(headingLine(14, "Cohen's kappa of each pair of appraisers:"));
    addPairs(layout, 15, r, [](const PairResults& p) { return statisticFigure(p.cohen); });
  }
  layout.push_back(noticeLine(r));
  return layout;
}

ReportLayout crossTabulationPage(const AttributeResults& r) {
  ReportLayout layout;
  const std::size_t k = r.categories.size();
  // This test comes first because without results the categories and tables below have nothing to
  // show.
  if (r.studyReason != Reason::None) {
    layout.push_back(noticeLine(r));
    return layout;
  }
  // Each table is printed as one line of k * k cells. Two ratings need four cells, at columns 22,
  // 32, 42 and 52; three would need nine, the last at column 102.
  if (k > 2) {
    layout.push_back(headingLine(5, "Cross-tabulations of more than two ratings are in the export (msr-report)."));
    return layout;
  }
  ReportLine heading{5, true, {margin("Cross-tabulation")}};
  // Cells run row by row: i / k picks the first rating and i % k the second. With two ratings, i =
  // 1 is the first rating against the second. addTable walks its cells in the same order, so each
  // count stands under its heading.
  for (std::size_t i = 0; i < k * k; ++i)
    heading.items.push_back(at(22 + 10 * static_cast<int>(i), ratedPair(r.categories[i / k], r.categories[i % k])));
  layout.push_back(std::move(heading));
  int row = 6;
  // Each call takes the next row. Five appraisers against the standard, the line for all and ten
  // pairs fill rows 6 to 21, which includes the row other pages use for the notice.
  const auto addTable = [&](std::string label, const CrossTable& table) {
    ReportLine line{row++, true, {margin(std::move(label))}};
    for (std::size_t i = 0; i < k * k; ++i)
      line.items.push_back(at(22 + 10 * static_cast<int>(i), std::to_string(table[i / k][i % k])));
    layout.push_back(std::move(line));
  };
  // A missing standard is the one reason that drops an appraiser's table; with any other reason
  // the counts are still shown. The line for all appears once at least one appraiser has a table.
  bool standard = false;
  for (std::size_t a = 0; a < r.appraisers.size(); ++a)
    if (r.appraisers[a].vsStandard.reason != Reason::NoStandard) {
      standard = true;
      addTable(letter(static_cast<int>(a) + 1) + " x Standard", r.appraisers[a].crossVsStandard);
    }
  if (standard) addTable("All x Standard", r.crossAllVsStandard);
  for (const PairResults& p : r.pairs) addTable(letter(p.first) + " x " + letter(p.second), p.cross);
  return layout;
}

// The page takes one of three forms: Kendall figures for an ordinal scale, a bare reason when
// effectiveness does not apply, or the three rates with their verdicts. The ordinal test must come
// first, or such a study could end at the reason instead of its Kendall figures.
ReportLayout effectivenessPage(const ReportStudyTexts& study, const AttributeResults& r) {
  ReportLayout layout;
  if (study.scale == RatingScale::Ordinal) {
    layout.push_back({5, true, {margin("Kendall"), at(14, "W Within"), at(30, "tau-b vs Std")}});
    for (std::size_t a = 0; a < r.appraisers.size(); ++a)
      layout.push_back({6 + static_cast<int>(a),
                        true,
                        {margin(letter(static_cast<int>(a) + 1)), at(14, statisticFigure(r.appraisers[a].kendallWithin)),
                         at(30, statisticFigure(r.appraisers[a].tauVsStandard))}});
    layout.push_back({11, true, {margin("Between"), at(14, statisticFigure(r.kendallBetween))}});
    if (!r.pairs.empty()) {
      layout.push_back(headingLine(13, "Kendall's tau-b of each pair of appraisers:"));
      addPairs(layout, 14, r, [](const PairResults& p) { return statisticFigure(p.tauB); });
    }
    layout.push_back(noticeLine(r));
    return layout;
  }
  // Not a binary study with a standard (or no figures at all): the reason
  // alone. A rate without ratings to count is N/A in its own column.
  const Reason why = r.appraisers.front().effectiveness.reason;
  // The first appraiser's reason decides for the whole page, so the list of appraisers must not be
  // empty here.
  if (why != Reason::None) {
    layout.push_back(headingLine(5, "Effectiveness, miss and false alarm rates:"));
    layout.push_back(headingLine(6, std::string(reasonText(why))));
    return layout;
  }
  layout.push_back({5, true,
                    {margin("Appraiser"), at(14, "Effectiveness"), at(36, "Miss Rate"), at(58, "False Alarm Rate")}});
  // Percent and interval share one column, as in 95.0 88.1-98.6, and a missing rate shows a single
  // N/A text.
  const auto figure = [](const Agreement& a) {
    return a.available() ? percentFigure(a) + " " + intervalFigure(a) : std::string(workbench::kNotAvailableText);
  };
  // Each appraiser takes two rows, the rates and below them their verdicts. The fifth uses rows 14
  // and 15, which leaves row 16 free before the verdict on 17.
  for (std::size_t a = 0; a < r.appraisers.size(); ++a) {
    const AppraiserResults& x = r.appraisers[a];
    const int row = 6 + 2 * static_cast<int>(a);
    layout.push_back({row,
                      true,
                      {margin(letter(static_cast<int>(a) + 1)), at(14, figure(x.effectiveness)),
                       at(36, figure(x.missRate)), at(58, figure(x.falseAlarmRate))}});
    layout.push_back({row + 1,
                      true,
                      {at(14, std::string(verdictText(x.effectivenessVerdict))),
                       at(36, std::string(verdictText(x.missVerdict))),
                       at(58, std::string(verdictText(x.falseAlarmVerdict)))}});
  }
  layout.push_back({17, true, {margin("Verdict:"), at(14, std::string(verdictText(r.verdict)))}});
  layout.push_back(noticeLine(r));
  return layout;
}

// Builds the pages afresh from the results, whichever page is on the screen.
std::vector<std::string> attributePrintout(const methodkit::ReportTexts& t, const ReportStudyTexts& study,
                                           const AttributeResults& r) {
  std::vector<std::string> lines = methodkit::printoutHead(t.reportHeading, t.date, "ATTRIBUTE MEASUREMENT SYSTEM STUDY");
  const ReportLayout pages[] = {agreementPage(t, study, r), kappaPage(r), crossTabulationPage(r),
                                effectivenessPage(study, r)};
  for (const ReportLayout& page : pages) {
    // Comparing addresses picks out the first page, which needs no blank line before it because it
    // follows the heading.
    if (&page != &pages[0]) lines.emplace_back();
    // A blank line is dropped when the line before it is blank. The separator and a page's own
    // leading blanks therefore shrink to one blank line.
    for (std::string& line : methodkit::reportPaperLines(page))
      if (!line.empty() || lines.empty() || !lines.back().empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// The position of each line in the array is fixed, and a value starts at its label's length plus
// 2: Between: has 8 characters and its value goes to 10, All vs Std: has 11 and its value goes to
// 13. A longer label needs its number raised, or the value runs into it.
std::array<std::string, 5> attributeResultLines(const AttributeResults& r) {
  using workbench::resultValueText;
  // Availability is passed along with the number, so the text function can tell a missing percent
  // from a real zero.
  const auto percent = [](const Agreement& a) {
    return resultValueText(static_cast<float>(a.percent), kPercentPlaces, a.available());
  };
  std::array<std::string, 5> lines = {workbench::resultLine("Between:"), workbench::resultLine("All vs Std:"),
                                      workbench::resultLine("Worst:"), workbench::resultLine("Lowest Within:"),
                                      workbench::resultLine("Verdict:")};
  workbench::writeIntoResultLine(lines[0], 10, percent(r.between));
  workbench::writeIntoResultLine(
      lines[0], 23,
      "Fleiss Kappa: " + resultValueText(static_cast<float>(r.fleissBetween.value), kStatisticPlaces,
                                         r.fleissBetween.available()));
  // The interval is added in brackets when there is one; otherwise the percent text stands alone.
  std::string all = percent(r.allVsStandard);
  if (r.allVsStandard.available())
    all += " (" + resultValueText(static_cast<float>(r.allVsStandard.interval.low), kPercentPlaces) + "-" +
           resultValueText(static_cast<float>(r.allVsStandard.interval.high), kPercentPlaces) + ")";
  workbench::writeIntoResultLine(lines[1], 13, all);
  // Appraiser numbers count from 1 and 0 means there is none. The test must come before the
  // subtraction, since 0 - 1 would index far outside the vector; appraiser 3 reads element 2.
  if (r.worstAppraiser > 0) {
    const AppraiserResults& w = r.appraisers[static_cast<std::size_t>(r.worstAppraiser - 1)];
    workbench::writeIntoResultLine(lines[2], 8,
                                   letter(r.worstAppraiser) + " Eff " + percent(w.effectiveness) + " Miss " +
                                       percent(w.missRate) + " FA " + percent(w.falseAlarmRate));
  } else {
    workbench::writeIntoResultLine(lines[2], 8, std::string(workbench::kNotAvailableText));
  }
  // The same rule holds for the lowest within agreement: 0 gives the N/A text and the vector is
  // not read.
  workbench::writeIntoResultLine(
      lines[3], 16,
      r.lowestWithin > 0
          ? letter(r.lowestWithin) + " " + percent(r.appraisers[static_cast<std::size_t>(r.lowestWithin - 1)].within)
          : std::string(workbench::kNotAvailableText));
  workbench::writeIntoResultLine(lines[4], 10, std::string(verdictText(r.verdict)));
  return lines;
}

}  // namespace attribute
