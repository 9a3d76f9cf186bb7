#include "methodkit/printout.h"

#include <cmath>

#include "workbench/numbers.h"

namespace methodkit {

PrintLine& PrintLine::at(int column, std::string_view text) {
  const auto start = static_cast<std::size_t>(column - 1);
  if (line_.size() <= start)
    line_.resize(start, ' ');
  else
    line_ += ' ';
  line_ += text;
  return *this;
}

int headingColumn(std::size_t headingLength) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double column = std::nearbyint(40.0 - static_cast<double>(headingLength) / 2.0);
  return column < 1.0 ? 1 : static_cast<int>(column);
}

std::vector<std::string> printoutHead(std::string_view reportHeading, std::string_view date,
                                      std::string_view title) {
  return {PrintLine().at(headingColumn(reportHeading.size()), reportHeading).str(),
          PrintLine().at(60, "DATE: " + std::string(date)).str(),
          "",
          PrintLine().at(23, title).str(),
          PrintLine().at(23, std::string(title.size(), '-')).str(),
          ""};
}

std::string maskedFigure(double value, bool available, std::string_view mask) {
  return available ? workbench::formatMask(value, mask) : std::string(workbench::kNotAvailableText);
}

void printLines(workbench::StudySession& session, const std::vector<std::string>& lines, int location,
                FormFeed formFeed) {
  console::Printer& printer = session.platform.printer;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (formFeed == FormFeed::OnLastLine && i + 1 == lines.size())
      session.trap.run(location, [&] { printer.printText(line); });
    else
      session.trap.run(location, [&] { printer.printLine(line); });
  }
  if (formFeed == FormFeed::OnItsOwnLine)
    session.trap.run(location, [&] { printer.formFeedLine(); });
  else
    session.trap.run(location, [&] { printer.formFeed(); });
}

}  // namespace methodkit
