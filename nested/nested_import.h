#pragma once
// The readings of a nested study from the rows of a file (msr-report
// import NST): each row an operator, a part, a reading and, where the file
// has the column, a trial. Operators are numbered in the order they first
// appear, parts within each operator in the order they first appear under
// it: the same part label under two operators is two parts, as no part is
// measured by two operators. Without trials a part's readings are numbered
// in the order of its rows; with them, by the trial, 1 to 5, once each.
//
// Every operator must have as many parts as the first, every part as many
// readings as the first part of the first operator; a study that does not
// is refused, naming the operator and part. Pure: no files here.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nested/nested_study.h"

namespace nested {

struct NestedImportRow {
  std::string op;
  std::string part;
  std::string reading;
  std::optional<std::string> trial;  // none: the file has no trial column
};

struct NestedImport {
  NestedReadings readings;
  NestedCounts counts;
  std::vector<std::string> operatorLabels;            // operator i + 1's label
  std::vector<std::vector<std::string>> partLabels;  // of part j + 1 of operator i + 1
};

// The study, or the reason it is refused (with nothing taken).
struct NestedImportResult {
  std::optional<NestedImport> study;
  std::string refusal;
};

NestedImportResult takeNestedRows(std::span<const NestedImportRow> rows);

}  // namespace nested
