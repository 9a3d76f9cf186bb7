#pragma once
// The readings file of an import (`msr-report import`) as the study's
// cells: its columns by name, each reading checked as the data entry screens
// check it, and the cells keyed by part, operator and trial with the counts
// they make. A method's import reads its columns through it. Every failure
// is a ReportError naming the file, and where there is one, the line and
// column.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "methodkit/report_error.h"

namespace methodkit {

// The rows of a readings file as fields, each row with the line it starts
// on; the first row is the header.
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};
struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;  // rows without any text are left out
  char separator = ',';      // ',' or ';', as the header row has it
};

// What a comma-separated file with decimal commas is told.
inline constexpr std::string_view kDecimalCommaAdvice =
    "where commas separate the fields a reading takes a decimal point; separate them with semicolons to keep "
    "its decimal comma";

// A field without the blanks and tabs around it.
std::string trimmedField(std::string_view field);
// Letters in upper case, as the screens store what is typed.
std::string upperCase(std::string text);


class ReadingsFile {
 public:
  ReadingsFile(const CsvTable& table, std::string source);
  const std::vector<CsvRow>& rows() const { return table_.rows; }
  // ';' in a file whose readings take a decimal comma.
  char separator() const { return table_.separator; }
  // The index of a column by its name, in any case; -1 when the file has none.
  int column(std::string_view name) const;
  // Every column is one the program reads (`wanted`, and `optional` when
  // present) or one the readings export adds: gage, study and deleted, and
  // the columns of other methods, which are to be empty here (`blank`, or
  // the one value the export writes there).
  void requireColumns(const std::vector<std::string>& wanted, const std::vector<std::string>& optional = {},
                      const std::vector<std::pair<std::string, std::string>>& blank = {}) const;
  // "line L, column C (name): message".
  std::string at(int line, int column, const std::string& message) const;
  [[noreturn]] void fail(const std::string& message) const;
  [[noreturn]] void fail(const CsvRow& row, int column, const std::string& message) const;

 private:
  const CsvTable& table_;
  std::string source_;
  std::vector<std::string> names_;
};

// A reading as the data entry screens take it: at most 8 characters of
// "0123456789-+." (blanks and tabs around it go, as around every other
// field); empty is a cell not measured. In a file separated by semicolons a
// decimal comma stands for the point and is stored as one, as the screens
// store a reading. With a deletedMark (the text a method writes into a part
// it leaves out), that mark, or an empty reading whose deleted column is
// set, gives the mark.
std::string readingText(const ReadingsFile& file, const CsvRow& row, int column, std::string_view deletedMark = {});

// The note of readings left empty.
std::string emptyReadingsNote(int empty);

// One key column of the study's cells: parts and trials numbered 1 to the
// count, operators by letter or by name.
struct Axis {
  const char* column;
  const char* counted;  // "parts"
  int minimum, maximum;
  bool operators = false;
};

struct Cell {
  std::vector<int> key;  // 1-based, one per axis
  std::string text;
};

struct Cells {
  std::vector<Cell> cells;  // in the order of the rows
  std::vector<int> counts;  // per axis
  std::vector<std::string> notes;
};

// The cells of the file, each of the counts' cells exactly once, and the
// counts they make, within the program's ranges. Operators are the letters
// A, B, ... when every one is a letter, else names numbered as they first
// appear; a note then says which name became which letter.
Cells cellsOf(const ReadingsFile& file, const std::string& program, const std::vector<Axis>& axes,
              std::string_view deletedMark = {});

// Repeated readings of one master in their order: the order of the rows, or
// numbered by the trial column as the readings export writes them (then each
// trial 1 to the count once). `counted` names them in messages ("readings").
struct OrderedReadings {
  std::vector<std::string> texts;
  std::vector<std::string> notes;
};
OrderedReadings orderedReadings(const ReadingsFile& file, const std::string& program, const char* counted,
                                int maximum);

// The master a file of repeated readings is taken against: `given` (an
// option), or the column master, the same text on each row. `what` names it
// in messages ("master"); none when neither is there.
std::optional<std::string> masterOfReadings(const ReadingsFile& file, std::optional<std::string> given,
                                            const std::string& what);

}  // namespace methodkit
