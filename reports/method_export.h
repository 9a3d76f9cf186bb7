#pragma once
// What the report tool knows of each study program: where its files are and
// how one of its studies becomes a StudyReport, computed by the program's
// own pure computation so the figures are the report screen's.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "longmethod/long_anova.h"
#include "methodkit/headline.h"
#include "reports/study_library.h"
#include "reports/study_report.h"
#include "reports/type1_study.h"

namespace reports {

struct ExportOptions {
  longmethod::AnovaOptions anova;
  Type1Options type1;
};

struct GageInfo {
  int record = 0;
  workbench::GageRecord gage;
};

// A study's headline by the method's own computation and verdict; what the
// study's files lack goes into the data notes of `notes`. A ReportError when
// the study has no data.
using HeadlineOf = methodkit::Headline (*)(const StudyFile& study, const GageInfo& gage, StudyReport& notes);

struct MethodExport {
  std::string code;     // "AVR", as given on the command line
  std::string program;  // "MSR-AVR"
  std::string method;   // a line saying what the method is
  ProgramFiles files;
  StudyReport (*build)(const StudyFile& study, const GageInfo& gage, const ExportOptions& options);
  const methodkit::HeadlineKind* headlineKind = nullptr;
  HeadlineOf headline = nullptr;
};

// The methods the tool knows, by their code.
const std::vector<MethodExport>& methodExports();
// The method of a code (AVR, RNG, BIA, SLP, CGK, in any case); a ReportError
// naming the codes otherwise.
const MethodExport& methodExport(std::string_view code);

// Each method's part of the tool.
StudyReport longMethodReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options);
StudyReport shortMethodReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options);
StudyReport accuracyReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options);
StudyReport linearityReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options);
StudyReport type1StudyReport(const StudyFile& study, const GageInfo& gage, const ExportOptions& options);
methodkit::Headline longMethodHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes);
methodkit::Headline shortMethodHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes);
methodkit::Headline accuracyStudyHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes);
methodkit::Headline linearityStudyHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes);
methodkit::Headline type1StudyHeadline(const StudyFile& study, const GageInfo& gage, StudyReport& notes);

// Helpers the method reports share. id is the figure's stable name.
// A single-precision result; not available, with the reason given, when it
// is NotAvailableValue.
Figure figureOf(std::string id, std::string name, float value, std::string note = {});
// A text (a verdict, a mask): no value.
Figure textFigure(std::string id, std::string name, std::string text, std::string note = {});
// A count or a constant, written as given.
Figure numberFigure(std::string id, std::string name, double value, std::string text, std::string note = {});
// A double-precision result to seven digits; "N/A" with whyNot when none.
Figure optionalFigure(std::string id, std::string name, const std::optional<double>& value, std::string whyNot,
                      std::string note = {});
// Table cells: a single-precision result as the screens write it, a double
// to seven digits, a text.
TableCell cellOf(float value, std::string whyNot = {});
TableCell cellOf(const std::optional<double>& value, std::string whyNot = {});
TableCell textCell(std::string text);
// An id from a label: "Part 1" gives "part_1".
std::string idOf(std::string_view label);

// The report with the gage and the study's texts: date, part number,
// characteristic and unit, then the method's own texts, then performed by
// and comment.
struct StudyTextField {
  const char* label;
  const char* id;
  workbench::StudyText text;
};
StudyReport reportShell(const MethodExport& method, const StudyFile& study, const GageInfo& gage,
                        const std::vector<StudyTextField>& methodTexts);
// A ReportError saying the study has no data unless its file holds at least
// `records` data records.
void requireDataRecords(const StudyFile& study, std::size_t records = 1);
// The count a header text stands for, held to the program's range; a count
// outside it is named in the report's data notes.
int countIn(StudyReport& report, const StudyFile& study, workbench::StudyText text, const char* label, int minimum,
            int maximum);
// Names the data records the file lacks, and those it holds beyond the
// header's counts, in the report's data notes. what(i) names record i + 2 of
// the file ("part 3").
void noteRecords(StudyReport& report, const StudyFile& study, std::size_t expected,
                 const std::function<std::string(std::size_t)>& what);
// A single-precision result as the screens write it (number-to-text form),
// or "N/A" when it is not available.
std::string shown(float v);
// A double-precision figure to seven significant digits (p-values run far
// below the range of a float).
std::string sevenDigits(double v);

}  // namespace reports
