#include "methodkit/readings_file.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "methodkit/entry_position.h"
#include "workbench/record_fields.h"

namespace methodkit {

namespace {

int wholeNumber(const ReadingsFile& file, const CsvRow& row, int column, const Axis& axis) {
  const std::string text = trimmedField(row.fields[static_cast<std::size_t>(column)]);
  int n = 0;
  const bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  if (digits) n = std::stoi(text);
  if (!digits || n < 1 || n > axis.maximum)
    file.fail(row, column, "\"" + text + "\" is not one of the " + axis.counted + " 1 to " + std::to_string(axis.maximum));
  return n;
}

}  // namespace

ReadingsFile::ReadingsFile(const CsvTable& table, std::string source) : table_(table), source_(std::move(source)) {
  for (const std::string& h : table.header) names_.push_back(upperCase(trimmedField(h)));
}

int ReadingsFile::column(std::string_view name) const {
  const auto it = std::find(names_.begin(), names_.end(), upperCase(std::string(name)));
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

void ReadingsFile::requireColumns(const std::vector<std::string>& wanted, const std::vector<std::string>& optional,
                                  const std::vector<std::pair<std::string, std::string>>& blank) const {
  static const std::set<std::string> exported = {"GAGE", "STUDY", "DELETED"};
  for (const std::string& w : wanted)
    if (column(w) < 0) fail("the header has no column " + w);
  const auto named = [&](const std::vector<std::string>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& w) { return upperCase(w) == name; });
  };
  for (std::size_t c = 0; c < names_.size(); ++c) {
    const auto other = std::find_if(blank.begin(), blank.end(), [&](const auto& b) { return upperCase(b.first) == names_[c]; });
    if (other != blank.end()) {
      for (const CsvRow& row : table_.rows) {
        const std::string v = trimmedField(row.fields[c]);
        if (!v.empty() && v != other->second)
          fail(row, static_cast<int>(c), "\"" + v + "\": the study has no " + other->first + "s");
      }
    } else if (exported.count(names_[c]) == 0 && !named(wanted, names_[c]) && !named(optional, names_[c])) {
      fail(at(1, static_cast<int>(c), "column " + table_.header[c] + " is not one of the study's columns"));
    }
    if (std::count(names_.begin(), names_.end(), names_[c]) > 1)
      fail(at(1, static_cast<int>(c), "column " + table_.header[c] + " is named twice"));
  }
}

std::string ReadingsFile::at(int line, int column, const std::string& message) const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column + 1) + " (" +
         trimmedField(table_.header.at(static_cast<std::size_t>(column))) + "): " + message;
}

void ReadingsFile::fail(const std::string& message) const { throw ReportError(source_ + ": " + message); }

void ReadingsFile::fail(const CsvRow& row, int column, const std::string& message) const {
  fail(at(row.line, column, message));
}

std::string trimmedField(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(s.substr(begin, s.find_last_not_of(" \t") - begin + 1));
}

std::string upperCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string readingText(const ReadingsFile& file, const CsvRow& row, int column, std::string_view deletedMark) {
  std::string text = trimmedField(row.fields[static_cast<std::size_t>(column)]);
  // The readings export writes a text a spreadsheet would take for a
  // formula ("-", "+.") after an apostrophe.
  if (text.size() >= 2 && text[0] == '\'' && std::string_view("=+-@").find(text[1]) != std::string_view::npos)
    text.erase(0, 1);
  const int deletedColumn = file.column("deleted");
  if (text.empty() && !deletedMark.empty() && deletedColumn >= 0) {
    const std::string mark = upperCase(trimmedField(row.fields[static_cast<std::size_t>(deletedColumn)]));
    if (mark == "TRUE" || mark == "1" || mark == "YES") return std::string(deletedMark);
  }
  if (!deletedMark.empty() && text == deletedMark) return text;
  if (const auto comma = text.find(','); comma != std::string::npos) {
    if (file.separator() != ';')
      file.fail(row, column, "\"" + text + "\" has a decimal comma: " + std::string(kDecimalCommaAdvice));
    if (text.find_first_of(".,", comma + 1) != std::string::npos || text.rfind('.', comma) != std::string::npos)
      file.fail(row, column, "\"" + text + "\" is not a reading: one decimal comma or point only");
    text[comma] = '.';
  }
  if (text.size() > 8) file.fail(row, column, "\"" + text + "\" is longer than the 8 characters of a reading");
  if (text.find_first_not_of("0123456789-+.") != std::string::npos)
    file.fail(row, column, "\"" + text + "\" is not a reading (digits, sign and decimal point only)");
  return text;
}

std::string emptyReadingsNote(int empty) {
  return std::to_string(empty) + (empty == 1 ? " reading is" : " readings are") +
         " empty: a cell not measured, which counts as 0 as on the data entry screen";
}

Cells cellsOf(const ReadingsFile& file, const std::string& program, const std::vector<Axis>& axes,
              std::string_view deletedMark) {
  const int reading = file.column("reading");
  std::vector<int> columns;
  for (const Axis& a : axes) columns.push_back(file.column(a.column));

  // Operators: the letters A, B, ... when every one is a letter, else names
  // numbered as they first appear.
  std::vector<std::vector<std::string>> names(axes.size());
  std::vector<bool> letters(axes.size(), true);
  for (std::size_t a = 0; a < axes.size(); ++a) {
    if (!axes[a].operators) continue;
    for (const CsvRow& row : file.rows()) {
      const std::string name = trimmedField(row.fields[static_cast<std::size_t>(columns[a])]);
      if (name.empty()) file.fail(row, columns[a], "no operator");
      const std::string u = upperCase(name);
      if (u.size() != 1 || u[0] < 'A' || u[0] > 'Z') letters[a] = false;
      if (std::find(names[a].begin(), names[a].end(), name) == names[a].end()) names[a].push_back(name);
    }
  }

  Cells out;
  out.counts.assign(axes.size(), 0);
  std::map<std::vector<int>, int> lineOf;
  int empty = 0;
  for (const CsvRow& row : file.rows()) {
    Cell cell;
    for (std::size_t a = 0; a < axes.size(); ++a) {
      const std::size_t c = static_cast<std::size_t>(columns[a]);
      int k = 0;
      if (axes[a].operators) {
        const std::string name = trimmedField(row.fields[c]);
        k = letters[a] ? upperCase(name)[0] - 'A' + 1
                       : static_cast<int>(std::find(names[a].begin(), names[a].end(), name) - names[a].begin()) + 1;
        if (k > axes[a].maximum)
          file.fail(row, columns[a],
                    "operator " + name + " makes " + std::to_string(k) + " operators; " + program + " takes " +
                        std::to_string(axes[a].minimum) + " to " + std::to_string(axes[a].maximum));
      } else {
        k = wholeNumber(file, row, columns[a], axes[a]);
      }
      cell.key.push_back(k);
      out.counts[a] = std::max(out.counts[a], k);
    }
    const auto [it, fresh] = lineOf.emplace(cell.key, row.line);
    if (!fresh) file.fail(row, reading, "this cell was given on line " + std::to_string(it->second) + " already");
    cell.text = readingText(file, row, reading, deletedMark);
    if (cell.text.empty()) ++empty;
    out.cells.push_back(std::move(cell));
  }
  for (std::size_t a = 0; a < axes.size(); ++a)
    if (out.counts[a] < axes[a].minimum)
      file.fail(program + " takes " + std::to_string(axes[a].minimum) + " to " + std::to_string(axes[a].maximum) + " " +
                axes[a].counted + "; the file has " + std::to_string(out.counts[a]));

  // Every cell of the counts once: the first one missing, in the order of
  // the axes.
  std::vector<int> key(axes.size(), 1);
  for (;;) {
    if (lineOf.count(key) == 0) {
      std::string which;
      for (std::size_t a = 0; a < axes.size(); ++a) {
        const std::string value = axes[a].operators ? (letters[a] ? operatorLetter(key[a])
                                                                  : names[a][static_cast<std::size_t>(key[a] - 1)])
                                                    : std::to_string(key[a]);
        which += (which.empty() ? "" : ", ") + std::string(axes[a].column) + " " + value;
      }
      file.fail("no reading for " + which);
    }
    std::size_t a = axes.size();
    while (a > 0 && key[a - 1] == out.counts[a - 1]) key[--a] = 1;
    if (a == 0) break;
    ++key[a - 1];
  }
  if (empty > 0) out.notes.push_back(emptyReadingsNote(empty));
  for (std::size_t a = 0; a < axes.size(); ++a) {
    if (!axes[a].operators || letters[a]) continue;
    std::string which;
    for (std::size_t k = 0; k < names[a].size(); ++k)
      which += (k == 0 ? "" : ", ") + names[a][k] + " is " + operatorLetter(static_cast<int>(k) + 1);
    out.notes.push_back("operators are letters in the study: " + which);
  }
  return out;
}

OrderedReadings orderedReadings(const ReadingsFile& file, const std::string& program, const char* counted,
                                int maximum) {
  OrderedReadings out;
  const std::size_t n = file.rows().size();
  if (file.column("trial") >= 0) {
    const Cells c = cellsOf(file, program, {{"trial", counted, 1, maximum}});
    out.texts.resize(n);
    for (const Cell& cell : c.cells) out.texts[static_cast<std::size_t>(cell.key[0] - 1)] = cell.text;
    out.notes = c.notes;
    return out;
  }
  int empty = 0;
  for (const CsvRow& row : file.rows()) {
    out.texts.push_back(readingText(file, row, file.column("reading")));
    if (out.texts.back().empty()) ++empty;
  }
  if (empty > 0) out.notes.push_back(emptyReadingsNote(empty));
  return out;
}

std::optional<std::string> masterOfReadings(const ReadingsFile& file, std::optional<std::string> given,
                                            const std::string& what) {
  if (const int column = file.column("master"); column >= 0)
    for (const CsvRow& row : file.rows()) {
      const std::string text = readingText(file, row, column);
      if (!given) given = text;
      if (text != *given) file.fail(row, column, "the " + what + " " + text + " is not the study's " + what + " " + *given);
    }
  return given;
}

}  // namespace methodkit
