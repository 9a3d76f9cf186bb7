#pragma once
// The long method report and data table on paper, and the figures the
// report screen shares with the printed report.
//
// The line builders are pure: they return each printout as its lines of
// text (code page 437 bytes, without line ends), with every item at its
// column; methodkit::printLines sends them to the printer.

#include <string>
#include <string_view>
#include <vector>

#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"
#include "workbench/study_session.h"

namespace longmethod {

// ErrorTrap location codes of the report's device operations.
inline constexpr int kLocationPrintReport = 300;
inline constexpr int kLocationPrintDataTable = 301;
// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 302;

// Shown in place of a figure that could not be computed.
inline constexpr std::string_view kNotAvailableFigure = workbench::kNotAvailableText;
// Shown in place of a deleted part's average or range.
inline constexpr std::string_view kDeletedPartFigure = "-------";
// Shown in the "% PROCESS" column of Part to Part when the process is
// smaller than the gage R&R.
inline constexpr std::string_view kProcessBelowRRFigure = "-----";

// The texts of the report header and of the first lines of every printout:
// the kit's report texts.
using LongReportTexts = methodkit::ReportTexts;

// ---------------------------------------------------------------------------
// Figures

// The masks of the percentages and of the number of distinct categories.
inline constexpr std::string_view kPercentMask = "###.#";
inline constexpr std::string_view kCategoriesMask = "##.# ";

// v with the mask, or "N/A" when v is NotAvailableValue.
std::string longFigure(float v, std::string_view mask);
// v with the mask, or "-------" for a deleted part.
std::string longPartFigure(float v, std::string_view mask);
// The same two, kept inside `width` columns (workbench::fitFigure): for the
// columns a wide DataMask would run out of.
std::string longFigure(float v, std::string_view mask, std::size_t width);
std::string longPartFigure(float v, std::string_view mask, std::size_t width);

// The screen shows the stored single values; the paper's table rows and
// number of distinct categories take each value from its decimal text, so
// the mask rounds the decimal value the operator would read.
using methodkit::Medium;

// One row of the report's table, k = 1 Repeatability, 2 Reproducibility,
// 3 Gage R & R, 4 Part to Part. An empty figure leaves its column blank:
// the "% TOL." column without a tolerance, "% PROCESS" without a process,
// and on paper "% VAR. STUDY" when the study variation is not available.
struct LongTableRow {
  std::string label;
  std::string spread;           // 5.15 standard deviations, DataMask
  std::string percentOfStudy;   // "###.#"
  std::string percentOfTolerance;
  std::string percentOfProcess;  // Part to Part: the adjusted share
};
LongTableRow longTableRow(const LongComputation& c, int k, Medium medium);

// "Based on % Tol.: " and the gage verdict ("N/A" without one).
std::string longGageVerdictLine(const LongComputation& c);
// The tolerance with "#" and DataMask, the adjusted process and the study
// variation with DataMask; "N/A" for each that is not available.
std::string longToleranceFigure(const LongComputation& c);
std::string longProcessFigure(const LongComputation& c);
std::string longStudyVariationFigure(const LongComputation& c);
// The number of distinct categories with "##.# " followed by its verdict.
std::string longCategoriesFigure(const LongComputation& c, Medium medium);

// ---------------------------------------------------------------------------
// Printouts

// The report page, described once for the screen (rows 5 to 21 of screen
// 7) and for paper (from line 7 of the printout), with the figures of the
// medium.
methodkit::ReportLayout longReportLayout(const LongReportTexts& texts, const LongComputation& c,
                                         Medium medium);

// The printed report: one page.
std::vector<std::string> longReportPrintout(const LongReportTexts& texts, const LongComputation& c);

// One operator's part of the data table, described once for screen 8
// (rows 5 to 18, drawn over the operator before) and for paper.
methodkit::ReportLayout longDataTableLayout(const LongComputation& c, const LongMeasurementGrid& grid,
                                            const StudyCounts& counts, int op);

// The printed data table: every operator on one page.
std::vector<std::string> longDataTablePrintout(const LongReportTexts& texts, const LongComputation& c,
                                               const LongMeasurementGrid& grid,
                                               const StudyCounts& counts);

}  // namespace longmethod
