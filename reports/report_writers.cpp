#include "reports/report_writers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

namespace reports {

namespace {

std::string number(double v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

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

void csvRow(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    out += csvField(f);
    first = false;
  }
  out += "\r\n";
}

std::string valueText(const std::optional<double>& v) { return v ? number(*v) : std::string(); }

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
Cell cellAt(const Table& t, std::size_t r, std::size_t c) {
  if (r < t.values.size() && c < t.values[r].size()) return t.values[r][c];
  return {t.cells[r][c]};
}

void csvTable(std::string& out, const std::string& section, const Table& t) {
  for (std::size_t r = 0; r < t.cells.size(); ++r)
    for (std::size_t c = 0; c < t.cells[r].size() && c < t.columns.size(); ++c) {
      const Cell cell = cellAt(t, r, c);
      csvRow(out, {section, joinedId({t.id, rowKey(t, r), columnKey(t, c)}), t.title, t.rowLabels.at(r), t.columns[c],
                   valueText(cell.value), cell.text, cell.reason});
    }
}

// ---------------------------------------------------------------------------
// JSON

using Json = nlohmann::ordered_json;

Json optionalNumber(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

// The number a reading as typed stands for; none for a blank or a text.
Json readingValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!isNumberText(text)) return nullptr;
  return std::strtod(std::string(text).c_str(), nullptr);
}

bool notAvailable(const std::string& text) { return text == "N/A"; }

Json jsonTable(const Table& t) {
  Json columns = Json::array();
  for (std::size_t c = 0; c < t.columns.size(); ++c) columns.push_back({{"id", columnKey(t, c)}, {"label", t.columns[c]}});
  Json rows = Json::array();
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    Json values = Json::object(), texts = Json::object(), reasons = Json::object();
    for (std::size_t c = 0; c < t.cells[r].size() && c < t.columns.size(); ++c) {
      const Cell cell = cellAt(t, r, c);
      values[columnKey(t, c)] = optionalNumber(cell.value);
      texts[columnKey(t, c)] = cell.text;
      if (!cell.value && notAvailable(cell.text)) reasons[columnKey(t, c)] = cell.reason;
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

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  return out;
}

void htmlTable(std::ostringstream& h, const Table& t) {
  h << "<table class=\"grid\"><caption>" << escaped(t.title) << "</caption><thead><tr><th>" << escaped(t.corner)
    << "</th>";
  for (const auto& c : t.columns) h << "<th>" << escaped(c) << "</th>";
  h << "</tr></thead><tbody>";
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    h << "<tr><th>" << escaped(t.rowLabels.at(r)) << "</th>";
    for (const auto& c : t.cells[r]) h << "<td>" << escaped(c) << "</td>";
    h << "</tr>";
  }
  h << "</tbody></table>\n";
}

// Round numbers for the axis: about five steps of 1, 2 or 5 times a power of ten.
double niceStep(double span) {
  if (!(span > 0.0)) return 1.0;
  const double raw = span / 5.0, power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return m * power;
  return 10.0 * power;
}

// An axis label with as many decimals as the step between labels needs.
std::string tick(double v, double step) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::round(v / step) * step);
  return std::string(buffer) == "-0" ? "0" : buffer;
}

const char* const kSeriesColours[] = {"#1f5fbf", "#c0392b", "#2e8b57", "#8e44ad", "#d35400", "#16a085"};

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
    if (r.hasMasters)
      csvRow(out, {r.gageNumber, std::to_string(r.studyNumber), count(row.part), row.op, count(row.trial), row.master,
                   row.reading, deleted});
    else
      csvRow(out, {r.gageNumber, std::to_string(r.studyNumber), count(row.part), row.op, count(row.trial), row.reading,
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
  j["readingsTable"] = jsonTable(r.readings);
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

std::string svgChart(const Chart& c) {
  constexpr double W = 640, H = 320, left = 64, right = 120, top = 36, bottom = 48;
  double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
  auto take = [&](double x, double y) {
    xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y), yMax = std::max(yMax, y);
  };
  for (const auto& s : c.series)
    for (const auto& [x, y] : s.points) take(x, y);
  if (xMin > xMax) xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  for (const auto& l : c.limits) yMin = std::min(yMin, l.value), yMax = std::max(yMax, l.value);
  if (c.fittedLine)
    for (double x : {xMin, xMax}) take(x, c.fittedLine->first + c.fittedLine->second * x);
  if (!c.xCategories.empty()) xMin = 0.5, xMax = static_cast<double>(c.xCategories.size()) + 0.5;
  if (xMax - xMin < 1e-12) xMin -= 1, xMax += 1;
  if (yMax - yMin < 1e-12) yMin -= 1, yMax += 1;
  const double step = niceStep(yMax - yMin);
  yMin = std::floor(yMin / step) * step, yMax = std::ceil(yMax / step) * step;
  const double plotW = W - left - right, plotH = H - top - bottom;
  auto X = [&](double x) { return left + (x - xMin) / (xMax - xMin) * plotW; };
  auto Y = [&](double y) { return top + (yMax - y) / (yMax - yMin) * plotH; };

  std::ostringstream s;
  s << "<svg class=\"chart\" width=\"" << W << "\" height=\"" << H
    << "\" viewBox=\"0 0 " << W << ' ' << H << "\" role=\"img\" aria-label=\"" << escaped(c.title) << "\">";
  s << "<title>" << escaped(c.title) << "</title>";
  s << "<text x=\"" << W / 2 << "\" y=\"20\" text-anchor=\"middle\" class=\"ct\">" << escaped(c.title) << "</text>";
  s << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\"" << plotH
    << "\" fill=\"#fff\" stroke=\"#888\"/>";
  for (double y = yMin; y <= yMax + step / 2; y += step) {
    s << "<line x1=\"" << left << "\" x2=\"" << left + plotW << "\" y1=\"" << Y(y) << "\" y2=\"" << Y(y)
      << "\" stroke=\"#eee\"/><text x=\"" << left - 6 << "\" y=\"" << Y(y) + 4
      << "\" text-anchor=\"end\" class=\"tick\">" << tick(y, step) << "</text>";
  }
  if (!c.xCategories.empty()) {
    for (std::size_t i = 0; i < c.xCategories.size(); ++i)
      s << "<text x=\"" << X(static_cast<double>(i + 1)) << "\" y=\"" << top + plotH + 16
        << "\" text-anchor=\"middle\" class=\"tick\">" << escaped(c.xCategories[i]) << "</text>";
  } else {
    const double xs = niceStep(xMax - xMin);
    for (double x = std::ceil(xMin / xs) * xs; x <= xMax + xs / 1e6; x += xs)
      s << "<text x=\"" << X(x) << "\" y=\"" << top + plotH + 16 << "\" text-anchor=\"middle\" class=\"tick\">"
        << tick(x, xs) << "</text>";
  }
  s << "<text x=\"" << left + plotW / 2 << "\" y=\"" << H - 10 << "\" text-anchor=\"middle\" class=\"axis\">"
    << escaped(c.xLabel) << "</text>";
  s << "<text transform=\"translate(16," << top + plotH / 2 << ") rotate(-90)\" text-anchor=\"middle\" class=\"axis\">"
    << escaped(c.yLabel) << "</text>";
  for (const auto& l : c.limits)
    s << "<line class=\"limit\" x1=\"" << left << "\" x2=\"" << left + plotW << "\" y1=\"" << Y(l.value) << "\" y2=\""
      << Y(l.value) << "\" stroke=\"#b00\" stroke-dasharray=\"6 4\"/><text x=\"" << left + plotW + 4 << "\" y=\""
      << Y(l.value) + 4 << "\" class=\"tick\">" << escaped(l.name) << ' ' << number(l.value) << "</text>";
  if (c.fittedLine) {
    const auto [a, b] = *c.fittedLine;
    s << "<line class=\"fit\" x1=\"" << X(xMin) << "\" y1=\"" << Y(a + b * xMin) << "\" x2=\"" << X(xMax) << "\" y2=\""
      << Y(a + b * xMax) << "\" stroke=\"#333\" stroke-width=\"1.5\"/>";
  }
  for (std::size_t i = 0; i < c.series.size(); ++i) {
    const auto& series = c.series[i];
    const char* colour = kSeriesColours[i % std::size(kSeriesColours)];
    if (series.joined && series.points.size() > 1) {
      s << "<polyline fill=\"none\" stroke=\"" << colour << "\" points=\"";
      for (const auto& [x, y] : series.points) s << X(x) << ',' << Y(y) << ' ';
      s << "\"/>";
    }
    for (const auto& [x, y] : series.points)
      s << "<circle class=\"point\" cx=\"" << X(x) << "\" cy=\"" << Y(y) << "\" r=\"3.5\" fill=\"" << colour
        << "\"><title>" << escaped(series.name) << ": " << number(y) << "</title></circle>";
    s << "<rect x=\"" << left + plotW + 8 << "\" y=\"" << top + 10 + 18 * static_cast<double>(i) << "\" width=\"10\" height=\"10\" fill=\""
      << colour << "\"/><text x=\"" << left + plotW + 22 << "\" y=\"" << top + 19 + 18 * static_cast<double>(i)
      << "\" class=\"tick\">" << escaped(series.name) << "</text>";
  }
  s << "</svg>";
  return s.str();
}

std::string htmlReport(const StudyReport& r) {
  std::ostringstream h;
  h << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" << escaped(r.program) << " gage "
    << escaped(r.gageNumber) << " study " << r.studyNumber << "</title><style>"
    << "body{font-family:sans-serif;margin:24px;color:#111}h1{font-size:20px}h2{font-size:16px;margin-top:28px}"
       "table{border-collapse:collapse;margin:8px 0}td,th{border:1px solid #bbb;padding:2px 8px;text-align:right}"
       "th{background:#eef}caption{text-align:left;font-weight:bold;padding:4px 0}td.name{text-align:left}"
       ".na{color:#b00}.note{color:#555;text-align:left;font-size:90%}.ct{font-size:14px;font-weight:bold}"
       ".tick{font-size:11px}.axis{font-size:12px}svg{display:block;margin:12px 0}"
    << "</style></head><body>\n";
  h << "<h1>" << escaped(r.program) << " &mdash; " << escaped(r.method) << "</h1>\n";
  h << "<table class=\"study\"><tbody>";
  auto line = [&](const std::string& label, const std::string& text) {
    h << "<tr><th>" << escaped(label) << "</th><td class=\"name\">" << escaped(text) << "</td></tr>";
  };
  line("Gage Number", r.gageNumber);
  line("Gage Name", r.gageName);
  line("Gage Type", r.gageType);
  line("Study Number", std::to_string(r.studyNumber));
  for (const auto& [label, text] : r.studyTexts) line(label, text);
  h << "</tbody></table>\n";
  htmlTable(h, r.readings);
  if (!r.charts.empty()) {
    h << "<h2>Charts</h2>\n";
    for (const Chart& c : r.charts) h << svgChart(c) << "\n";
  }
  for (const Section& s : r.sections) {
    h << "<h2>" << escaped(s.title) << "</h2>\n";
    if (!s.figures.empty()) {
      h << "<table class=\"figures\"><tbody>";
      for (const Figure& f : s.figures) {
        h << "<tr><td class=\"name\">" << escaped(f.name) << "</td><td" << (f.text == "N/A" ? " class=\"na\"" : "") << ">"
          << escaped(f.text) << "</td><td class=\"note\">" << escaped(f.note) << "</td></tr>";
      }
      h << "</tbody></table>\n";
    }
    for (const Table& t : s.tables) htmlTable(h, t);
    for (const std::string& n : s.notes) h << "<p class=\"note\">" << escaped(n) << "</p>\n";
  }
  h << "</body></html>\n";
  return h.str();
}

}  // namespace reports
