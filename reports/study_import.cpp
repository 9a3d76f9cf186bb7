#include "reports/study_import.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "accuracy/accuracy_program.h"
#include "console/platform.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "reports/method_export.h"
#include "reports/report_error.h"
#include "reports/study_library.h"
#include "shortmethod/short_method_program.h"
#include "workbench/error_trap.h"
#include "workbench/file_locations.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/save_lock.h"
#include "workbench/study_files.h"

namespace reports {

namespace fs = std::filesystem;
using workbench::StudyText;

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string trimmed(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(s.substr(begin, s.find_last_not_of(" \t") - begin + 1));
}

std::string withoutTrailingBlanks(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// The console of a save run without a terminal: a save that needs the
// operator (a device prompt of the ErrorTrap, a notice) ends the run with
// what it shows instead of waiting for a key.
class BatchConsole : public console::Console {
 public:
  bool keyWaiting() override { return false; }
  console::KeyValue readKey() override {
    present();
    std::string shown;
    for (const std::string& m : messages_) shown += (shown.empty() ? "" : "; ") + m;
    for (int r = 1; shown.empty() && r < console::kRows; ++r) shown = trimmed(screen_.rowText(r));
    throw ReportError("the save stopped: " + (shown.empty() ? std::string("the program asked for a key") : shown));
  }
  // Keeps each message row 25 shows (a wait for the save lock, the device
  // message), without the keys of the device prompt.
  void present() override {
    std::string row = withoutTrailingBlanks(screen_.rowText(console::kRows));
    const std::string prompt = workbench::ErrorTrap::kDevicePromptSuffix;
    if (row.size() >= prompt.size() && row.compare(row.size() - prompt.size(), prompt.size(), prompt) == 0)
      row = withoutTrailingBlanks(row.substr(0, row.size() - prompt.size()));
    while (!row.empty() && row.back() == ',') row.pop_back();
    if (!row.empty() && (messages_.empty() || messages_.back() != row)) messages_.push_back(trimmed(row));
  }
  std::string today() override { return console::hostToday(); }
  void shutdown() override {}

 private:
  std::vector<std::string> messages_;
};

// ---------------------------------------------------------------------------
// The readings file

class ReadingsFile {
 public:
  ReadingsFile(const CsvTable& table, std::string source) : table_(table), source_(std::move(source)) {
    for (const std::string& h : table.header) names_.push_back(upper(trimmed(h)));
  }
  const std::vector<CsvRow>& rows() const { return table_.rows; }
  // The index of a column by its name; -1 when the file has none.
  int column(std::string_view name) const {
    const auto it = std::find(names_.begin(), names_.end(), upper(std::string(name)));
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
  }
  // Every column is one the program reads (`wanted`, and `optional` when
  // present) or one the readings export adds: gage, study and deleted, and
  // the columns of other methods, which are to be empty here (`blank`, or
  // the one value the export writes there).
  void requireColumns(const std::vector<std::string>& wanted, const std::vector<std::string>& optional = {},
                      const std::vector<std::pair<std::string, std::string>>& blank = {}) const {
    static const std::set<std::string> exported = {"GAGE", "STUDY", "DELETED"};
    for (const std::string& w : wanted)
      if (column(w) < 0) fail("the header has no column " + w);
    const auto named = [&](const std::vector<std::string>& list, const std::string& name) {
      return std::any_of(list.begin(), list.end(), [&](const std::string& w) { return upper(w) == name; });
    };
    for (std::size_t c = 0; c < names_.size(); ++c) {
      const auto other = std::find_if(blank.begin(), blank.end(), [&](const auto& b) { return upper(b.first) == names_[c]; });
      if (other != blank.end()) {
        for (const CsvRow& row : table_.rows) {
          const std::string v = trimmed(row.fields[c]);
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
  std::string at(int line, int column, const std::string& message) const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1) + " (" +
           trimmed(table_.header.at(static_cast<std::size_t>(column))) + "): " + message;
  }
  [[noreturn]] void fail(const std::string& message) const { throw ReportError(source_ + ": " + message); }
  [[noreturn]] void fail(const CsvRow& row, int column, const std::string& message) const {
    fail(at(row.line, column, message));
  }

 private:
  const CsvTable& table_;
  std::string source_;
  std::vector<std::string> names_;
};

// A reading as the data entry screens take it: at most 8 characters of
// "0123456789-+." (trailing blanks are the padding of the cell and go);
// empty is a cell not measured. `deletedText` is the mark the range
// verification of the long method writes into a deleted part.
std::string readingText(const ReadingsFile& file, const CsvRow& row, int column, bool deletedAllowed) {
  std::string text = withoutTrailingBlanks(row.fields[static_cast<std::size_t>(column)]);
  // The readings export writes a text a spreadsheet would take for a
  // formula ("-", "+.") after an apostrophe.
  if (text.size() >= 2 && text[0] == '\'' && std::string_view("=+-@").find(text[1]) != std::string_view::npos)
    text.erase(0, 1);
  const int deletedColumn = file.column("deleted");
  if (text.empty() && deletedAllowed && deletedColumn >= 0) {
    const std::string mark = upper(trimmed(row.fields[static_cast<std::size_t>(deletedColumn)]));
    if (mark == "TRUE" || mark == "1" || mark == "YES") return std::string(longmethod::kDeletedText);
  }
  if (deletedAllowed && text == longmethod::kDeletedText) return text;
  if (text.size() > 8) file.fail(row, column, "\"" + text + "\" is longer than the 8 characters of a reading");
  if (text.find_first_not_of("0123456789-+.") != std::string::npos)
    file.fail(row, column, "\"" + text + "\" is not a reading (digits, sign and decimal point only)");
  return text;
}

std::string emptyReadingsNote(int empty) {
  return std::to_string(empty) + (empty == 1 ? " reading is" : " readings are") +
         " empty: a cell not measured, which counts as 0 as on the data entry screen";
}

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
  std::vector<Cell> cells;
  std::vector<int> counts;  // per axis
  std::vector<std::string> notes;
};

int wholeNumber(const ReadingsFile& file, const CsvRow& row, int column, const Axis& axis) {
  const std::string text = trimmed(row.fields[static_cast<std::size_t>(column)]);
  int n = 0;
  const bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  if (digits) n = std::stoi(text);
  if (!digits || n < 1 || n > axis.maximum)
    file.fail(row, column, "\"" + text + "\" is not one of the " + axis.counted + " 1 to " + std::to_string(axis.maximum));
  return n;
}

// The cells of the file, each of the counts' cells exactly once, and the
// counts they make, within the program's ranges.
Cells cellsOf(const ReadingsFile& file, const std::string& program, const std::vector<Axis>& axes,
              bool deletedAllowed) {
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
      const std::string name = trimmed(row.fields[static_cast<std::size_t>(columns[a])]);
      if (name.empty()) file.fail(row, columns[a], "no operator");
      const std::string u = upper(name);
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
        const std::string name = trimmed(row.fields[c]);
        k = letters[a] ? upper(name)[0] - 'A' + 1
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
    cell.text = readingText(file, row, reading, deletedAllowed);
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
        const std::string value = axes[a].operators ? (letters[a] ? std::string(1, static_cast<char>('A' + key[a] - 1))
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
  return out;
}

std::string countText(int n) { return std::to_string(n); }

// ---------------------------------------------------------------------------
// Each program's readings

using CountTexts = std::map<StudyText, std::string>;

struct MethodImport {
  std::string code;
  const workbench::StudyProgramDescription& (*program)();
  std::unique_ptr<workbench::StudyMethod> (*method)();
  // Checks the readings and puts them into the method's measurement table;
  // `counts` receives the count texts they make.
  void (*take)(const ReadingsFile& file, const StudyImportOptions& options, workbench::StudyMethod& method,
               CountTexts& counts, std::vector<std::string>& notes);
};

void takeLong(const ReadingsFile& file, const StudyImportOptions&, workbench::StudyMethod& method, CountTexts& counts,
              std::vector<std::string>& notes) {
  file.requireColumns({"part", "operator", "trial", "reading"});
  const Cells c = cellsOf(file, "MSR-AVR",
                          {{"part", "parts", 1, longmethod::kMaxParts},
                           {"operator", "operators", 2, longmethod::kMaxOperators, true},
                           {"trial", "trials", 2, longmethod::kMaxTrials}},
                          true);
  auto& grid = static_cast<longmethod::LongMethod&>(method).grid;
  for (const Cell& cell : c.cells) grid.cell(cell.key[0], cell.key[1], cell.key[2]) = cell.text;
  counts = {{StudyText::Parts, countText(c.counts[0])},
            {StudyText::Operators, countText(c.counts[1])},
            {StudyText::Trials, countText(c.counts[2])}};
  notes = c.notes;
}

void takeShort(const ReadingsFile& file, const StudyImportOptions&, workbench::StudyMethod& method, CountTexts& counts,
               std::vector<std::string>& notes) {
  file.requireColumns({"part", "operator", "reading"}, {}, {{"trial", "1"}});
  const Cells c = cellsOf(file, "MSR-RNG",
                          {{"part", "parts", 1, shortmethod::kMaxParts},
                           {"operator", "operators", 2, shortmethod::kMaxOperators, true}},
                          false);
  auto& grid = static_cast<shortmethod::ShortMethod&>(method).grid;
  for (const Cell& cell : c.cells) grid.cell(cell.key[0], cell.key[1]) = cell.text;
  counts = {{StudyText::Parts, countText(c.counts[0])}, {StudyText::Operators, countText(c.counts[1])}};
  notes = c.notes;
}

void takeLinearity(const ReadingsFile& file, const StudyImportOptions&, workbench::StudyMethod& method,
                   CountTexts& counts, std::vector<std::string>& notes) {
  file.requireColumns({"part", "master", "trial", "reading"}, {}, {{"operator", ""}});
  const Cells c = cellsOf(file, "MSR-SLP",
                          {{"part", "parts", 1, linearity::kMaxParts}, {"trial", "trials", 1, linearity::kMaxTrials}},
                          false);
  auto& grid = static_cast<linearity::LinearityMethod&>(method).grid;
  for (const Cell& cell : c.cells) grid.cell(cell.key[1], cell.key[0]) = cell.text;
  // The master measurement of a part, the same on each of its rows.
  const int master = file.column("master");
  std::map<int, std::pair<std::string, int>> masters;  // part: text, line
  for (std::size_t i = 0; i < file.rows().size(); ++i) {
    const CsvRow& row = file.rows()[i];
    const int part = c.cells[i].key[0];
    const std::string text = readingText(file, row, master, false);
    const auto [it, fresh] = masters.emplace(part, std::make_pair(text, row.line));
    if (!fresh && it->second.first != text)
      file.fail(row, master,
                "part " + std::to_string(part) + " has the master " + it->second.first + " on line " +
                    std::to_string(it->second.second));
    grid.cell(linearity::kMasterRow, part) = text;
  }
  counts = {{StudyText::Parts, countText(c.counts[0])}, {StudyText::Trials, countText(c.counts[1])}};
  notes = c.notes;
}

void takeAccuracy(const ReadingsFile& file, const StudyImportOptions& options, workbench::StudyMethod& method,
                  CountTexts& counts, std::vector<std::string>& notes) {
  file.requireColumns({"reading"}, {"trial", "master"}, {{"part", ""}, {"operator", ""}});
  const int n = static_cast<int>(file.rows().size());
  if (n < 1 || n > accuracy::kMaxMeasurements)
    file.fail("MSR-BIA takes 1 to " + std::to_string(accuracy::kMaxMeasurements) +
              " repeated measurements; the file has " + std::to_string(n));
  // The measurements in the order of the rows, or numbered by trial as the
  // readings export writes them.
  std::vector<std::string> texts;
  if (file.column("trial") >= 0) {
    const Cells c = cellsOf(file, "MSR-BIA", {{"trial", "repeated measurements", 1, accuracy::kMaxMeasurements}}, false);
    texts.resize(static_cast<std::size_t>(n));
    for (const Cell& cell : c.cells) texts[static_cast<std::size_t>(cell.key[0] - 1)] = cell.text;
    notes = c.notes;
  } else {
    int empty = 0;
    for (const CsvRow& row : file.rows()) {
      texts.push_back(readingText(file, row, file.column("reading"), false));
      if (texts.back().empty()) ++empty;
    }
    if (empty > 0) notes.push_back(emptyReadingsNote(empty));
  }
  // The master: the option, or the column with the same text on each row.
  std::optional<std::string> master;
  if (options.master) {
    master = withoutTrailingBlanks(*options.master);
    if (master->size() > 8 || master->find_first_not_of("0123456789-+.") != std::string::npos)
      throw ReportError("--master \"" + *master + "\" is not a reading of at most 8 digits, sign and decimal point");
  }
  if (const int column = file.column("master"); column >= 0)
    for (const CsvRow& row : file.rows()) {
      const std::string text = readingText(file, row, column, false);
      if (!master) master = text;
      if (text != *master)
        file.fail(row, column, "the master " + text + " is not the study's master " + *master);
    }
  if (!master) throw ReportError("MSR-BIA needs the master measurement: --master VALUE, or a column master");
  auto& study = static_cast<accuracy::AccuracyMethod&>(method).study;
  for (int i = 1; i <= n; ++i) study.text(i) = texts[static_cast<std::size_t>(i - 1)];
  study.text(accuracy::kMasterText) = *master;
  counts = {{StudyText::RepeatedMeasurements, countText(n)}};
}

template <class M>
std::unique_ptr<workbench::StudyMethod> make() {
  return std::make_unique<M>();
}

// The programs a study can be imported into. The Type 1 program joins with
// its own entry: its code, program description and method, and a take that
// reads the column `reading` into its measurements.
const std::vector<MethodImport>& methodImports() {
  static const std::vector<MethodImport> methods = {
      {"AVR", longmethod::longMethodProgram, make<longmethod::LongMethod>, takeLong},
      {"RNG", shortmethod::shortMethodProgram, make<shortmethod::ShortMethod>, takeShort},
      {"BIA", accuracy::accuracyProgram, make<accuracy::AccuracyMethod>, takeAccuracy},
      {"SLP", linearity::linearityProgram, make<linearity::LinearityMethod>, takeLinearity},
  };
  return methods;
}

const MethodImport& methodImport(std::string_view code) {
  std::string known;
  for (const MethodImport& m : methodImports()) {
    if (m.code == upper(std::string(code))) return m;
    known += (known.empty() ? "" : ", ") + m.code;
  }
  throw ReportError("unknown program " + std::string(code) + " (one of " + known + ")");
}

// The template texts as the study detail screen stores them: upper-case,
// printable, no wider than the field.
std::map<StudyText, std::string> templateTexts(const workbench::StudyProgramDescription& program,
                                               const StudyImportOptions& options) {
  std::map<StudyText, std::string> texts;
  for (const auto& [text, given] : options.texts) {
    const auto& fields = program.studyTemplate.fields;
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.text == text; });
    if (field == fields.end())
      throw ReportError(program.programName + "'s study template has no field for the option giving \"" + given + "\"");
    const std::string label = withoutTrailingBlanks(field->label.substr(0, field->label.find(':')));
    if (std::any_of(given.begin(), given.end(), [](char c) { return c < 32 || c > 126; }))
      throw ReportError(label + ": only printable characters");
    if (static_cast<int>(given.size()) > field->editWidth)
      throw ReportError(label + ": \"" + given + "\" is longer than its " + std::to_string(field->editWidth) +
                        " characters");
    texts[text] = upper(given);
  }
  return texts;
}

// The gage detail's fields: number and name of 15 characters, type of 20.
void checkGageTexts(const std::string& number, const std::string& name, const std::string& type) {
  const std::pair<const std::string*, std::pair<const char*, std::size_t>> fields[] = {
      {&number, {"gage number", 15}}, {&name, {"gage name", 15}}, {&type, {"gage type", 20}}};
  for (const auto& [text, what] : fields) {
    if (text->size() > what.second)
      throw ReportError(std::string(what.first) + " \"" + *text + "\" is longer than its " +
                        std::to_string(what.second) + " characters");
    if (std::any_of(text->begin(), text->end(), [](char c) { return c < 32 || c > 126; }))
      throw ReportError(std::string(what.first) + ": only printable characters");
  }
  if (number.find_first_not_of(' ') == std::string::npos) throw ReportError("the gage number is empty");
}

}  // namespace

CsvTable readCsv(std::string_view text, const std::string& source) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte order mark
  std::vector<CsvRow> rows;
  CsvRow row{1, {}};
  std::string field;
  bool quoted = false, fieldStarted = false;
  int line = 1, quoteLine = 0;
  auto endRow = [&] {
    row.fields.push_back(std::move(field));
    field.clear();
    const bool blank = std::all_of(row.fields.begin(), row.fields.end(), [](const std::string& f) {
      return f.find_first_not_of(" \t") == std::string::npos;
    });
    if (!blank) rows.push_back(std::move(row));
    row = CsvRow{line, {}};
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && !fieldStarted) {
      quoted = fieldStarted = true;
      quoteLine = line;
    } else if (c == ',') {
      row.fields.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRow();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) throw ReportError(source + ": line " + std::to_string(quoteLine) + ": a quote is not closed");
  if (fieldStarted || !row.fields.empty() || !field.empty()) endRow();
  if (rows.empty()) throw ReportError(source + ": no header row");
  CsvTable table{std::move(rows.front().fields), {}};
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].fields.size() != table.header.size())
      throw ReportError(source + ": line " + std::to_string(rows[r].line) + ": " +
                        std::to_string(rows[r].fields.size()) + " fields, the header has " +
                        std::to_string(table.header.size()));
    table.rows.push_back(std::move(rows[r]));
  }
  return table;
}

ImportedStudy importStudy(const fs::path& dataDirectory, std::string_view program, std::string_view gage,
                          std::string_view csv, const std::string& source, const StudyImportOptions& options) {
  const MethodImport& m = methodImport(program);
  const MethodExport& files = methodExport(program);
  const workbench::StudyProgramDescription& description = m.program();
  const DataDirectory directory(dataDirectory);

  // Everything is checked before the first write.
  const CsvTable table = readCsv(csv, source);
  const ReadingsFile file(table, source);
  std::unique_ptr<workbench::StudyMethod> method = m.method();
  CountTexts counts;
  ImportedStudy result;
  m.take(file, options, *method, counts, result.notes);
  const std::map<StudyText, std::string> texts = templateTexts(description, options);
  if (options.newGage) checkGageTexts(std::string(gage), options.newGage->name, options.newGage->type);

  BatchConsole con;
  console::FileSystem host(dataDirectory);
  console::Printer printer(dataDirectory / "LPT1");  // never opened: nothing is printed
  console::RecordingStarter starter;
  console::Platform platform{con, host, printer, starter};
  workbench::StudySession session(platform, description, *method);
  session.config.dataPath = fs::absolute(dataDirectory).string();
  workbench::Workspace& w = session.workspace;

  const workbench::SaveLock lock(session);
  if (options.newGage) {
    for (const GageEntry& g : gagesOf(directory, files.files))
      if (upper(withoutTrailingBlanks(g.gage.number)) == upper(withoutTrailingBlanks(gage)))
        throw ReportError("gage " + withoutTrailingBlanks(g.gage.number) + " is in the " + description.libraryName +
                          " library already (record " + std::to_string(g.record) + ")");
    if (workbench::firstFreeRecord(workbench::readLibrary(session, workbench::location::kLibraryReadFree)) > workbench::kMaxGages)
      throw ReportError(description.libraryName + " is full: no more gages can be added");
    w.gageStatus = workbench::kGageNew;
    w.gageNumber = upper(std::string(gage));
    w.gageName = upper(options.newGage->name);
    w.gageType = upper(options.newGage->type);
    // The gage with its first study, as F5 of the gage detail saves it; the
    // template below is then that study's, as when typed on the study detail.
    workbench::gageSave(session);
  } else {
    const GageEntry g = findGage(directory, files.files, gage);
    workbench::retrieveGage(session, g.record, false);
    if (description.libraryKeepsDataSource && w.dataSource && *w.dataSource != 'R')
      throw ReportError("gage " + withoutTrailingBlanks(g.gage.number) +
                        " takes its readings from a long method study, not from a file");
    workbench::clearStudyPart(session);
  }
  for (const auto& [text, value] : texts) w.text(text) = value;
  if (texts.count(StudyText::Date) == 0) w.studyDate = con.today();
  for (const auto& [text, value] : counts) w.text(text) = value;
  if (!workbench::countsInRange(session)) throw ReportError("the counts of the readings are out of range");
  if (workbench::writeStudy(session) == workbench::StudySaveOutcome::DirectoryFull)
    throw ReportError("no more studies can be added to the directory of gage " + withoutTrailingBlanks(w.gageNumber));
  // The study is in the directory now; measurements that fail to be
  // written leave it without them, as a save cut short on the data entry
  // screen does, and the message says so.
  try {
    workbench::saveStudyData(session);
  } catch (const ReportError& e) {
    throw ReportError("study " + std::to_string(w.studyNumber) + " of gage " + withoutTrailingBlanks(w.gageNumber) +
                      " is saved without its readings: " + e.what());
  }
  result.gageRecord = w.gageRecordNumber;
  result.study = w.studyNumber;
  return result;
}

}  // namespace reports
