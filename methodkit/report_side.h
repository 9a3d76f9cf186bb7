#pragma once
// A method's side of the report tool (msr-report), kept in the method's own
// folder as its report screen is: the line saying what the method is, the
// options of its export and HTML report with their help and ranges, how one
// of its stored studies becomes a StudyReport (report_model.h), and how a
// study is typed in from a file of readings. The report tool reaches it
// through the suite's list of study programs and names no method; it reads
// the files, renders the model (CSV, JSON, HTML, SVG) and runs the commands.
//
// A method gives its side by a function of its own (`reportSide()` in its
// namespace, in <folder>/<method>_report_side.cpp), which the list of study
// programs names beside the program's description.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/headline.h"
#include "methodkit/readings_file.h"
#include "methodkit/report_model.h"
#include "workbench/gage_record.h"
#include "workbench/study_index.h"
#include "workbench/study_session.h"
#include "workbench/study_template.h"

namespace methodkit {

// ---------------------------------------------------------------------------
// A study as its files hold it, read without a screen.

struct GageInfo {
  int record = 0;  // the gage record number, which names its files
  workbench::GageRecord gage;
};

struct StudyEntry {
  int number = 0;
  workbench::StudyIndexEntry entry;
};

struct StudyFile {
  int gageRecord = 0;
  StudyEntry study;
  std::array<std::string, workbench::kStudyTextCount> texts{};  // date, part, characteristic and header texts
  std::vector<std::string> dataRecords;                        // file records 2 onward, 140 bytes each
  bool lastRecordCutShort = false;  // the file ends inside its last record
  const std::string& text(workbench::StudyText t) const { return texts[static_cast<std::size_t>(t)]; }
};

// ---------------------------------------------------------------------------
// Export

// An option of a method's export and HTML report ("--alpha 0.05"). It takes
// the values of `allowed` when that is not empty, else minimum to maximum.
struct ReportOption {
  std::string name;  // "--alpha"
  std::string help;  // for --help, without the program's code
  double standard = 0.0;
  double minimum = 0.0, maximum = 0.0;
  std::vector<double> allowed{};

  bool takes(double v) const;
  // "0 to 1", "5.15 or 6": what the option takes, for a refusal.
  std::string range() const;
};

// The values of a method's options, as given or standard.
class ReportOptionValues {
 public:
  ReportOptionValues() = default;
  // Each option's standard value.
  explicit ReportOptionValues(const std::vector<ReportOption>& options);
  void set(const std::string& name, double value) { values_[name] = value; }
  // The value of an option the method declares; std::out_of_range names an
  // option it does not.
  double operator[](std::string_view name) const;

 private:
  std::map<std::string, double, std::less<>> values_;
};

// The texts every export starts with and ends with, around the method's own
// header texts (specifications, counts).
struct StudyTextField {
  const char* label;
  const char* id;
  workbench::StudyText text;
};

// The report with the gage and the study's texts: date, part number,
// characteristic and unit, then the method's own texts, then performed by
// and comment. The report tool fills in the program and the method line.
StudyReport reportShell(const StudyFile& study, const GageInfo& gage, const std::vector<StudyTextField>& methodTexts);
// A ReportError saying the study has no data unless its file holds at least
// `records` data records.
void requireDataRecords(const StudyFile& study, std::size_t records = 1);
// The count a header text stands for, held to the program's range; a count
// outside it is named in the report's data notes.
int countIn(StudyReport& report, const StudyFile& study, workbench::StudyText text, const char* label, int minimum,
            int maximum);
// The same for a count rule of the method's template (its range and label).
int countIn(StudyReport& report, const StudyFile& study, const workbench::CountRule& rule, const char* label);
// The count rule of a template for a count text; std::logic_error when the
// template has none.
const workbench::CountRule& countRule(const workbench::StudyTemplate& rules, workbench::StudyText text);
// Names the data records the file lacks, and those it holds beyond the
// header's counts, in the report's data notes. what(i) names record i + 2 of
// the file ("part 3").
void noteRecords(StudyReport& report, const StudyFile& study, std::size_t expected,
                 const std::function<std::string(std::size_t)>& what);

// ---------------------------------------------------------------------------
// Import

// What an import is given beside the readings.
struct ImportRequest {
  std::map<workbench::StudyText, std::string> texts;  // template texts as given
  std::optional<std::string> master;                  // --master, checked as a reading
};

// What the readings make: the count texts (and any other template text they
// decide, such as a reference value), and what the user should know.
struct ImportedReadings {
  std::map<workbench::StudyText, std::string> texts;
  std::vector<std::string> notes;
};

// A template text of the method's own that the import takes as an option
// ("--k-percent" for a field of its study template).
struct ImportTextOption {
  std::string name;
  workbench::StudyText text;
  std::string help;
};

struct ImportSide {
  // Checks the readings and puts them into the method's measurement table
  // (method is the program's own StudyMethod); none: the program takes no
  // import.
  std::function<ImportedReadings(const ReadingsFile& file, const ImportRequest& request,
                                 workbench::StudyMethod& method)>
      take{};
  std::vector<ImportTextOption> textOptions{};
  std::string masterHelp{};  // what --master is to the method; empty: it takes none
  std::string columns{};     // the columns of its file, for --help ("part, operator, trial, reading")
  // Why the gage retrieved into the method cannot take readings from a
  // file; empty when it can. None: every gage can.
  std::function<std::string(const workbench::StudyMethod& method)> gageRefusal{};
};

// --master as a reading: at most 8 digits, sign and decimal point; a
// ReportError otherwise.
std::optional<std::string> masterReading(const ImportRequest& request);

// ---------------------------------------------------------------------------

struct ReportSide {
  std::string method;  // a line saying what the method is
  std::vector<ReportOption> options{};
  // Why another method's options are not this one's ("K and the study
  // variation are the study's own"), added to the refusal of one.
  std::string foreignOptions{};
  std::function<StudyReport(const StudyFile& study, const GageInfo& gage, const ReportOptionValues& options)>
      build{};
  ImportSide import{};
  // The study's headline by the method's own computation and verdict, for
  // the lab overview (methodkit/headline.h): its columns and the rule of its
  // standing, and the headline of a study, whose file's faults go into the
  // data notes and file damage of `notes`. None: the program is not in the
  // overview.
  HeadlineKind headlineKind{};
  std::function<Headline(const StudyFile& study, const GageInfo& gage, StudyReport& notes)> headline{};
};

}  // namespace methodkit
