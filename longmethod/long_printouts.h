#pragma once
// The long method report and data table on paper, and the figures the
// report screen shares with the printed report.
//
// The line builders are pure: they return each printout as its lines of
// text (code page 437 bytes, without line ends), with every item at its
// column. printLongPrintout sends such lines to the printer and ends the
// page with a form feed.

#include <string>
#include <string_view>
#include <vector>

#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "workbench/study_session.h"

namespace longmethod {

// ErrorTrap location codes of the report's device operations.
inline constexpr int kLocationPrintReport = 300;
inline constexpr int kLocationPrintDataTable = 301;
// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 302;

// Shown in place of a figure that could not be computed.
inline constexpr std::string_view kNotAvailableFigure = "N/A";
// Shown in place of a deleted part's average or range.
inline constexpr std::string_view kDeletedPartFigure = "-------";
// Shown in the "% PROCESS" column of Part to Part when the process is
// smaller than the gage R&R.
inline constexpr std::string_view kProcessBelowRRFigure = "-----";

// The texts of the report header and of the first lines of every printout.
struct LongReportTexts {
  std::string reportHeading;
  std::string date;  // today, MM-DD-YYYY
  std::string gageNumber;
  std::string gageName;
  std::string gageType;
  std::string partNumber;
  std::string characteristic;
  std::string minimumSpec;
  std::string maximumSpec;
  std::string process;
  std::string performedBy;
  std::string comment;
};

// The texts as the session holds them, with today's date.
LongReportTexts longReportTexts(workbench::StudySession& session);

// The header texts the computation reads.
LongSpecificationTexts longSpecificationTexts(const workbench::StudySession& session);

// ---------------------------------------------------------------------------
// Figures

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
enum class LongMedium { Screen, Paper };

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
LongTableRow longTableRow(const LongComputation& c, int k, LongMedium medium);

// "Based on % Tol.: " and the gage verdict ("N/A" without one).
std::string longGageVerdictLine(const LongComputation& c);
// The tolerance with "#" and DataMask, the adjusted process and the study
// variation with DataMask; "N/A" for each that is not available.
std::string longToleranceFigure(const LongComputation& c);
std::string longProcessFigure(const LongComputation& c);
std::string longStudyVariationFigure(const LongComputation& c);
// The number of distinct categories with "##.# " followed by its verdict.
std::string longCategoriesFigure(const LongComputation& c, LongMedium medium);

// ---------------------------------------------------------------------------
// Printouts

// The column the report heading starts at: 40 minus half its length,
// rounded to the nearest integer with halves to even; at least 1.
int headingColumn(std::size_t headingLength);

// The printed report: one page.
std::vector<std::string> longReportPrintout(const LongReportTexts& texts, const LongComputation& c);

// The printed data table: every operator on one page.
std::vector<std::string> longDataTablePrintout(const LongReportTexts& texts, const LongComputation& c,
                                               const LongMeasurementGrid& grid,
                                               const StudyCounts& counts);

// Prints the lines and the form feed. Each line goes through the error
// trap on its own, so F10 after a printer failure sends again exactly the
// line that failed.
void printLongPrintout(workbench::StudySession& session, const std::vector<std::string>& lines,
                       int location);

}  // namespace longmethod
