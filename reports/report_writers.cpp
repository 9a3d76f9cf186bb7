#include "reports/report_writers.h"

#include "console/files.h"

#include "reports/report_error.h"
#include "reports/svg_charts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

namespace reports {

namespace {

// ---------------------------------------------------------------------------
// CSV

// A decimal number as a spreadsheet reads one: sign, digits with at most one
// point, an exponent.
bool isNumberText(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t first = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == first) return false;
  }
  return i == s.size();
}

// A spreadsheet takes a cell that begins with one of these for a formula
// (a tab or CR too, after which it looks again); a leading apostrophe makes
// it text. A number keeps its sign and stays a number.
bool readAsFormula(std::string_view s) {
  return !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos && !isNumberText(s);
}

}  // namespace

std::string csvField(const std::string& text) {
  const std::string s = readAsFormula(text) ? "'" + text : text;
  if (s.find_first_of(",\"\r\n\t") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

void csvRow(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + csvField(fields[i]);
  out += "\r\n";
}

std::string decimalText(double v) {
  // 32 places hold the shortest form of every double.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

namespace {


std::string valueText(const std::optional<double>& v) { return v ? decimalText(*v) : std::string(); }

std::string joinedId(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += '.';
    out += p;
  }
  return out;
}

// A table's row and column keys: their ids, or their labels in a table of
// texts only.
const std::string& rowKey(const Table& t, std::size_t r) { return r < t.rowIds.size() ? t.rowIds[r] : t.rowLabels.at(r); }
const std::string& columnKey(const Table& t, std::size_t c) {
  return c < t.columnIds.size() ? t.columnIds[c] : t.columns.at(c);
}

// The cell as written: its value and the reason it is not available.
TableCell cellAt(const Table& t, std::size_t r, std::size_t c) {
  if (r < t.values.size() && c < t.values[r].size()) return t.values[r][c];
  return {t.cells[r][c]};
}

void csvTable(std::string& out, const std::string& section, const Table& t) {
  for (std::size_t r = 0; r < t.cells.size(); ++r)
    for (std::size_t c = 0; c < t.cells[r].size() && c < t.columns.size(); ++c) {
      const TableCell cell = cellAt(t, r, c);
      csvRow(out, {section, joinedId({t.id, rowKey(t, r), columnKey(t, c)}), t.title, t.rowLabels.at(r), t.columns[c],
                   valueText(cell.value), cell.text, cell.reason});
    }
}

// ---------------------------------------------------------------------------
// JSON

using Json = nlohmann::ordered_json;

Json optionalNumber(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

// The number a reading as typed stands for; none for a blank or a text.
std::optional<double> readingNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!isNumberText(text)) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

Json readingValue(std::string_view text) { return optionalNumber(readingNumber(text)); }

// The readings table with each reading's number as its value, as every other
// table cell has one.
Table withReadingValues(Table t) {
  t.values.resize(t.cells.size());
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    t.values[r].resize(t.cells[r].size());
    for (std::size_t c = 0; c < t.cells[r].size(); ++c) {
      TableCell& cell = t.values[r][c];
      cell.text = t.cells[r][c];
      if (!cell.value) cell.value = readingNumber(cell.text);
    }
  }
  return t;
}

bool notAvailable(const std::string& text) { return text == "N/A"; }

Json jsonTable(const Table& t) {
  Json columns = Json::array();
  for (std::size_t c = 0; c < t.columns.size(); ++c) columns.push_back({{"id", columnKey(t, c)}, {"label", t.columns[c]}});
  Json rows = Json::array();
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    Json values = Json::object(), texts = Json::object(), reasons = Json::object();
    for (std::size_t c = 0; c < t.cells[r].size() && c < t.columns.size(); ++c) {
      const TableCell cell = cellAt(t, r, c);
      values[columnKey(t, c)] = optionalNumber(cell.value);
      texts[columnKey(t, c)] = cell.text;
      if (!cell.value && (notAvailable(cell.text) || !cell.reason.empty())) reasons[columnKey(t, c)] = cell.reason;
    }
    Json row{{"id", rowKey(t, r)}, {"label", t.rowLabels.at(r)}, {"values", std::move(values)},
             {"texts", std::move(texts)}};
    if (!reasons.empty()) row["reasons"] = std::move(reasons);
    rows.push_back(std::move(row));
  }
  return Json{{"id", t.id.empty() ? t.title : t.id}, {"title", t.title}, {"rowHeading", t.corner},
              {"columns", std::move(columns)}, {"rows", std::move(rows)}};
}

Json jsonFigure(const Figure& f) {
  Json j{{"id", f.id.empty() ? f.name : f.id}, {"label", f.name}, {"value", optionalNumber(f.value)}, {"text", f.text}};
  if (!f.value && notAvailable(f.text)) {
    j["notAvailable"] = true;
    j["reason"] = f.note;
  } else if (!f.note.empty()) {
    j["note"] = f.note;
  }
  return j;
}

// ---------------------------------------------------------------------------
// HTML


// A numeric text with the zero before its point (".35" is "0.35", "-.5" is
// "-0.5") and without a plus sign; any other text as it is.
std::string withLeadingZero(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return text;
  std::string t = text.substr(begin);
  if (!isNumberText(t)) return text;
  if (t[0] == '+') t.erase(0, 1);
  if (t[0] == '.') t.insert(0, "0");
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
  return t;
}

// The places after the point of a numeric text ("0.29" has 2).
int decimalsOf(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos) return 0;
  int n = 0;
  for (std::size_t i = point + 1; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++n;
  return n;
}

// The most places a reading of the study is typed with.
int readingDecimals(const StudyReport& r) {
  int most = 0;
  const auto take = [&](const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin != std::string::npos && isNumberText(std::string_view(text).substr(begin)))
      most = std::max(most, decimalsOf(text));
  };
  for (const ReadingRow& row : r.tidyReadings) take(row.reading);
  for (const auto& row : r.readings.cells)
    for (const std::string& cell : row) take(cell);
  return most;
}

// A figure as people read it. A value in the number-to-text form (seven
// significant digits, ".8800001" where single precision gathers noise) is
// rounded once from the value: to the places of the readings, or to five
// significant digits where those show more, zeros beyond the readings'
// places dropped. A text with the places its screen shows, and a text
// without a value, stand as written, with the zero before the point.
std::string readable(const std::string& text, const std::optional<double>& value, bool asShown, int decimals) {
  if (!value || asShown || !isNumberText(withLeadingZero(text))) return withLeadingZero(text);
  return readableNumber(*value, decimals, std::min(decimals, decimalsOf(text)));
}

void htmlTable(std::ostringstream& h, const Table& t, int decimals, bool asTyped = false) {
  h << "<table class=\"grid\"><caption>" << htmlEscaped(t.title) << "</caption><thead><tr><th>" << htmlEscaped(t.corner)
    << "</th>";
  for (const auto& c : t.columns) h << "<th>" << htmlEscaped(c) << "</th>";
  h << "</tr></thead><tbody>";
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    h << "<tr><th>" << htmlEscaped(t.rowLabels.at(r)) << "</th>";
    for (std::size_t c = 0; c < t.cells[r].size(); ++c) {
      const TableCell cell = cellAt(t, r, c);
      h << "<td>" << htmlEscaped(asTyped ? cell.text : readable(cell.text, cell.value, false, decimals)) << "</td>";
    }
    h << "</tr>";
  }
  h << "</tbody></table>\n";
}

}  // namespace

std::string csvReport(const StudyReport& r) {
  std::string out;
  csvRow(out, {"section", "id", "name", "row", "column", "value", "text", "note"});
  csvRow(out, {"Study", "program", "Program", "", "", "", r.program, r.method});
  csvRow(out, {"Study", "gage.number", "Gage Number", "", "", "", r.gageNumber, ""});
  csvRow(out, {"Study", "gage.name", "Gage Name", "", "", "", r.gageName, ""});
  csvRow(out, {"Study", "gage.type", "Gage Type", "", "", "", r.gageType, ""});
  csvRow(out, {"Study", "gage.record", "Gage Record", "", "", std::to_string(r.gageRecord),
               std::to_string(r.gageRecord), ""});
  csvRow(out, {"Study", "study.number", "Study Number", "", "", std::to_string(r.studyNumber),
               std::to_string(r.studyNumber), ""});
  for (std::size_t i = 0; i < r.studyTexts.size(); ++i) {
    const auto& [label, text] = r.studyTexts[i];
    const std::string value = i < r.studyTextValues.size() ? valueText(r.studyTextValues[i]) : std::string();
    csvRow(out, {"Study", "study." + (i < r.studyTextIds.size() ? r.studyTextIds[i] : label), label, "", "", value,
                 text, ""});
  }
  for (const std::string& n : r.dataNotes) csvRow(out, {"Study", "study.data_note", "Data", "", "", "", n, ""});
  for (const Section& s : r.sections) {
    for (const Figure& f : s.figures)
      csvRow(out, {s.title, f.id.empty() ? f.name : f.id, f.name, "", "", valueText(f.value), f.text, f.note});
    for (const Table& t : s.tables) csvTable(out, s.title, t);
    for (const std::string& n : s.notes) csvRow(out, {s.title, joinedId({s.id, "note"}), "Note", "", "", "", n, ""});
  }
  return out;
}

std::string csvReadings(const StudyReport& r) {
  std::string out;
  const auto count = [](int n) { return n > 0 ? std::to_string(n) : std::string(); };
  if (r.hasMasters)
    csvRow(out, {"gage", "study", "part", "operator", "trial", "master", "reading", "deleted"});
  else
    csvRow(out, {"gage", "study", "part", "operator", "trial", "reading", "deleted"});
  for (const ReadingRow& row : r.tidyReadings) {
    const std::string deleted = row.deleted ? "true" : "false";
    // The reading column holds readings: the mark of a deleted part stays
    // out of it, which the deleted column says.
    const std::string reading = row.deleted && !readingNumber(row.reading) ? std::string() : row.reading;
    if (r.hasMasters)
      csvRow(out, {r.gageNumber, std::to_string(r.studyNumber), count(row.part), row.op, count(row.trial), row.master,
                   reading, deleted});
    else
      csvRow(out, {r.gageNumber, std::to_string(r.studyNumber), count(row.part), row.op, count(row.trial), reading,
                   deleted});
  }
  return out;
}

std::string jsonReport(const StudyReport& r) {
  Json j;
  j["schema"] = "msr-report/study-report/1";
  j["program"] = r.program;
  j["method"] = r.method;
  j["gage"] = Json{{"number", r.gageNumber}, {"name", r.gageName}, {"type", r.gageType}, {"record", r.gageRecord}};
  Json texts = Json::object();
  for (std::size_t i = 0; i < r.studyTexts.size(); ++i) {
    const auto& [label, text] = r.studyTexts[i];
    Json entry{{"label", label}, {"text", text}};
    if (i < r.studyTextValues.size() && r.studyTextValues[i]) entry["value"] = *r.studyTextValues[i];
    texts[i < r.studyTextIds.size() ? r.studyTextIds[i] : label] = std::move(entry);
  }
  j["study"] = Json{{"number", r.studyNumber}, {"texts", std::move(texts)}, {"complete", r.dataNotes.empty()},
                    {"dataNotes", r.dataNotes}};
  Json readings = Json::array();
  for (const ReadingRow& row : r.tidyReadings) {
    Json reading{{"part", row.part > 0 ? Json(row.part) : Json(nullptr)},
                 {"operator", row.op.empty() ? Json(nullptr) : Json(row.op)},
                 {"trial", row.trial > 0 ? Json(row.trial) : Json(nullptr)},
                 {"reading", row.reading},
                 {"value", readingValue(row.reading)},
                 {"deleted", row.deleted}};
    if (r.hasMasters) reading["master"] = row.master;
    readings.push_back(std::move(reading));
  }
  j["readings"] = std::move(readings);
  j["readingsTable"] = jsonTable(withReadingValues(r.readings));
  Json sections = Json::array();
  for (const Section& s : r.sections) {
    Json js{{"id", s.id.empty() ? s.title : s.id}, {"title", s.title}};
    Json figures = Json::array();
    for (const Figure& f : s.figures) figures.push_back(jsonFigure(f));
    js["figures"] = std::move(figures);
    Json tables = Json::array();
    for (const Table& t : s.tables) tables.push_back(jsonTable(t));
    js["tables"] = std::move(tables);
    js["notes"] = s.notes;
    sections.push_back(std::move(js));
  }
  j["sections"] = std::move(sections);
  return j.dump(2) + "\n";
}

std::string htmlReport(const StudyReport& r) {
  std::ostringstream h;
  h << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" << htmlEscaped(r.program) << " gage "
    << htmlEscaped(r.gageNumber) << " study " << r.studyNumber << "</title><style>"
    << "body{font-family:sans-serif;margin:24px;color:#111}h1{font-size:20px}h2{font-size:16px;margin-top:28px}"
       "table{border-collapse:collapse;margin:8px 0}td,th{border:1px solid #bbb;padding:2px 8px;text-align:right}"
       "th{background:#eef}caption{text-align:left;font-weight:bold;padding:4px 0}td.name{text-align:left}"
       ".na{color:#b00}.note{color:#555;text-align:left;font-size:90%}.ct{font-size:14px;font-weight:bold}"
       ".tick{font-size:12px}.axis{font-size:13px}.legend{font-size:12px}"
       "figure.chart-block{margin:16px 0}svg.chart{display:block;width:100%;max-width:960px;height:auto}"
       "@media print{body{margin:0}h2{break-after:avoid}table{break-inside:avoid}"
       "figure.chart-block{break-inside:avoid;margin:0 0 8mm}svg.chart{max-width:100%;max-height:118mm}}"
    << "</style></head><body>\n";
  h << "<h1>" << htmlEscaped(r.program) << " &mdash; " << htmlEscaped(r.method) << "</h1>\n";
  h << "<table class=\"study\"><tbody>";
  auto line = [&](const std::string& label, const std::string& text) {
    h << "<tr><th>" << htmlEscaped(label) << "</th><td class=\"name\">" << htmlEscaped(text) << "</td></tr>";
  };
  line("Gage Number", r.gageNumber);
  line("Gage Name", r.gageName);
  line("Gage Type", r.gageType);
  line("Study Number", std::to_string(r.studyNumber));
  for (const auto& [label, text] : r.studyTexts) line(label, text);
  h << "</tbody></table>\n";
  const int decimals = readingDecimals(r);
  htmlTable(h, r.readings, decimals, true);  // the readings as typed
  if (!r.charts.empty()) {
    h << "<h2>Charts</h2>\n";
    for (const Chart& c : r.charts) h << "<figure class=\"chart-block\">" << svgChart(c, decimals) << "</figure>\n";
  }
  for (const Section& s : r.sections) {
    h << "<h2>" << htmlEscaped(s.title) << "</h2>\n";
    if (!s.figures.empty()) {
      h << "<table class=\"figures\"><tbody>";
      for (const Figure& f : s.figures) {
        h << "<tr><td class=\"name\">" << htmlEscaped(f.name) << "</td><td" << (f.text == "N/A" ? " class=\"na\"" : "") << ">"
          << htmlEscaped(readable(f.text, f.value, f.asShown, decimals)) << "</td><td class=\"note\">" << htmlEscaped(f.note) << "</td></tr>";
      }
      h << "</tbody></table>\n";
    }
    for (const Table& t : s.tables) htmlTable(h, t, decimals);
    for (const std::string& n : s.notes) h << "<p class=\"note\">" << htmlEscaped(n) << "</p>\n";
  }
  h << "</body></html>\n";
  return h.str();
}

void writeOut(const std::string& text, const std::string& file, std::ostream& out) {
  namespace fs = std::filesystem;
  if (file.empty()) {
    out << text;
    return;
  }
  // Whole or not at all: a temporary file of its own, created exclusively
  // beside the target, renamed over it.
  try {
    console::writeHostFile(file, text);
  } catch (const console::DeviceFault& e) {
    throw ReportError("cannot write " + file + ": " + e.what());
  }
}

}  // namespace reports
