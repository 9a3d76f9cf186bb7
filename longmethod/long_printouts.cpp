#include "longmethod/long_printouts.h"

#include <cmath>

#include "workbench/record_fields.h"
#include "workbench/numbers.h"

namespace longmethod {

namespace {

using workbench::isNotAvailable;
using workbench::StudyText;

constexpr std::string_view kPercentMask = "###.#";
constexpr std::string_view kCategoriesMask = "##.# ";
constexpr std::string_view kPartNumberMask = "##";
constexpr const char* kRowLabels[] = {"Repeatability", "Reproducibility", "Gage R & R", "Part to Part"};

bool available(float v) { return !isNotAvailable(v); }

std::string figureFrom(double value, bool isAvailable, std::string_view mask) {
  return isAvailable ? workbench::formatMask(value, mask) : std::string(kNotAvailableFigure);
}

// The value a medium formats: the stored single on the screen, the value of
// its decimal text on paper.
double shownValue(float v, LongMedium medium) {
  return medium == LongMedium::Paper ? workbench::decimalTextValue(v) : static_cast<double>(v);
}

std::string figure(float v, std::string_view mask, LongMedium medium) {
  return figureFrom(shownValue(v, medium), available(v), mask);
}

// A printed line built from left to right: at(n, text) continues the line at
// column n. When what stands before already reaches column n (a value too
// wide for its place), the text follows it after one blank, so neither is
// lost.
class PrintLine {
 public:
  PrintLine() = default;
  explicit PrintLine(std::string_view text) : line_(text) {}
  PrintLine& at(int column, std::string_view text) {
    const auto start = static_cast<std::size_t>(column - 1);
    if (line_.size() <= start)
      line_.resize(start, ' ');
    else
      line_ += ' ';
    line_ += text;
    return *this;
  }
  PrintLine& then(std::string_view text) {
    line_ += text;
    return *this;
  }
  std::string str() const { return line_; }

 private:
  std::string line_;
};

// "TRIAL " and the trial printed as a number: sign blank before, one blank after.
std::string trialHeading(int t) { return "TRIAL " + workbench::numberText(static_cast<float>(t)) + " "; }

// Lines 1 to 6 of every printout: heading, date, blank, title, underline, blank.
void addPrintoutHead(std::vector<std::string>& lines, const LongReportTexts& texts) {
  lines.push_back(PrintLine().at(headingColumn(texts.reportHeading.size()), texts.reportHeading).str());
  lines.push_back(PrintLine().at(60, "DATE: " + texts.date).str());
  lines.emplace_back();
  lines.push_back(PrintLine().at(23, "VARIABLE MEASUREMENT SYSTEM STUDY").str());
  lines.push_back(PrintLine().at(23, std::string(33, '-')).str());
  lines.emplace_back();
}

}  // namespace

LongReportTexts longReportTexts(workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  LongReportTexts t;
  t.reportHeading = session.config.reportHeading;
  t.date = session.con().today();
  t.gageNumber = w.gageNumber;
  t.gageName = w.gageName;
  t.gageType = w.gageType;
  t.partNumber = w.text(StudyText::PartNumber);
  t.characteristic = w.text(StudyText::Characteristic);
  t.minimumSpec = w.text(StudyText::MinimumSpec);
  t.maximumSpec = w.text(StudyText::MaximumSpec);
  t.process = w.text(StudyText::Process);
  t.performedBy = w.text(StudyText::PerformedBy);
  t.comment = w.text(StudyText::Comment);
  return t;
}

LongSpecificationTexts longSpecificationTexts(const workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  return {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec), w.text(StudyText::Process)};
}

std::string longFigure(float v, std::string_view mask) { return figure(v, mask, LongMedium::Screen); }

std::string longPartFigure(float v, std::string_view mask) {
  return available(v) ? workbench::formatMask(v, mask) : std::string(kDeletedPartFigure);
}

std::string longFigure(float v, std::string_view mask, std::size_t width) {
  return available(v) ? workbench::fitFigure(v, mask, width) : std::string(kNotAvailableFigure);
}

std::string longPartFigure(float v, std::string_view mask, std::size_t width) {
  return available(v) ? workbench::fitFigure(v, mask, width) : std::string(kDeletedPartFigure);
}

LongTableRow longTableRow(const LongComputation& c, int k, LongMedium medium) {
  const LongResults& r = c.results;
  const auto slot = [&](std::size_t s) { return r.slots.at(s); };
  const auto kk = static_cast<std::size_t>(k);
  LongTableRow row;
  row.label = kRowLabels[k - 1];
  row.spread = figure(slot(kk), c.stageOne.dataMask, medium);
  if (medium == LongMedium::Screen || available(r[kTV]))
    row.percentOfStudy = figure(slot(4 + kk), kPercentMask, medium);
  if (available(r[kTolerance])) row.percentOfTolerance = figure(slot(8 + kk), kPercentMask, medium);
  if (available(r[kProcess])) {
    if (k < 4) {
      row.percentOfProcess = figure(slot(12 + kk), kPercentMask, medium);
    } else if (available(r[kPVPercentProcessAdjusted])) {
      row.percentOfProcess = figure(r[kPVPercentProcessAdjusted], kPercentMask, medium);
    } else {
      // Without a gage R&R there was nothing to compare the process with.
      row.percentOfProcess = available(r[kGageRR]) ? std::string(kProcessBelowRRFigure)
                                                   : std::string(kNotAvailableFigure);
    }
  }
  return row;
}

std::string longGageVerdictLine(const LongComputation& c) {
  return "Based on % Tol.: " + std::string(verdictText(c.verdicts.gage));
}

// The figures of the tolerance line each keep to the room before the next
// label (and the frame): long measurement texts make the DataMask wider
// than the line has columns for.
std::string longToleranceFigure(const LongComputation& c) {
  return longFigure(c.results[kTolerance], "#" + c.stageOne.dataMask, 11);
}

std::string longProcessFigure(const LongComputation& c) {
  return longFigure(c.results[kProcess], c.stageOne.dataMask, 9);
}

std::string longStudyVariationFigure(const LongComputation& c) {
  return longFigure(c.results[kTV], c.stageOne.dataMask, 12);
}

std::string longCategoriesFigure(const LongComputation& c, LongMedium medium) {
  return figure(c.results[kDistinctCategories], kCategoriesMask, medium) +
         std::string(verdictText(c.verdicts.categories));
}

int headingColumn(std::size_t headingLength) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double column = std::nearbyint(40.0 - static_cast<double>(headingLength) / 2.0);
  return column < 1.0 ? 1 : static_cast<int>(column);
}

std::vector<std::string> longReportPrintout(const LongReportTexts& texts, const LongComputation& c) {
  std::vector<std::string> lines;
  addPrintoutHead(lines, texts);
  lines.push_back(PrintLine().at(23, "AVERAGE AND RANGE (LONG) METHOD").str());
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back(PrintLine("Gage Number:").at(18, texts.gageNumber).at(41, "Minimum Spec:")
                      .at(64, texts.minimumSpec).str());
  lines.push_back(PrintLine("Gage Name:").at(18, texts.gageName).at(41, "Maximum Spec:")
                      .at(64, texts.maximumSpec).str());
  lines.push_back(PrintLine("Gage Type:").at(18, texts.gageType).at(41, "Process (6 Std. Dev.):")
                      .at(64, texts.process).str());
  lines.push_back(PrintLine("Part No./Name:").at(18, texts.partNumber).at(41, "Characteristic:")
                      .at(64, texts.characteristic).str());
  lines.push_back(PrintLine("Performed By: ").at(18, texts.performedBy).str());
  lines.emplace_back();
  lines.push_back("Comment:" + texts.comment);
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back(PrintLine().at(20, "5.15").at(35, "% VAR.").at(50, " %").at(65, "% PROCESS").str());
  lines.push_back(PrintLine().at(20, "STD. DEV").at(35, "STUDY").at(50, "TOL.").at(65, "(ADJUSTED)").str());
  for (int k = 1; k <= 4; ++k) {
    const LongTableRow row = longTableRow(c, k, LongMedium::Paper);
    PrintLine line(row.label);
    line.at(19, row.spread);
    if (!row.percentOfStudy.empty()) line.at(35, row.percentOfStudy);
    if (!row.percentOfTolerance.empty()) line.at(49, row.percentOfTolerance);
    if (!row.percentOfProcess.empty()) line.at(67, row.percentOfProcess);
    lines.push_back(line.str());
  }
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back(longGageVerdictLine(c));
  lines.emplace_back();
  lines.push_back(PrintLine("Tolerance:").at(13, longToleranceFigure(c)).at(25, "Process (Adjusted):")
                      .at(45, longProcessFigure(c)).at(55, "Study Var.:")
                      .at(68, longStudyVariationFigure(c)).str());
  lines.push_back(PrintLine("No. Distinct Categories:").at(26, longCategoriesFigure(c, LongMedium::Paper))
                      .str());
  return lines;
}

std::vector<std::string> longDataTablePrintout(const LongReportTexts& texts, const LongComputation& c,
                                               const LongMeasurementGrid& grid,
                                               const StudyCounts& counts) {
  const LongStageOne& s = c.stageOne;
  std::vector<std::string> lines;
  addPrintoutHead(lines, texts);
  for (int o = 1; o <= counts.operators; ++o) {
    lines.emplace_back();
    lines.push_back(PrintLine().at(35, std::string("OPERATOR ") + static_cast<char>('A' + o - 1)).str());
    lines.push_back(PrintLine().at(35, "----------").str());
    lines.emplace_back();
    PrintLine heading;
    heading.at(2, "PART");
    for (int t = 1; t <= counts.trials; ++t) heading.at(12 * t, trialHeading(t));
    lines.push_back(heading.at(60, "AVERAGE").at(71, "RANGE").str());
    for (int p = 1; p <= counts.parts; ++p) {
      PrintLine line;
      line.at(2, workbench::formatMask(p, kPartNumberMask));
      for (int t = 1; t <= counts.trials; ++t) line.at(12 * t, workbench::trimTrailingBlanks(grid.cell(p, o, t)));
      line.at(60, longPartFigure(s.M(p, o), s.dataMask)).at(70, longPartFigure(s.R(p, o), s.dataMask));
      lines.push_back(line.str());
    }
    lines.emplace_back();
    lines.push_back(PrintLine().at(2, "AVG. MEAS:").at(13, longFigure(s.XA(o), s.dataMask))
                        .at(30, "AVG. RANGE:").at(42, longFigure(s.RB(o), s.dataMask)).str());
    lines.emplace_back();
  }
  return lines;
}

void printLongPrintout(workbench::StudySession& session, const std::vector<std::string>& lines,
                       int location) {
  console::Printer& printer = session.platform.printer;
  for (const std::string& line : lines) session.trap.run(location, [&] { printer.printLine(line); });
  session.trap.run(location, [&] { printer.formFeed(); });
}

}  // namespace longmethod
