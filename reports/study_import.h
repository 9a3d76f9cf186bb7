#pragma once
// A new study of a study program typed in from a CSV file instead of on the
// data entry screen: `msr-report import PROGRAM GAGE FILE`.
//
// The file has a header row naming its columns, in any order; which columns
// a program reads, and how, is its method's import (ImportSide in
// methodkit/report_side.h). Operators are the letters A, B, ... or names,
// numbered in the order they first appear. The columns gage, study and
// deleted of the readings export may stand beside them. The counts of the
// study are what the readings make.
//
// The readings and the template texts pass the checks of the screens before
// anything is written: every cell of the counts once, counts within the
// program's ranges, a reading of at most 8 of the characters "0123456789-+."
// kept as written, template texts no wider than their fields and upper-case
// as the field editor stores them. Then, holding the data directory's save
// lock, the study is saved by the study programs' own file steps, so it
// opens in its program as if typed there, whole or not at all: the study
// file with its template and readings first, then its directory entry and
// link, and with --new-gage the gage's library record last. A save cut
// short leaves nothing that a program or `list` shows, and the import run
// again simply works.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/device_fault.h"
#include "reports/csv_table.h"
#include "workbench/study_template.h"

namespace reports {

// The gage number is the one the import names.
struct NewGage {
  std::string name, type;
};

struct StudyImportOptions {
  // Template texts as given (date, part number, characteristic, unit,
  // specifications, process, performed by, comment); the date is today's
  // when not given.
  std::map<workbench::StudyText, std::string> texts;
  std::optional<std::string> master;  // --master, for a method that takes one
  std::optional<NewGage> newGage;     // create the gage first
};

struct ImportedStudy {
  int gageRecord = 0;
  int study = 0;
  std::vector<std::string> notes;  // what the user should know, such as empty readings
};

// The study of `csv` (read from `source`, named in messages) saved as a new
// study of the gage numbered `gage` in the library of `program` (its code)
// in the data directory. A ReportError, with nothing written, when
// the file, the options or the gage do not pass; when a file step fails, a
// ReportError saying what failed and what the directory holds now. `faults`:
// the failures a test arranges in the file operations of the save.
ImportedStudy importStudy(const std::filesystem::path& dataDirectory, std::string_view program,
                          std::string_view gage, std::string_view csv, const std::string& source,
                          const StudyImportOptions& options, console::FaultPlan* faults = nullptr);

}  // namespace reports
