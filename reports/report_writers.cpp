#include "reports/report_writers.h"

#include "reports/svg_charts.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace reports {

namespace {

std::string number(double v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

// ---------------------------------------------------------------------------
// CSV

std::string csvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

void csvRow(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    out += csvField(f);
    first = false;
  }
  out += "\r\n";
}

void csvTable(std::string& out, const std::string& section, const Table& t) {
  for (std::size_t r = 0; r < t.cells.size(); ++r)
    for (std::size_t c = 0; c < t.cells[r].size() && c < t.columns.size(); ++c)
      csvRow(out, {section, t.title, t.rowLabels.at(r), t.columns[c], "", t.cells[r][c], ""});
}

// ---------------------------------------------------------------------------
// JSON

using Json = nlohmann::ordered_json;

Json jsonTable(const Table& t) {
  Json rows = Json::array();
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    Json row = Json::object();
    row[t.corner.empty() ? "row" : t.corner] = t.rowLabels.at(r);
    for (std::size_t c = 0; c < t.cells[r].size() && c < t.columns.size(); ++c) row[t.columns[c]] = t.cells[r][c];
    rows.push_back(std::move(row));
  }
  return Json{{"title", t.title}, {"columns", t.columns}, {"rows", std::move(rows)}};
}

Json jsonFigure(const Figure& f) {
  Json j{{"name", f.name}};
  j["value"] = f.value ? Json(*f.value) : Json(nullptr);
  j["text"] = f.text;
  if (!f.value) j["notAvailable"] = true;
  if (!f.note.empty()) j["note"] = f.note;
  return j;
}

// ---------------------------------------------------------------------------
// HTML


// A figure as people read it: a number with its leading zero ("0.35", not
// ".35") and at most five significant digits, so the digits a single-
// precision result gathers in its last places (".8800001", "-.02499962")
// do not show; any other text as it is. The JSON keeps every digit.
std::string readable(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return text;
  std::string t = text.substr(begin);
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos || t.find_first_of("0123456789") == std::string::npos)
    return text;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return text;
  const std::string mantissa = t.substr(0, t.find_first_of("eE"));
  const auto first = mantissa.find_first_of("123456789");
  std::size_t significant = 0;
  if (first != std::string::npos)
    for (std::size_t i = first; i < mantissa.size(); ++i) significant += std::isdigit(static_cast<unsigned char>(mantissa[i])) ? 1 : 0;
  if (significant > 5 || t.find_first_of("eE") != std::string::npos) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.5g", v);
    t = buffer;
  }
  if (t[0] == '+') t.erase(0, 1);
  if (t[0] == '.') t.insert(0, "0");
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
  return t == "-0" ? "0" : t;
}

void htmlTable(std::ostringstream& h, const Table& t, bool asTyped = false) {
  h << "<table class=\"grid\"><caption>" << htmlEscaped(t.title) << "</caption><thead><tr><th>" << htmlEscaped(t.corner)
    << "</th>";
  for (const auto& c : t.columns) h << "<th>" << htmlEscaped(c) << "</th>";
  h << "</tr></thead><tbody>";
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    h << "<tr><th>" << htmlEscaped(t.rowLabels.at(r)) << "</th>";
    for (const auto& c : t.cells[r]) h << "<td>" << htmlEscaped(asTyped ? c : readable(c)) << "</td>";
    h << "</tr>";
  }
  h << "</tbody></table>\n";
}

}  // namespace

std::string csvReport(const StudyReport& r) {
  std::string out;
  csvRow(out, {"section", "name", "row", "column", "value", "text", "note"});
  csvRow(out, {"Study", "Program", "", "", "", r.program, r.method});
  csvRow(out, {"Study", "Gage Number", "", "", "", r.gageNumber, ""});
  csvRow(out, {"Study", "Gage Name", "", "", "", r.gageName, ""});
  csvRow(out, {"Study", "Gage Type", "", "", "", r.gageType, ""});
  csvRow(out, {"Study", "Gage Record", "", "", std::to_string(r.gageRecord), std::to_string(r.gageRecord), ""});
  csvRow(out, {"Study", "Study Number", "", "", std::to_string(r.studyNumber), std::to_string(r.studyNumber), ""});
  for (const auto& [label, text] : r.studyTexts) csvRow(out, {"Study", label, "", "", "", text, ""});
  csvTable(out, "Readings", r.readings);
  for (const Section& s : r.sections) {
    for (const Figure& f : s.figures) csvRow(out, {s.title, f.name, "", "", f.value ? number(*f.value) : "", f.text, f.note});
    for (const Table& t : s.tables) csvTable(out, s.title, t);
    for (const std::string& n : s.notes) csvRow(out, {s.title, "Note", "", "", "", n, ""});
  }
  return out;
}

std::string jsonReport(const StudyReport& r) {
  Json j;
  j["program"] = r.program;
  j["method"] = r.method;
  j["gage"] = Json{{"number", r.gageNumber}, {"name", r.gageName}, {"type", r.gageType}, {"record", r.gageRecord}};
  Json study = Json{{"number", r.studyNumber}};
  for (const auto& [label, text] : r.studyTexts) study[label] = text;
  j["study"] = std::move(study);
  j["readings"] = jsonTable(r.readings);
  Json sections = Json::array();
  for (const Section& s : r.sections) {
    Json js{{"title", s.title}};
    Json figures = Json::array();
    for (const Figure& f : s.figures) figures.push_back(jsonFigure(f));
    js["figures"] = std::move(figures);
    Json tables = Json::array();
    for (const Table& t : s.tables) tables.push_back(jsonTable(t));
    js["tables"] = std::move(tables);
    if (!s.notes.empty()) js["notes"] = s.notes;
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
  htmlTable(h, r.readings, true);  // the readings as typed
  if (!r.charts.empty()) {
    h << "<h2>Charts</h2>\n";
    for (const Chart& c : r.charts) h << "<figure class=\"chart-block\">" << svgChart(c) << "</figure>\n";
  }
  for (const Section& s : r.sections) {
    h << "<h2>" << htmlEscaped(s.title) << "</h2>\n";
    if (!s.figures.empty()) {
      h << "<table class=\"figures\"><tbody>";
      for (const Figure& f : s.figures) {
        h << "<tr><td class=\"name\">" << htmlEscaped(f.name) << "</td><td" << (f.text == "N/A" ? " class=\"na\"" : "") << ">"
          << htmlEscaped(readable(f.text)) << "</td><td class=\"note\">" << htmlEscaped(f.note) << "</td></tr>";
      }
      h << "</tbody></table>\n";
    }
    for (const Table& t : s.tables) htmlTable(h, t);
    for (const std::string& n : s.notes) h << "<p class=\"note\">" << htmlEscaped(n) << "</p>\n";
  }
  h << "</body></html>\n";
  return h.str();
}

}  // namespace reports
