/*
 * Lays out a lab overview, or the trend of one gage, as text, CSV, JSON or HTML, and returns the
 * result as one string for the caller to write. Rows and studies are walked in the order given;
 * sorting happens only in the browser, by the script in the overview page. Small helpers supply
 * the standing, latest study, date and reason of a row, so a gage reads alike in each format.
 * Standings become CSS classes, sort keys and counter indexes through their integer value, which
 * ties several places here to the order of that enum.
 */
#include "reports/overview_writers.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "reports/report_writers.h"
#include "reports/svg_charts.h"

namespace reports {

using Json = nlohmann::json;
using methodkit::Headline;
using methodkit::HeadlineColumn;
using methodkit::HeadlineFigure;
using methodkit::Standing;

namespace {

std::string standingWord(Standing s) { return std::string(methodkit::standingText(s)); }

// The label of a figure by its method's columns.
std::string labelOf(const MethodExport& m, const std::string& id) {
  // A linear search by id. An id that no column declares is returned as it is, so a figure outside
  // the declared columns still prints under some label.
  for (const HeadlineColumn& c : m.side.headlineKind.columns)
    if (c.id == id) return c.label;
  return id;
}

// The figures of a headline as a reader reads them: "% R&R Tol 12.3  ndc 5.0".
std::string figuresText(const MethodExport& m, const Headline& h) {
  std::string out;
  // Two blanks part one figure from the next because a label can hold single blanks itself: "% R&R
  // Tol 12.3" is one figure, not three.
  for (const HeadlineFigure& f : h.figures) out += (out.empty() ? "" : "  ") + labelOf(m, f.id) + " " + f.text;
  return out;
}

// A row without `latest` has no readable study. This helper and the next two then give an empty
// number, an empty date and a fixed reason, so the writers can call them without testing `latest`
// first.
std::string latestText(const GageRow& r) { return r.latest ? std::to_string(r.latest->number) : ""; }
std::string dateText(const GageRow& r) { return r.latest ? r.latest->date : ""; }
std::string reasonText(const GageRow& r) {
  return r.latest ? r.latest->headline.reason : std::string("no study can be read");
}

// The headline column ids of the programs, each once, in the order of the
// program table and of each program's columns.
std::vector<std::string> columnIds(const std::vector<const MethodExport*>& programs) {
  // An id shared by two programs gets one column, at its first place: columns a, b of one program
  // and b, c of the next give a, b, c. The CSV relies on this, since a repeated heading would make
  // two columns with the same values.
  std::vector<std::string> ids;
  for (const MethodExport* m : programs)
    for (const HeadlineColumn& c : m->side.headlineKind.columns)
      if (std::find(ids.begin(), ids.end(), c.id) == ids.end()) ids.push_back(c.id);
  return ids;
}

// `value` is always present, as a number or null, so a reader of the JSON can tell a figure that
// could not be computed from one that was never listed. `reason` is there only beside a null.
Json figureJson(const MethodExport& m, const HeadlineFigure& f) {
  Json j{{"id", f.id}, {"label", labelOf(m, f.id)}, {"value", f.value ? Json(*f.value) : Json(nullptr)},
         {"text", f.text}};
  if (!f.value) j["reason"] = f.reason;
  return j;
}

// Used both for the latest study of a gage and for each study of its trend, so the two have the
// same shape. `figures` starts as an explicit array because a default Json is null, and a study
// without figures has to give [] instead.
Json studyJson(const MethodExport& m, const StudyHeadline& s) {
  Json figures = Json::array();
  for (const HeadlineFigure& f : s.headline.figures) figures.push_back(figureJson(m, f));
  return Json{{"number", s.number},           {"date", s.date},
              {"readable", s.readable},       {"figures", std::move(figures)},
              {"standing", standingWord(s.headline.standing)}, {"reason", s.headline.reason}};
}

// The braces around each entry hold pairs that start with a string, which nlohmann::json reads as
// an object. Starting from Json::array() keeps an undamaged lab at [] rather than null.
Json damageJson(const std::vector<LabDamage>& damage) {
  Json list = Json::array();
  for (const LabDamage& d : damage) list.push_back({{"program", d.program}, {"file", d.file}, {"what", d.what}});
  return list;
}

// Describes the columns once per program, with their limits and the rule of the standing.
// trendJson takes its `columns` from here, so a change of shape reaches both documents.
Json programJson(const MethodExport& m) {
  Json columns = Json::array();
  for (const HeadlineColumn& c : m.side.headlineKind.columns)
    columns.push_back({{"id", c.id}, {"label", c.label}, {"limits", c.limits}});
  return Json{{"code", m.code}, {"program", m.program}, {"columns", std::move(columns)},
              {"rule", m.side.headlineKind.rule}};
}

// One gage for both JSON documents: overviewJson asks for it without the trend, trendJson with it.
// When no study is readable, `latest` is null while `standing` and `reason` are still filled in,
// so a consumer has to test `latest` before reading its figures.
Json gageJson(const GageRow& r, bool withTrend) {
  Json j{{"program", r.program->program},
         {"gage", {{"number", r.number()},
                   {"name", fileText(r.gage.gage.name)},
                   {"type", fileText(r.gage.gage.type)},
                   {"record", r.gage.record}}},
         {"studies", r.studies},
         {"standing", standingWord(r.standing())},
         {"reason", reasonText(r)},
         {"latest", r.latest ? studyJson(*r.program, *r.latest) : Json(nullptr)}};
  if (withTrend) {
    Json trend = Json::array();
    for (const StudyHeadline& s : r.trend) trend.push_back(studyJson(*r.program, s));
    j["trend"] = std::move(trend);
  }
  return j;
}

// Lines of columns, each column as wide as its widest text and two blanks
// apart; the last column as it is.
void textTable(std::ostringstream& out, const std::vector<std::vector<std::string>>& lines) {
  // Two passes: the first finds the widths over the whole table, heading included, the second
  // pads. The padding count is unsigned and cannot wrap, because a width is at least the size of
  // any cell in its column.
  std::vector<std::size_t> widths;
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Lines may differ in length; the list of widths grows to the longest one met.
      if (widths.size() <= i) widths.resize(i + 1, 0);
      widths[i] = std::max(widths[i], line[i].size());
    }
  // A cell is padded to its column's width plus 2: under the heading "STANDING" (8 characters) a
  // word of 4 gets 6 blanks after it. The last cell gets none, and the trimming then removes the
  // blanks left hanging when that last cell is empty, as a reason can be.
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i)
      text += i + 1 == line.size() ? line[i] : line[i] + std::string(widths[i] - line[i].size() + 2, ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << "\n";
  }
}

void textLegend(std::ostringstream& out, const std::vector<std::string>& legend, const std::vector<LabDamage>& damage) {
  out << "\nLegend:\n";
  for (const std::string& l : legend) out << "  " << l << "\n";
  // The heading for damaged data appears only when there is some, so its presence alone tells the
  // reader that the table is incomplete.
  if (damage.empty()) return;
  out << "\nDamaged or partial data (the rest is reported):\n";
  for (const LabDamage& d : damage) out << "  " << d.program << " " << d.file << ": " << d.what << "\n";
}

// ---------------------------------------------------------------------------
// HTML

std::string standingClass(Standing s) {
  // Indexed by the integer value of the standing, so the names must stay in the order of the
  // enumerators, and a new standing needs its name here, a `.st-` colour in the page style and a
  // larger `counts` in overviewHtml.
  static const char* const names[] = {"unacceptable", "marginal", "acceptable", "na"};
  return names[static_cast<int>(s)];
}

// Shared by both HTML pages. The dot before a standing is painted in currentColor, so one `.st-`
// rule colours both dot and word. The print rules matter for the PDF: the filters vanish, the
// table head repeats on each sheet, and rows, sections and charts are kept from splitting across
// pages. The `data-dir` rules draw the arrow of the column last sorted, an attribute set by the
// script.
const char* const kPageStyle =
    "body{font-family:sans-serif;margin:24px;color:#111}h1{font-size:20px}h2{font-size:16px;margin-top:28px}"
    "table{border-collapse:collapse;margin:8px 0}td,th{border:1px solid #bbb;padding:2px 8px;text-align:left;"
    "vertical-align:middle}th{background:#eef}td.n{text-align:right}td.nw{white-space:nowrap}"
    ".st{font-weight:bold;white-space:nowrap}.st::before{content:'';display:inline-block;width:10px;height:10px;"
    "border-radius:5px;margin-right:6px;background:currentColor}"
    ".st-unacceptable{color:#c62828}.st-marginal{color:#a15c00}.st-acceptable{color:#2e7d32}.st-na{color:#616161}"
    ".reason,.note{color:#444;font-size:90%}td.reason{min-width:16em}svg.spark{display:block}ul.damage li{color:#b00}"
    "#filters{margin:8px 0}#filters label{margin-right:16px}th[data-dir]::after{content:' \\25B4'}"
    "th[data-dir='-1']::after{content:' \\25BE'}figure.chart-block{margin:16px 0}"
    "svg.chart{display:block;width:100%;max-width:960px;height:auto}.ct{font-size:14px;font-weight:bold}"
    ".tick{font-size:12px}.axis{font-size:13px}.legend{font-size:12px}"
    "@page{size:A4 landscape;margin:10mm}"
    "@media print{body{margin:0;font-size:10px}#filters{display:none}thead{display:table-header-group}tr{break-inside:avoid}"
    "h2{break-after:avoid}section{break-inside:avoid}figure.chart-block{break-inside:avoid;margin:0 0 8mm}"
    "svg.chart{max-width:100%;max-height:118mm}}";

// Sorting by any column and filtering by program and standing; without
// script the table stands as written, worst first.
const char* const kPageScript = R"(<script>
(function () {
  var table = document.getElementById('overview'), body = table.tBodies[0];
  var filters = document.getElementById('filters');
  filters.hidden = false;
  var program = document.getElementById('filter-program'), standing = document.getElementById('filter-standing');
  function filter() {
    for (var r of body.rows)
      r.hidden = (program.value && r.dataset.program !== program.value) ||
                 (standing.value && r.dataset.standing !== standing.value);
  }
  program.onchange = filter;
  standing.onchange = filter;
  var heads = table.tHead.rows[0].cells;
  function key(cell) { return cell.dataset.k !== undefined ? cell.dataset.k : cell.textContent.trim(); }
  for (let i = 0; i < heads.length; i++) {
    heads[i].style.cursor = 'pointer';
    heads[i].title = 'sort by this column';
    heads[i].onclick = function () {
      var dir = this.dataset.dir === '1' ? -1 : 1;
      for (var h of heads) delete h.dataset.dir;
      this.dataset.dir = String(dir);
      var rows = Array.from(body.rows);
      rows.sort(function (a, b) {
        var x = a.cells[i], y = b.cells[i], nx = x.dataset.n !== undefined, ny = y.dataset.n !== undefined;
        if (nx && ny) return dir * (parseFloat(key(x)) - parseFloat(key(y)));
        if (nx !== ny) return nx ? -1 : 1;
        return dir * key(x).localeCompare(key(y));
      });
      for (var r of rows) body.appendChild(r);
    };
  }
})();
</script>
)";

// Takes the title as plain text and escapes it for both the title element and the heading; a
// caller that escaped it first would show the entities. It leaves body open, so the caller has to
// write the closing tags.
void pageHead(std::ostringstream& h, const std::string& title) {
  h << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" << htmlEscaped(title)
    << "</title><style>" << kPageStyle << "</style></head><body>\n<h1>" << htmlEscaped(title) << "</h1>\n";
}

void htmlLegend(std::ostringstream& h, const std::vector<std::string>& legend, const std::vector<LabDamage>& damage) {
  h << "<section id=\"legend\"><h2>Legend</h2><p>";
  // The coloured words act as the key to the colours in the tables, so they go through the same
  // class and word helpers as the cells.
  for (const Standing s : {Standing::Unacceptable, Standing::Marginal, Standing::Acceptable, Standing::NotAvailable})
    h << "<span class=\"st st-" << standingClass(s) << "\">" << htmlEscaped(standingWord(s)) << "</span> &nbsp; ";
  h << "</p><ul>";
  for (const std::string& l : legend) h << "<li>" << htmlEscaped(l) << "</li>";
  h << "</ul></section>\n";
  if (damage.empty()) return;
  h << "<section id=\"damage\"><h2>Damaged or partial data</h2><p>What could not be read whole; the rest is "
       "reported.</p><ul class=\"damage\">";
  for (const LabDamage& d : damage)
    h << "<li>" << htmlEscaped(d.program) << " " << htmlEscaped(d.file) << ": " << htmlEscaped(d.what) << "</li>";
  h << "</ul></section>\n";
}

// `data-k` holds the key the page script sorts by, and the bare `data-n` marks it as a number.
// Sorting therefore follows the enum's value, not the alphabet: ascending runs from unacceptable
// (0) over marginal (1) and acceptable (2) to na (3).
std::string standingCell(Standing s) {
  return "<td class=\"st st-" + standingClass(s) + "\" data-k=\"" + std::to_string(static_cast<int>(s)) +
         "\" data-n>" + htmlEscaped(standingWord(s)) + "</td>";
}

// A small line of the first headline figure any of the gage's studies has,
// over its studies, with the figure's limits as faint lines.
std::string sparkline(const GageRow& r) {
  // `low` and `high` start at opposite infinities, so the first value sets both, and a `low` that
  // is still infinite means that no value has been found yet.
  const HeadlineColumn* column = nullptr;
  std::vector<std::optional<double>> values;
  double low = INFINITY, high = -INFINITY;
  for (const HeadlineColumn& c : r.program->side.headlineKind.columns) {
    // Emptied for each column tried, so that after the break `values` belongs to the chosen column
    // alone. It keeps one entry per study, empty where the figure is missing, because the index is
    // also the place on the horizontal axis.
    values.clear();
    for (const StudyHeadline& s : r.trend) {
      const HeadlineFigure* f = s.headline.figure(c.id);
      values.push_back(f ? f->value : std::nullopt);
      if (values.back()) low = std::min(low, *values.back()), high = std::max(high, *values.back());
    }
    column = &c;
    // The first column with at least one value wins. If the first figure is missing in each study
    // but the second exists once, the line shows the second.
    if (std::isfinite(low)) break;
  }
  // Also the way out for a gage without studies or a program without columns. Past this point
  // `column` is set and `values` has at least one entry, which the dereference, `size() - 1` and
  // `back()` below depend on.
  if (!std::isfinite(low)) return "<span class=\"note\">no figures</span>";
  const HeadlineColumn& chosen = *column;
  // The limits stretch the scale, so their lines stay inside the drawing even when the values lie
  // far from them.
  for (const double l : chosen.limits) low = std::min(low, l), high = std::max(high, l);
  // Equal values with no limit apart from them would make the scale zero high and the division in
  // `y` meaningless. A range of 1 is used instead, which puts a flat line at the bottom.
  if (high - low < 1e-12) high = low + 1.0;
  const double w = 120, ht = 28, pad = 3;
  const double last = static_cast<double>(values.size() - 1);
  // Three studies land at 3, 60 and 117 of the 120 units. A single study would divide by zero, so
  // it is placed in the middle, at 60.
  const auto x = [&](std::size_t i) { return last == 0 ? w / 2 : pad + (w - 2 * pad) * static_cast<double>(i) / last; };
  // SVG counts downwards, hence the subtraction: `low` lies at 25 and `high` at 3. With values
  // from 5 to 40 and limits 10 and 30, the limit 10 is drawn at 25 - 22 * 5 / 35 = 21.9 and the
  // limit 30 at 9.3.
  const auto y = [&](double v) { return ht - pad - (ht - 2 * pad) * (v - low) / (high - low); };
  std::ostringstream s;
  s << std::fixed << std::setprecision(1);
  s << "<svg class=\"spark\" width=\"" << w << "\" height=\"" << ht << "\" viewBox=\"0 0 " << w << " " << ht
    << "\" role=\"img\"><title>" << htmlEscaped(chosen.label) << " over " << values.size() << " studies</title>";
  for (const double l : chosen.limits)
    s << "<line class=\"limit\" x1=\"0\" x2=\"" << w << "\" y1=\"" << y(l) << "\" y2=\"" << y(l)
      << "\" stroke=\"#bbb\" stroke-dasharray=\"2,2\"/>";
  std::string points;
  // Writes the points gathered so far as one line and starts afresh. With nothing gathered it
  // writes nothing, so missing values in a row, or at either end, leave no empty elements.
  const auto flush = [&] {
    if (!points.empty())
      s << "<polyline class=\"mark\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"1.5\" points=\"" << points
        << "\"/>";
    points.clear();
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A study without the figure breaks the line instead of being bridged: values 1, 2, none, 4, 5
    // give two lines, and the gap keeps its width.
    if (!values[i]) {
      flush();
      continue;
    }
    std::ostringstream p;
    p << std::fixed << std::setprecision(1) << x(i) << "," << y(*values[i]);
    points += (points.empty() ? "" : " ") + p.str();
  }
  flush();
  // The dot marks the newest study. It is left out when that study has no value, so that an older
  // one is not taken for the latest.
  if (values.back())
    s << "<circle class=\"mark\" cx=\"" << x(values.size() - 1) << "\" cy=\"" << y(*values.back())
      << "\" r=\"2.5\" fill=\"#1565c0\"/>";
  s << "</svg>";
  return s.str();
}

// The first figure's value is the headline column's sort key.
std::string figuresCell(const GageRow& r) {
  // Without a value there is no `data-n`, and the script puts such rows after the numbered ones in
  // both sort directions; a gage without its first figure never comes out on top.
  std::string attributes;
  if (r.latest && !r.latest->headline.figures.empty() && r.latest->headline.figures.front().value)
    attributes = " data-k=\"" + decimalText(*r.latest->headline.figures.front().value) + "\" data-n";
  // Each figure is escaped before it is joined, because the line break between figures is markup
  // and has to survive.
  std::string figures;
  if (r.latest)
    for (const HeadlineFigure& f : r.latest->headline.figures)
      figures += (figures.empty() ? "" : "<br>") + htmlEscaped(labelOf(*r.program, f.id) + " " + f.text);
  return "<td class=\"nw\"" + attributes + ">" + figures + "</td>";
}

}  // namespace

// Empty `codes` means all programs that have a headline. Otherwise the table is filtered, so the
// order and the repetitions of `codes` have no effect, and a code that matches nothing is passed
// over silently. The result points into the table that methodExports() gives and is valid only as
// long as that table is.
std::vector<const MethodExport*> programsOf(const std::vector<std::string>& codes) {
  std::vector<const MethodExport*> out;
  for (const MethodExport& m : methodExports())
    if (m.side.headline && (codes.empty() || std::find(codes.begin(), codes.end(), m.code) != codes.end()))
      out.push_back(&m);
  return out;
}

std::string overviewText(const LabOverview& lab, const std::vector<const MethodExport*>& programs) {
  std::vector<std::vector<std::string>> lines = {{"STANDING", "PROGRAM", "GAGE NUMBER", "GAGE NAME", "GAGE TYPE",
                                                  "STUDIES", "LATEST", "DATE", "HEADLINE FIGURES", "REASON"}};
  // The cells follow the heading above by position alone, so a column has to be added in both
  // places.
  for (const GageRow& r : lab.rows)
    lines.push_back({standingWord(r.standing()), r.program->program, r.number(), fileText(r.gage.gage.name),
                     fileText(r.gage.gage.type), std::to_string(r.studies), latestText(r), dateText(r),
                     r.latest ? figuresText(*r.program, r.latest->headline) : "", reasonText(r)});
  std::ostringstream out;
  textTable(out, lines);
  // The heading is printed even for an empty lab; this line shows that the table is empty and not
  // cut off.
  if (lab.rows.empty()) out << "(no gages)\n";
  textLegend(out, overviewLegend(programs), lab.damage);
  return out.str();
}

std::string overviewCsv(const LabOverview& lab, const std::vector<const MethodExport*>& programs) {
  // The ids come from `programs`, not from the rows. The caller should pass the programs the rows
  // belong to, as a figure whose id is in none of them gets no column.
  const std::vector<std::string> ids = columnIds(programs);
  std::string out;
  std::vector<std::string> heading = {"program",      "gage_number", "gage_name", "gage_type", "gage_record",
                                      "studies",      "latest_study", "latest_date", "standing", "reason"};
  heading.insert(heading.end(), ids.begin(), ids.end());
  csvRow(out, heading);
  for (const GageRow& r : lab.rows) {
    std::vector<std::string> line = {r.program->program,       r.number(),          fileText(r.gage.gage.name),
                                     fileText(r.gage.gage.type), std::to_string(r.gage.record),
                                     std::to_string(r.studies), latestText(r),       dateText(r),
                                     standingWord(r.standing()), reasonText(r)};
    // Each row fills all id columns, so it has as many cells as the heading: 10 fixed ones and one
    // per id. An id of another program is not found in this headline and gives an empty cell.
    for (const std::string& id : ids) {
      const HeadlineFigure* f = r.latest ? r.latest->headline.figure(id) : nullptr;
      // A figure without a value is left empty too, not written as its text, so that the column
      // stays numeric for whatever reads it.
      line.push_back(f && f->value ? decimalText(*f->value) : "");
    }
    csvRow(out, line);
  }
  return out;
}

std::string overviewJson(const LabOverview& lab, const std::vector<const MethodExport*>& programs) {
  // nlohmann::json keeps the keys of an object sorted by name, so the output starts with `damage`
  // whatever the order of the assignments. Arrays keep their order, and with it that of the rows.
  Json j;
  j["schema"] = "msr-report/lab-overview/1";
  j["legend"] = overviewLegend(programs);
  Json ps = Json::array();
  for (const MethodExport* m : programs) ps.push_back(programJson(*m));
  j["programs"] = std::move(ps);
  Json gages = Json::array();
  for (const GageRow& r : lab.rows) gages.push_back(gageJson(r, false));
  j["gages"] = std::move(gages);
  j["damage"] = damageJson(lab.damage);
  return j.dump(2) + "\n";
}

std::string overviewHtml(const LabOverview& lab, const std::vector<const MethodExport*>& programs,
                         const std::map<std::size_t, std::string>& reportLinks) {
  std::ostringstream h;
  pageHead(h, "The lab at a glance: every gage's standing and its trend");
  // One counter per standing, indexed by its integer value like the class names. All four are
  // shown, a zero included.
  int counts[4] = {};
  for (const GageRow& r : lab.rows) ++counts[static_cast<int>(r.standing())];
  h << "<p>" << lab.rows.size() << " gages: ";
  for (const Standing s : {Standing::Unacceptable, Standing::Marginal, Standing::Acceptable, Standing::NotAvailable})
    h << "<span class=\"st st-" << standingClass(s) << "\">" << counts[static_cast<int>(s)] << " "
      << htmlEscaped(standingWord(s)) << "</span> &nbsp; ";
  // The filters start hidden and the script reveals them, so a page shown without script has no
  // controls that do nothing. An empty option value stands for no filter.
  h << "</p>\n<div id=\"filters\" hidden><label>Program <select id=\"filter-program\"><option value=\"\">all</option>";
  for (const MethodExport* m : programs)
    h << "<option value=\"" << htmlEscaped(m->program) << "\">" << htmlEscaped(m->program) << "</option>";
  h << "</select></label><label>Standing <select id=\"filter-standing\"><option value=\"\">all</option>";
  // The option values must equal the `data-standing` of the rows, which come from the same
  // standingClass; the program options match `data-program` in the same way.
  for (const Standing s : {Standing::Unacceptable, Standing::Marginal, Standing::Acceptable, Standing::NotAvailable})
    h << "<option value=\"" << standingClass(s) << "\">" << htmlEscaped(standingWord(s)) << "</option>";
  h << "</select></label></div>\n";
  h << "<table id=\"overview\"><thead><tr>";
  // The script sorts by the index of the clicked heading, so each row below needs its 11 cells in
  // exactly this order.
  for (const char* c : {"Standing", "Program", "Gage Number", "Gage Name", "Gage Type", "Studies", "Latest", "Date",
                        "Headline figures", "Trend", "Reason"})
    h << "<th>" << c << "</th>";
  h << "</tr></thead><tbody>\n";
  for (std::size_t i = 0; i < lab.rows.size(); ++i) {
    const GageRow& r = lab.rows[i];
    h << "<tr data-program=\"" << htmlEscaped(r.program->program) << "\" data-standing=\"" << standingClass(r.standing())
      << "\">" << standingCell(r.standing()) << "<td>" << htmlEscaped(r.program->program) << "</td><td class=\"nw\">";
    // Links are keyed by the row's index in `lab.rows`, so the caller must build them from the
    // same, unreordered overview. A row without an entry shows its number as plain text.
    if (const auto link = reportLinks.find(i); link != reportLinks.end())
      h << "<a href=\"" << htmlEscaped(link->second) << "\">" << htmlEscaped(r.number()) << "</a>";
    else
      h << htmlEscaped(r.number());
    // Studies and Latest carry numeric sort keys, so study 10 sorts after study 9. Latest has a
    // key only when there is a latest study.
    h << "</td><td class=\"nw\">" << htmlEscaped(fileText(r.gage.gage.name)) << "</td><td class=\"nw\">"
      << htmlEscaped(fileText(r.gage.gage.type))
      << "</td><td class=\"n\" data-k=\"" << r.studies << "\" data-n>" << r.studies << "</td><td class=\"n\""
      << (r.latest ? " data-k=\"" + latestText(r) + "\" data-n" : "") << ">" << latestText(r) << "</td><td class=\"nw\">"
      << htmlEscaped(dateText(r)) << "</td>" << figuresCell(r) << "<td>" << sparkline(r)
      << "</td><td class=\"reason\">" << htmlEscaped(reasonText(r)) << "</td></tr>\n";
  }
  h << "</tbody></table>\n";
  if (lab.rows.empty()) h << "<p>No gages.</p>\n";
  htmlLegend(h, overviewLegend(programs), lab.damage);
  // The script comes after the table and the filters because it looks them up by id as soon as it
  // runs.
  h << kPageScript << "</body></html>\n";
  return h.str();
}

// ---------------------------------------------------------------------------
// Trend

std::string trendText(const GageRow& g, const std::vector<LabDamage>& damage) {
  const MethodExport& m = *g.program;
  std::ostringstream out;
  out << m.program << " gage " << g.number() << " (" << fileText(g.gage.gage.name) << ", "
      << fileText(g.gage.gage.type) << "): " << g.studies << " stud" << (g.studies == 1 ? "y" : "ies") << "\n\n";
  std::vector<std::vector<std::string>> lines = {{"STUDY", "DATE"}};
  // The heading is put together from the columns of the gage's own program; the loop over the
  // studies adds its cells in the same sequence: study, date, figures, standing, reason.
  for (const HeadlineColumn& c : m.side.headlineKind.columns) lines[0].push_back(c.label);
  lines[0].insert(lines[0].end(), {"STANDING", "REASON"});
  for (const StudyHeadline& s : g.trend) {
    std::vector<std::string> line = {std::to_string(s.number), s.date};
    for (const HeadlineColumn& c : m.side.headlineKind.columns) {
      // The text form is used here, so a figure without a value still shows what its method wrote
      // for it. A figure missing from the headline leaves the cell empty, which keeps the later
      // columns in place.
      const HeadlineFigure* f = s.headline.figure(c.id);
      line.push_back(f ? f->text : "");
    }
    line.insert(line.end(), {standingWord(s.headline.standing), s.headline.reason});
    lines.push_back(std::move(line));
  }
  textTable(out, lines);
  textLegend(out, {"Every study of the gage in the order of its chain (the order of the study numbers; dates are "
                   "free text and are not sorted).",
                   m.side.headlineKind.rule + "."},
             damage);
  return out.str();
}

// Takes no list of damage, unlike the other trend forms, because a CSV has no place for it beside
// the rows; a caller that has damage to tell must do so elsewhere.
std::string trendCsv(const GageRow& g) {
  const MethodExport& m = *g.program;
  std::string out;
  std::vector<std::string> heading = {"program", "gage_number", "study", "date", "standing", "reason"};
  for (const HeadlineColumn& c : m.side.headlineKind.columns) heading.push_back(c.id);
  csvRow(out, heading);
  for (const StudyHeadline& s : g.trend) {
    // Program and gage number are repeated in each row, so the files of several gages of one
    // program can be joined and still be told apart.
    std::vector<std::string> line = {m.program, g.number(), std::to_string(s.number), s.date,
                                     standingWord(s.headline.standing), s.headline.reason};
    for (const HeadlineColumn& c : m.side.headlineKind.columns) {
      const HeadlineFigure* f = s.headline.figure(c.id);
      line.push_back(f && f->value ? decimalText(*f->value) : "");
    }
    csvRow(out, line);
  }
  return out;
}

std::string trendJson(const GageRow& g, const std::vector<LabDamage>& damage) {
  // Starts from the same object as a gage of the overview and adds to it, so code that reads one
  // entry there can read this document too.
  Json j = gageJson(g, true);
  j["schema"] = "msr-report/gage-trend/1";
  j["columns"] = programJson(*g.program)["columns"];
  j["rule"] = g.program->side.headlineKind.rule;
  j["damage"] = damageJson(damage);
  return j.dump(2) + "\n";
}

std::string trendHtml(const GageRow& g, const std::vector<LabDamage>& damage) {
  const MethodExport& m = *g.program;
  std::ostringstream h;
  pageHead(h, m.program + " gage " + g.number() + ": the trend of its studies");
  h << "<table class=\"study\"><tbody><tr><th>Gage Name</th><td>" << htmlEscaped(fileText(g.gage.gage.name))
    << "</td></tr><tr><th>Gage Type</th><td>" << htmlEscaped(fileText(g.gage.gage.type))
    << "</td></tr><tr><th>Studies</th><td>" << g.studies << "</td></tr><tr><th>Standing of the latest</th>"
    << standingCell(g.standing()) << "</tr></tbody></table>\n<h2>Run charts</h2>\n";
  // The study numbers serve as the labels of the horizontal axis for all charts, which is why
  // `studies` is handed to each chart without being moved.
  std::vector<std::string> studies;
  for (const StudyHeadline& s : g.trend) studies.push_back(std::to_string(s.number));
  for (const HeadlineColumn& c : m.side.headlineKind.columns) {
    ChartSeries series{c.label, {}, true};
    // A point is placed by its position in the trend, counted from 1, not by its study number.
    // With studies 1, 2 and 4, and no value in study 2, the points lie at 1 and 3, and the label
    // at 3 reads "4".
    for (std::size_t i = 0; i < g.trend.size(); ++i)
      if (const HeadlineFigure* f = g.trend[i].headline.figure(c.id); f && f->value)
        series.points.emplace_back(static_cast<double>(i + 1), *f->value);
    std::vector<ReferenceLine> limits;
    // The chart gets the limits as reference lines; they are the same numbers that sparkline
    // draws.
    for (const double l : c.limits) limits.push_back({"limit", l});
    const Chart chart{c.label + " by study", "Study", c.label, {std::move(series)}, std::move(limits), std::nullopt,
                      studies};
    // Written unescaped, since svgChart returns markup.
    h << "<figure class=\"chart-block\">" << svgChart(chart) << "</figure>\n";
  }
  h << "<h2>Studies</h2>\n<table id=\"studies\"><thead><tr><th>Study</th><th>Date</th>";
  for (const HeadlineColumn& c : m.side.headlineKind.columns) h << "<th>" << htmlEscaped(c.label) << "</th>";
  h << "<th>Standing</th><th>Reason</th></tr></thead><tbody>\n";
  for (const StudyHeadline& s : g.trend) {
    h << "<tr><td class=\"n\">" << s.number << "</td><td>" << htmlEscaped(s.date) << "</td>";
    for (const HeadlineColumn& c : m.side.headlineKind.columns) {
      const HeadlineFigure* f = s.headline.figure(c.id);
      // A figure that has no value carries its reason as a tooltip. The cell of a figure missing
      // from the headline is empty and has no tooltip.
      h << "<td class=\"n\"" << (f && !f->value ? " title=\"" + htmlEscaped(f->reason) + "\"" : "") << ">"
        << htmlEscaped(f ? f->text : "") << "</td>";
    }
    h << standingCell(s.headline.standing) << "<td class=\"reason\">" << htmlEscaped(s.headline.reason)
      << "</td></tr>\n";
  }
  h << "</tbody></table>\n";
  htmlLegend(h,
             {"Every study of the gage in the order of its chain (the order of the study numbers; dates are free text "
              "and are not sorted); the dashed lines are the limits of the standing.",
              m.side.headlineKind.rule + "."},
             damage);
  // This page goes without kPageScript, which reads the `overview` table and the filters at once
  // and would stop with an error where they do not exist.
  h << "</body></html>\n";
  return h.str();
}

}  // namespace reports
