/*
 * Sets up the overview and trend subcommands and runs the one that was parsed. The options are
 * bound to the object's fields, so they must be added and parsed before run reads them. A trend
 * follows one gage; an overview gathers rows over many and can write a report for each so that its
 * page links to them. Damage met on the way is collected, printed to the error stream at the end
 * and turned into status 1.
 */
#include "reports/overview_command.h"

#include <map>

#include "reports/lab_overview.h"
#include "reports/overview_writers.h"
#include "reports/pdf_print.h"
#include "reports/report_error.h"
#include "reports/report_writers.h"

namespace reports {

namespace fs = std::filesystem;

namespace {

// Tells what could not be read whole; the status of a run that met any.
int damageStatus(const std::vector<LabDamage>& damage, std::ostream& err) {
  for (const LabDamage& d : damage) err << "msr-report: " << d.program << " " << d.file << ": " << d.what << "\n";
  if (damage.empty()) return 0;
  err << "msr-report: " << damage.size() << (damage.size() == 1 ? " library or study" : " libraries or studies")
      << " could not be read whole; the rest is reported\n";
  return 1;
}

// The report of each row's latest study written into `directory`, and the
// address of each from the page's directory.
std::map<std::size_t, std::string> writeReports(const DataDirectory& dir, const LabOverview& lab,
                                                const fs::path& directory, const fs::path& pageDirectory,
                                                std::vector<LabDamage>& damage) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) throw ReportError("cannot make the directory " + directory.string() + " for the reports");
  std::map<std::size_t, std::string> links;
  // writeOut wants a stream beside the path; nothing reads this one.
  std::ostringstream unused;
  for (std::size_t i = 0; i < lab.rows.size(); ++i) {
    const GageRow& r = lab.rows[i];
    if (!r.latest || !r.latest->readable) continue;
    // Program code, gage record and study number make the name, as in AVR-12-3.html, so rows of
    // different programs or gages do not overwrite each other.
    const std::string name =
        r.program->code + "-" + std::to_string(r.gage.record) + "-" + std::to_string(r.latest->number) + ".html";
    // The guard is inside the loop: a ReportError costs only its own row, which is recorded as
    // damage and gets no link.
    try {
      const StudyFile s = readStudy(dir, r.program->files, r.gage.record, r.latest->number);
      // The report as `html` writes it, with the program's standard options.
      const ReportOptionValues standard(r.program->side.options);
      writeOut(htmlReport(exportStudy(*r.program, s, r.gage, standard)), (directory / name).string(), unused);
    } catch (const ReportError& e) {
      damage.push_back({r.program->program, name, std::string("its report cannot be written: ") + e.what()});
      continue;
    }
    // Both paths are made absolute first, since lexically_relative gives an empty path when only
    // one is. A report in /a/out/reports seen from a page in /a/out becomes reports/AVR-12-3.html,
    // with forward slashes on every platform.
    links[i] = (fs::absolute(directory) / name).lexically_relative(fs::absolute(pageDirectory)).generic_string();
  }
  return links;
}

}  // namespace

void OverviewCommandLine::add(CLI::App& app) {
  const std::string codes = programCodes();
  overview = app.add_subcommand("overview", "every gage of every study program: its latest study's headline "
                                            "figures and its standing, worst first");
  overview->add_option("--program", programs, "only these programs (" + codes + "); may be repeated")
      ->delimiter(',');
  overview->add_option("--status", standings, "only these standings (acceptable, marginal, unacceptable, N/A)")
      ->delimiter(',');
  trend = app.add_subcommand("trend", "the headline figures of every study of one gage, in the order of the studies");
  trend->add_option("PROGRAM", program, codes)->required();
  trend->add_option("GAGE", gage, "gage number as on the screens")->required();
  // Both subcommands write to the same csv, json and html fields, so run needs no separate set for
  // each.
  for (CLI::App* c : {overview, trend}) {
    auto* csvFlag = c->add_flag("--csv", csv, "CSV, one row a " + std::string(c == overview ? "gage" : "study"));
    auto* jsonFlag = c->add_flag("--json", json, "JSON")->excludes(csvFlag);
    auto* page = c->add_option("--html", html, "write a self-contained HTML page to FILE")->type_name("FILE");
    page->excludes(csvFlag)->excludes(jsonFlag);
    if (c == overview)
      c->add_option("--pdf", pdfFile, "print the HTML page to FILE as PDF (needs a headless Chromium)")
          ->type_name("FILE")
          ->excludes(csvFlag)
          ->excludes(jsonFlag);
  }
  overview->add_option("--reports", reportsDirectory,
                       "write each gage's latest study's HTML report into DIR, linked from the --html page")
      ->type_name("DIR")
      ->needs(overview->get_option("--html"));
}

int OverviewCommandLine::run(const fs::path& dataDirectory, std::ostream& out, std::ostream& err) const {
  const DataDirectory dir(dataDirectory);
  if (trend->parsed()) {
    const MethodExport& m = methodExport(program);
    std::vector<LabDamage> damage;
    const GageRow row = gageTrend(dir, m, findGage(dir, m.files, gage), damage);
    if (!html.empty())
      writeOut(trendHtml(row, damage), html, out);
    else
      out << (csv ? trendCsv(row) : json ? trendJson(row, damage) : trendText(row, damage));
    return damageStatus(damage, err);
  }
  OverviewRequest request;
  // Taking the code from the found entry normalizes its case, and an unknown program ends the run
  // with a ReportError before any data is gathered.
  for (const std::string& p : programs) request.programs.push_back(methodExport(p).code);
  for (const std::string& s : standings) request.standings.push_back(standingNamed(s));
  // A page or a PDF switches the trends on and, further down, suppresses the text output.
  const bool page = !html.empty() || !pdfFile.empty();
  request.trends = page;
  LabOverview lab = labOverview(dir, request);
  const std::vector<const MethodExport*> shown = programsOf(request.programs);
  std::map<std::size_t, std::string> links;
  // Has to precede the page, which needs the links; failed reports also join lab.damage in time
  // for it.
  if (!reportsDirectory.empty())
    links = writeReports(dir, lab, reportsDirectory, fs::path(html).parent_path(), lab.damage);
  if (!html.empty()) writeOut(overviewHtml(lab, shown, links), html, out);
  // The PDF is printed from a page built without the links to the report files.
  if (!pdfFile.empty()) printToPdf(overviewHtml(lab, shown), pdfFile);
  if (!page) out << (csv ? overviewCsv(lab, shown) : json ? overviewJson(lab, shown) : overviewText(lab, shown));
  return damageStatus(lab.damage, err);
}

}  // namespace reports
