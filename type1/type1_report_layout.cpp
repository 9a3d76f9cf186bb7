/*
 * Builds the report of a Type 1 study as lists of lines that serve screen and paper at once, and
 * the five result lines for the hand-off. A line carries its screen row, 0 for print only, and a
 * flag for whether it is printed; an item likewise carries a screen column and a paper column, 0
 * where it is left out. The figures come mainly as ready texts from type1FigureTexts, so their
 * rounding is not decided here. Nothing is kept between calls: each layout is made from its
 * arguments.
 */
#include "type1/type1_report_layout.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "methodkit/report_texts.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"
#include "workbench/result_line.h"

namespace capability {

namespace {

using methodkit::at;
using methodkit::margin;
using methodkit::ReportItem;
using methodkit::ReportLayout;
using methodkit::ReportLine;

constexpr int kHeaderRow = 5;
constexpr int kFiguresRow = 11;
constexpr int kVerdictRow = 20;
constexpr int kNoticeRow = 21;
constexpr int kValueColumn = 18;
constexpr int kRightLabelColumn = 41;
constexpr int kRightValueColumn = 64;
constexpr int kLastColumn = 79;
constexpr int kReadingsPerLine = 5;
constexpr int kPaperWidth = 80;

ReportItem onPaper(int column, std::string text) { return {0, column, std::move(text)}; }

ReportLine pairLine(int row, std::string leftLabel, std::string left, std::string rightLabel, std::string right) {
  return {row,
          true,
          {margin(std::move(leftLabel)), at(kValueColumn, std::move(left)), at(kRightLabelColumn, std::move(rightLabel)),
           at(kRightValueColumn, std::move(right))}};
}

// Row 21: the first notice, and the key of the page that shows the others.
std::string noticeRowText(const std::vector<std::string>& notices) {
  if (notices.empty()) return {};
  if (notices.size() == 1) return notices.front();
  const std::string more = " (<" + std::string(kNotesKey) + ">: " + std::to_string(notices.size() - 1) + " more)";
  // The row holds 78 characters. With three notices the tail " (<N>: 2 more)" takes 14, which
  // leaves 64 for the first notice; a longer one is cut so that the key stays visible.
  const std::size_t room = static_cast<std::size_t>(kLastColumn - 1) - more.size();
  return notices.front().substr(0, room) + more;
}

// The readings typed, five to a line where they fit, each with its number:
// "##) " and the readings' DataMask, each column as wide as its widest
// reading and a blank.
void addReadingsList(ReportLayout& layout, const Type1Readings& readings) {
  // Readings are numbered from 1, so element 0 of the array is left out.
  const workbench::DataFormat format =
      workbench::dataFormat(std::span<const std::string>(readings.texts).subspan(1));
  std::vector<std::string> items;
  std::size_t widest = 0;
  for (int i = 1; i <= kMaxReadings; ++i) {
    const std::string& text = readings.text(i);
    if (methodkit::blankText(text)) continue;
    // A mask without # has no place for digits, so the reading is printed as typed.
    const std::string value = format.mask.find('#') == std::string::npos
                                  ? workbench::trimTrailingBlanks(text)
                                  : workbench::formatMask(workbench::valueOf(text), format.mask);
    items.push_back(workbench::formatMask(i, "##") + ") " + value);
    widest = std::max(widest, items.back().size());
  }
  // The width is at least 4 + 8 + 1 = 13, which starts the columns at 1, 14, 27, 40 and 53. 80 /
  // 13 would allow 6 to a line and is held to 5; a widest item of 16 gives width 17 and 4 to a
  // line. The lower bound of 1 matters for a very wide item: with 0 the size test below would
  // never be met and everything would run into one line.
  const int width = static_cast<int>(std::max<std::size_t>(widest + 1, 4 + kReadingWidth + 1));
  const std::size_t perLine = static_cast<std::size_t>(std::clamp(kPaperWidth / width, 1, kReadingsPerLine));
  ReportLine line;
  for (std::string& item : items) {
    line.items.push_back(onPaper(1 + width * static_cast<int>(line.items.size()), std::move(item)));
    if (line.items.size() == perLine) {
      layout.push_back(std::move(line));
      // The moved-from line is in an unspecified state, so it is reset before the next reading.
      line = {};
    }
  }
  // Adds the last, partly filled line; without readings nothing is added.
  if (!line.items.empty()) layout.push_back(std::move(line));
}

// A figure text as a result line writes it: no 0 before the point, no
// trailing zeros, no point without decimals (".00048", "5", "-.5").
std::string resultLineFigure(std::string figure) {
  if (figure == workbench::kNotAvailableText) return figure;
  // Zeros are dropped only behind a point: "100" stays, while "5.000" becomes "5." and then "5".
  if (figure.find('.') != std::string::npos) {
    figure.erase(figure.find_last_not_of('0') + 1);
    if (figure.back() == '.') figure.pop_back();
  }
  const std::size_t zero = figure.front() == '-' ? 1 : 0;
  // "0.0048" becomes ".0048" and "-0.5" becomes "-.5"; a lone "0" is too short to match and stays.
  if (figure.size() > zero + 1 && figure.compare(zero, 2, "0.") == 0) figure.erase(zero, 1);
  // "-0.000" has shrunk to "-0" by now and is written as a plain 0.
  if (figure.empty() || figure == "-" || figure == "-0") figure = "0";
  return figure;
}

}  // namespace

ReportLayout type1ReportLayout(const methodkit::ReportTexts& t, const Type1Specification& spec,
                               const Type1Results& r, const Type1Readings& readings) {
  const Type1FigureTexts f = type1FigureTexts(r, spec);
  ReportLayout layout;
  for (std::string& line : methodkit::studyPrintoutHead(t)) layout.push_back({0, true, {onPaper(1, std::move(line))}});
  layout.push_back({0, true, {onPaper(23, "Type 1 Gage Study Report")}});
  methodkit::addPaperBlanks(layout, 2);

  methodkit::addGageHeader(layout, kHeaderRow,
                           methodkit::gageHeaderTexts(t, {{"Minimum Spec:", t.minimumSpec},
                                                         {"Maximum Spec:", t.maximumSpec},
                                                         {"Reference Value:", f.reference}}));
  // The performer on screen row 9 too, beside the study date; the study
  // number and unit on the printed line under it.
  ReportLine& performedBy = layout[layout.size() - 3];
  // The edits here find their lines by counting back from the end, which relies on addGageHeader
  // ending with the performer, the study number and the comment. They must come before the next
  // blanks are added. Nothing may be pushed to layout while performedBy is in use, as growth could
  // leave the reference dangling.
  performedBy.screenRow = kHeaderRow + 4;
  performedBy.items.push_back(at(kRightLabelColumn, "Study Date:"));
  performedBy.items.push_back(at(kRightValueColumn, t.studyDate));
  layout[layout.size() - 2].items = {onPaper(1, "Study Number:"), onPaper(kValueColumn, t.studyNumber),
                                     onPaper(kRightLabelColumn, "Unit:"), onPaper(kRightValueColumn, t.unit)};
  // The printed comment stands one blank after its label, on the screen
  // right behind it.
  layout.back().items = {{2, 0, "Comment:" + t.comment}, onPaper(1, "Comment: " + t.comment)};
  methodkit::addPaperBlanks(layout, 2);

  // The eight pairs fill screen rows 11 to 18 and the interval row 19, right above the verdict on
  // 20. One more row here would collide with it.
  int row = kFiguresRow;
  layout.push_back(pairLine(row++, "Resolution:", f.resolution, "Resolution % of T:", f.resolutionPercent));
  layout.push_back(pairLine(row++, "Readings (n):", f.readings, "Tolerance (T):", f.tolerance));
  layout.push_back(pairLine(row++, "Mean:", f.mean, "Percent of Tol. K:", f.tolerancePercent));
  layout.push_back(pairLine(row++, "Std Dev (s):", f.deviation, "Study Variation:", f.studyVariation));
  layout.push_back(pairLine(row++, "Bias:", f.bias, "|Bias| % of T:", f.biasPercentOfTolerance));
  layout.push_back(pairLine(row++, "Cg:", f.cg, "Cgk:", f.cgk));
  layout.push_back(pairLine(row++, "%Var(EV):", f.percentVariationEV, "%Var(EV+Bias):", f.percentVariationEVBias));
  layout.push_back(pairLine(row++, "t (df " + f.degreesOfFreedom + "):", f.t, "p:", f.p));
  // The interval has the row to itself: two figures of 8-character readings.
  layout.push_back({row++, true, {margin("Bias 95% CI:"), at(kValueColumn, f.interval)}});
  layout.push_back({kVerdictRow, true, {margin(f.verdict), at(kRightLabelColumn, f.biasTest)}});
  const std::vector<std::string> notices = type1Notices(r);
  // The screen has a single row for the notices, so this line is not printed; the paper lines
  // after it give each notice in full.
  layout.push_back({kNoticeRow, false, {margin(noticeRowText(notices))}});
  // Without notices this is a blank printed line.
  layout.push_back({0, true, {onPaper(1, notices.empty() ? std::string() : notices.front())}});
  for (std::size_t i = 1; i < notices.size(); ++i) layout.push_back({0, true, {onPaper(1, notices[i])}});

  methodkit::addPaperBlanks(layout, 2);
  layout.push_back({0, true, {onPaper(1, "Readings:")}});
  methodkit::addPaperBlanks(layout, 1);
  addReadingsList(layout, readings);
  return layout;
}

ReportLayout type1NotesLayout(const methodkit::ReportTexts& t, const Type1Results& r) {
  ReportLayout layout;
  layout.push_back(pairLine(4, "Gage Number:", t.gageNumber, "Study Number:", t.studyNumber));
  layout.push_back(pairLine(5, "Part No./Name:", t.partNumber, "Study Date:", t.studyDate));
  layout.push_back(pairLine(6, "Performed By:", t.performedBy, "Unit:", t.unit));
  // A plan of 0 or less shows as a blank, not as a number.
  layout.push_back(pairLine(8, "Readings (n):", std::to_string(r.readings), "Readings Planned:",
                            r.planned > 0 ? std::to_string(r.planned) : std::string()));
  layout.push_back({10, true, {margin("Notices:")}});
  const std::vector<std::string> notices = type1Notices(r);
  int row = 11;
  if (notices.empty()) layout.push_back({row, true, {margin("None")}});
  for (const std::string& notice : notices) layout.push_back({row++, true, {margin(notice)}});
  return layout;
}

std::array<std::string, 5> type1ResultLines(const Type1Results& r, const Type1Specification& spec) {
  using workbench::writeResultValue;
  const Type1FigureTexts f = type1FigureTexts(r, spec);
  // The positions written to below depend on these labels: each is the end of its label plus 2,
  // such as 3 + 2 = 5 for Cg and 26 + 2 = 28 for Cgk. A label changed in length needs its position
  // changed too.
  std::array<std::string, 5> lines = {
      workbench::resultLine("Cg:                   Cgk:"), workbench::resultLine("Bias:                 p:"),
      workbench::resultLine("%Var(EV):             %Var(EV+Bias):"),
      workbench::resultLine("Mean:                 Std Dev:"), workbench::resultLine("n:                    Ref:")};
  const auto value = [](std::string& line, std::size_t position, float v, int decimals) {
    // The last argument tells a real figure from NotAvailableValue.
    writeResultValue(line, position, v, decimals, methodkit::available(v));
  };
  // Cg, Cgk and p with the places the report shows them with, the mean and
  // the reference as their texts: every digit of 8 significant ones.
  workbench::writeIntoResultLine(lines[0], 5, resultLineFigure(f.cg));
  workbench::writeIntoResultLine(lines[0], 28, resultLineFigure(f.cgk));
  workbench::writeIntoResultLine(lines[1], 7, resultLineFigure(f.bias));
  workbench::writeIntoResultLine(lines[1], 26, resultLineFigure(f.p));
  value(lines[2], 11, r.percentVariationEV, kPercentPlaces);
  value(lines[2], 38, r.percentVariationEVBias, kPercentPlaces);
  workbench::writeIntoResultLine(lines[3], 7, resultLineFigure(f.mean));
  workbench::writeIntoResultLine(lines[3], 32, resultLineFigure(f.deviation));
  // The count goes in straight from the results, since n is known even where the other figures are
  // N/A.
  workbench::writeIntoResultLine(lines[4], 4, std::to_string(r.readings));
  workbench::writeIntoResultLine(lines[4], 28, resultLineFigure(f.reference));
  return lines;
}

}  // namespace capability
