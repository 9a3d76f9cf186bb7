#include "accuracy/accuracy_printout.h"

#include <utility>

#include "accuracy/accuracy_figures.h"
#include "methodkit/entry_position.h"
#include "methodkit/printout.h"

namespace accuracy {

namespace {

using methodkit::at;
using methodkit::margin;
using methodkit::ReportItem;
using methodkit::ReportLayout;
using methodkit::ReportLine;
using R = AccuracyResults;

constexpr int kHeaderRow = 5;
constexpr int kResultsRow = 12;
constexpr int kTableRow = 14;
constexpr int kGrandRow = 19;

ReportItem onPaper(int column, std::string text) { return {0, column, std::move(text)}; }

// The figures of operator k (1 to 3) or, with k = 0, of the grand row.
ReportLine operatorLine(const R& r, int k) {
  const std::string_view mask = r.format.mask;
  if (k == 0)
    return {kGrandRow,
            true,
            {margin("Grand"), at(15, valueFigure(r[R::kGrandAverage], mask)),
             at(30, valueFigure(r[R::kGrandAccuracy], mask)), at(48, percentFigure(r, R::kGrandPercentTolerance)),
             at(65, percentFigure(r, R::kGrandPercentVariation))}};
  return {kTableRow + k,
          true,
          {at(5, methodkit::operatorLetter(k)), at(15, valueFigure(r[R::operatorAverage(k)], mask)),
           at(30, valueFigure(r[R::accuracy(k)], mask)), at(48, percentFigure(r, R::percentTolerance(k))),
           at(65, percentFigure(r, R::percentVariation(k)))}};
}

void addLongMethodResults(ReportLayout& layout, const R& r) {
  layout.push_back({kResultsRow, true, {margin("Master Avg: " + valueFigure(r[R::kAverage], r.format.mask))}});
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({kTableRow,
                    true,
                    {margin("Operator"), at(15, "Average"), at(30, "Accuracy"), at(48, "% Tolerance"),
                     at(65, "% Variation")}});
  for (int k = 1; k <= r.operators; ++k) layout.push_back(operatorLine(r, k));
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back(operatorLine(r, 0));
}

void addRawDataResults(ReportLayout& layout, const R& r, const AccuracyStudy& study) {
  const std::string_view mask = r.format.mask;
  layout.push_back({kResultsRow,
                    true,
                    {margin("Master Measurement: " + textValueFigure(study.text(kMasterText), mask)),
                     at(41, "Raw Measurements Average: " + valueFigure(r[R::kAverage], mask))}});
  methodkit::addPaperBlanks(layout, 1);
  layout.push_back({kTableRow, true, {at(13, "Accuracy"), at(33, "% Tolerance"), at(55, "% Variation")}});
  layout.push_back({kTableRow + 1,
                    true,
                    {at(13, valueFigure(r[R::accuracy(1)], mask)), at(33, percentFigure(r, R::percentTolerance(1))),
                     at(55, percentFigure(r, R::percentVariation(1)))}});
}

// Items first to last of the measurements on paper, item i at column
// 13 x (i - first), the first at column 1.
ReportLine measurementsLine(const R& r, const AccuracyStudy& study, int first, int last) {
  ReportLine line;
  for (int i = first; i <= last; ++i)
    line.items.push_back(onPaper(i == first ? 1 : 13 * (i - first), measurementItem(i, study.text(i), r.format.mask)));
  return line;
}

}  // namespace

ReportLayout accuracyReportLayout(const AccuracyReportTexts& t, const AccuracyResults& r,
                                  const AccuracyStudy& study) {
  const bool longMethod = r.source == DataSource::LongMethodData;
  ReportLayout layout;
  for (std::string& line : methodkit::studyPrintoutHead(t))
    layout.push_back({0, true, {onPaper(1, std::move(line))}});
  layout.push_back(
      {0, true, {onPaper(23, std::string("Accuracy Report - ") + (longMethod ? "Based on Long Method Data" : "Based on Raw Data"))}});
  methodkit::addPaperBlanks(layout, 2);

  methodkit::addGageHeader(layout, kHeaderRow,
                           methodkit::gageHeaderTexts(t, {{"Minimum Spec:", t.minimumSpec},
                                                         {"Maximum Spec:", t.maximumSpec},
                                                         {"Process (6 Std. Dev.):", t.process}}));
  // The printed comment stands one blank after its label, on the screen
  // right behind it.
  layout.back().items = {{2, 0, "Comment:" + t.comment}, onPaper(1, "Comment: " + t.comment)};
  methodkit::addPaperBlanks(layout, 2);

  if (longMethod)
    addLongMethodResults(layout, r);
  else
    addRawDataResults(layout, r, study);

  methodkit::addPaperBlanks(layout, 2);
  layout.push_back({0, true, {onPaper(1, longMethod ? "Master Gage Measurements:" : "Raw Data Measurements:")}});
  methodkit::addPaperBlanks(layout, 1);
  const int n = r.measurements;
  layout.push_back(measurementsLine(r, study, 1, n < 5 ? n : 5));
  if (n > 5) layout.push_back(measurementsLine(r, study, 6, n));
  return layout;
}

std::vector<std::string> accuracyPrintout(const AccuracyReportTexts& texts, const AccuracyResults& results,
                                          const AccuracyStudy& study) {
  return methodkit::reportPaperLines(accuracyReportLayout(texts, results, study));
}

}  // namespace accuracy
