#include "accuracy/accuracy_printout.h"

#include <cmath>

#include "accuracy/accuracy_figures.h"

namespace accuracy {

namespace {

using R = AccuracyResults;

// A printed line built from left to right: at(n, text) continues the line at
// column n; when what stands before already reaches column n (a figure too
// wide for its place), the text follows it after one blank, so neither is
// lost.
class PrintLine {
 public:
  PrintLine& at(int column, std::string_view text) {
    const auto start = static_cast<std::size_t>(column - 1);
    if (line_.size() <= start)
      line_.resize(start, ' ');
    else
      line_ += ' ';
    line_ += text;
    return *this;
  }
  std::string str() const { return line_; }

 private:
  std::string line_;
};

// The column the report heading starts at: 40 minus half its length,
// rounded to the nearest integer (halves to even); at least 1.
int headingColumn(std::size_t length) {
  const double column = std::nearbyint(40.0 - static_cast<double>(length) / 2.0);
  return column < 1.0 ? 1 : static_cast<int>(column);
}

// The figure row of operator k (1 to 3) or, with k = 0, the grand row.
std::string operatorRow(const R& r, int k) {
  const std::string_view mask = r.format.mask;
  PrintLine line;
  if (k == 0) {
    line.at(1, "Grand")
        .at(15, valueFigure(r[R::kGrandAverage], mask))
        .at(30, valueFigure(r[R::kGrandAccuracy], mask))
        .at(48, percentFigure(r, R::kGrandPercentTolerance))
        .at(65, percentFigure(r, R::kGrandPercentVariation));
  } else {
    line.at(5, std::string(1, operatorLetter(k)))
        .at(15, valueFigure(r[R::operatorAverage(k)], mask))
        .at(30, valueFigure(r[R::accuracy(k)], mask))
        .at(48, percentFigure(r, R::percentTolerance(k)))
        .at(65, percentFigure(r, R::percentVariation(k)));
  }
  return line.str();
}

// Items first to last of the measurements, item i at column 13 x (i - first),
// the first at column 1.
std::string measurementsLine(const R& r, const AccuracyStudy& study, int first, int last) {
  PrintLine line;
  for (int i = first; i <= last; ++i)
    line.at(i == first ? 1 : 13 * (i - first), measurementItem(i, study.text(i), r.format.mask));
  return line.str();
}

}  // namespace

std::vector<std::string> accuracyPrintout(const AccuracyReportTexts& t, const AccuracyResults& r,
                                          const AccuracyStudy& study) {
  const bool longMethod = r.source == DataSource::LongMethodData;
  const std::string_view mask = r.format.mask;
  std::vector<std::string> lines;
  lines.push_back(PrintLine().at(headingColumn(t.reportHeading.size()), t.reportHeading).str());
  lines.push_back(PrintLine().at(60, "DATE: " + t.date).str());
  lines.emplace_back();
  lines.push_back(PrintLine().at(23, "VARIABLE MEASUREMENT SYSTEM STUDY").str());
  lines.push_back(PrintLine().at(23, std::string(33, '-')).str());
  lines.emplace_back();
  lines.push_back(PrintLine()
                      .at(23, std::string("Accuracy Report - ") +
                                  (longMethod ? "Based on Long Method Data" : "Based on Raw Data"))
                      .str());
  lines.emplace_back();
  lines.emplace_back();
  const auto headerLine = [](std::string_view left, const std::string& leftValue, std::string_view right,
                             const std::string& rightValue) {
    return PrintLine().at(1, left).at(18, leftValue).at(41, right).at(64, rightValue).str();
  };
  lines.push_back(headerLine("Gage Number:", t.gageNumber, "Minimum Spec:", t.minimumSpec));
  lines.push_back(headerLine("Gage Name:", t.gageName, "Maximum Spec:", t.maximumSpec));
  lines.push_back(headerLine("Gage Type:", t.gageType, "Process (6 Std. Dev.):", t.process));
  lines.push_back(headerLine("Part No./Name:", t.partNumber, "Characteristic:", t.characteristic));
  lines.push_back(PrintLine().at(1, "Performed By: ").at(18, t.performedBy).str());
  lines.emplace_back();
  lines.push_back("Comment: " + t.comment);
  lines.emplace_back();
  lines.emplace_back();

  if (longMethod) {
    lines.push_back("Master Avg: " + valueFigure(r[R::kAverage], mask));
    lines.emplace_back();
    lines.push_back(
        PrintLine().at(1, "Operator").at(15, "Average").at(30, "Accuracy").at(48, "% Tolerance").at(65, "% Variation").str());
    for (int k = 1; k <= r.operators; ++k) lines.push_back(operatorRow(r, k));
    lines.emplace_back();
    lines.push_back(operatorRow(r, 0));
  } else {
    lines.push_back(PrintLine()
                        .at(1, "Master Measurement: " + textValueFigure(study.text(kMasterText), mask))
                        .at(41, "Raw Measurements Average: " + valueFigure(r[R::kAverage], mask))
                        .str());
    lines.emplace_back();
    lines.push_back(PrintLine().at(13, "Accuracy").at(33, "% Tolerance").at(55, "% Variation").str());
    lines.push_back(PrintLine()
                        .at(13, valueFigure(r[R::accuracy(1)], mask))
                        .at(33, percentFigure(r, R::percentTolerance(1)))
                        .at(55, percentFigure(r, R::percentVariation(1)))
                        .str());
  }
  lines.emplace_back();
  lines.emplace_back();
  lines.emplace_back(longMethod ? "Master Gage Measurements:" : "Raw Data Measurements:");
  lines.emplace_back();
  const int n = r.measurements;
  lines.push_back(measurementsLine(r, study, 1, n < 5 ? n : 5));
  if (n > 5) lines.push_back(measurementsLine(r, study, 6, n));
  return lines;
}

}  // namespace accuracy
