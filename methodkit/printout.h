#pragma once
// The printout kit: a printed line built column by column, the report
// heading centred on column 40, figures through a mask with "N/A" for a
// value that is not available, and sending a printout to the printer one
// line at a time through the error trap, ended by a form feed.

#include <string>
#include <string_view>
#include <vector>

#include "workbench/study_session.h"

namespace methodkit {

// A printed line built from left to right: at(n, text) continues the line at
// column n. When what stands before already reaches column n (a value too
// wide for its place), the text follows it after one blank, so neither is
// lost.
class PrintLine {
 public:
  PrintLine() = default;
  explicit PrintLine(std::string_view text) : line_(text) {}
  PrintLine& at(int column, std::string_view text);
  std::string str() const { return line_; }

 private:
  std::string line_;
};

// The column the report heading starts at: 40 minus half its length,
// rounded to the nearest integer with halves to even; at least 1.
int headingColumn(std::size_t headingLength);

// Lines 1 to 6 of a printout: the report heading centred, "DATE: " and the
// date at column 60, a blank line, the title at column 23 underlined with
// "-", a blank line.
std::vector<std::string> printoutHead(std::string_view reportHeading, std::string_view date,
                                      std::string_view title);

// The value through the mask, or "N/A" when it is not available.
std::string maskedFigure(double value, bool available, std::string_view mask);

// Where a printout's form feed goes: after the line end of its last line,
// after it on a line of its own, followed by a line end, or directly after
// the last line, in place of its line end.
enum class FormFeed { AfterLastLine, OnItsOwnLine, OnLastLine };

// Prints the lines and the form feed. Each line goes through the error
// trap on its own, so F10 after a printer failure sends again exactly the
// line that failed.
void printLines(workbench::StudySession& session, const std::vector<std::string>& lines, int location,
                FormFeed formFeed = FormFeed::AfterLastLine);

}  // namespace methodkit
