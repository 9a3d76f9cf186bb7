#include "shortmethod/short_printout.h"

#include <algorithm>

#include "shortmethod/short_report_layout.h"
#include "workbench/numbers.h"

namespace shortmethod {

namespace {

using workbench::StudyText;

// A printed line built from left to right, each text from its print
// position on. When what stands before already reaches that position (a text
// too wide for its place), the text follows it after one blank, so neither
// is lost.
std::string lineOf(const ReportRow& row) {
  std::string line;
  for (const ReportItem& item : row) {
    const auto start = static_cast<std::size_t>(item.column - 1);
    if (line.size() <= start)
      line.resize(start, ' ');
    else
      line += ' ';
    line += item.text;
  }
  return line;
}

// 40 minus half the heading's length, rounded to the nearest integer with
// halves to even; at least 1.
int headingColumn(std::size_t length) {
  return std::max(1, static_cast<int>(workbench::roundTo(40.0 - static_cast<double>(length) / 2.0, 0)));
}

}  // namespace

ShortReportTexts shortReportTexts(workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  ShortReportTexts t;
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

std::vector<std::string> shortReportPrintout(const ShortReportTexts& t, const ShortMeasurementGrid& grid,
                                             const ShortCounts& counts, const ShortComputation& c) {
  std::vector<std::string> lines = {
      lineOf({{headingColumn(t.reportHeading.size()), t.reportHeading}}),
      lineOf({{60, "DATE: " + t.date}}),
      "",
      lineOf({{23, "VARIABLE MEASUREMENT SYSTEM STUDY"}}),
      lineOf({{23, std::string(33, '-')}}),
      "",
      lineOf({{23, "RANGE (SHORT) METHOD"}}),
      "",
      "",
      lineOf({{1, "Gage Number:"}, {18, t.gageNumber}, {41, "Minimum Spec:"}, {65, t.minimumSpec}}),
      lineOf({{1, "Gage Name:"}, {18, t.gageName}, {41, "Maximum Spec:"}, {65, t.maximumSpec}}),
      lineOf({{1, "Gage Type:"}, {18, t.gageType}, {41, "Process (6 Std Dev):"}, {65, t.process}}),
      lineOf({{1, "Part No./Name:"}, {18, t.partNumber}}),
      lineOf({{1, "Performed By:"}, {18, t.performedBy}, {41, "Characteristic:"}, {65, t.characteristic}}),
      "",
      "Comment:" + t.comment,
      "",
      "",
      lineOf(operatorHeadingRow(counts.operators)),
      "",
  };
  for (int p = 1; p <= counts.parts; ++p)
    lines.push_back(lineOf(partRow(grid, p, counts.operators, c, ShortMedium::Paper)));
  lines.insert(lines.end(), 2, "");
  const auto results = resultRows(c, ShortMedium::Paper);
  lines.push_back(lineOf(results[0]));
  lines.push_back(lineOf(results[1]));
  lines.push_back(lineOf(results[2]));
  lines.emplace_back();
  lines.push_back(lineOf(results[3]));
  return lines;
}

void printShortReport(workbench::StudySession& session, const std::vector<std::string>& lines) {
  console::Printer& printer = session.platform.printer;
  for (const std::string& line : lines) session.trap.run(kLocationPrintReport, [&] { printer.printLine(line); });
  session.trap.run(kLocationPrintReport, [&] { printer.formFeed(); });
}

}  // namespace shortmethod
