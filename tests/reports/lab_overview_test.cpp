// msr-report overview and trend on a small lab of every study program, its
// studies typed in through the import: the rows against each study's own
// export, the order and the filters, damaged files, the HTML page in a
// headless browser and the PDF's text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <sys/wait.h>

#include "bench/lab_data.h"
#include "command_run.h"
#include "headless_browser.h"
#include "reports/csv_table.h"
#include "temp_directory.h"

namespace reports {
namespace {

namespace fs = std::filesystem;
using reportstest::Json;
using reportstest::run;

// Runs the report tool as a command against a generated lab directory and checks what it prints,
// writes and returns as exit status. The suite writes the lab once and its tests read it in
// common, so a test that damages files works on a copy in its own scratch directory. The JSON
// overview serves as the reference for many checks: it is first compared with each study's export,
// then the CSV, the trend, the page and the PDF are compared with it. Tests that need a browser,
// pdftotext or Python modules skip themselves where these are not installed.
constexpr int kGages = 10, kStudies = 3;

std::string fileBytes(const fs::path& p) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
  // string, so a missing output shows up in the caller's searches and not here.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ten gages, two of each program, of every kind the lab has; three studies
// each. Written once for the suite; a test that damages files copies it.
class LabOverview : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Held by pointer so that the lab is built when the suite starts and not during static
    // initialisation. lab() may be called only between this set-up and the tear-down.
    lab_ = new testsupport::TempDirectory;
    labdata::writeLab(lab_->path(), kGages, kStudies);
  }
  static void TearDownTestSuite() {
    delete lab_;
    lab_ = nullptr;
  }
  static const fs::path& lab() { return lab_->path(); }

  // A copy of the lab to damage.
  fs::path copy() {
    // The copy goes in this test's own scratch directory. Without copy options existing files are
    // not overwritten, so a second call in the same test would throw.
    const fs::path to = scratch_.path() / "lab";
    fs::copy(lab(), to);
    return to;
  }

  // Status 1 is accepted beside 0 because a lab with damaged files still prints its JSON and exits
  // with 1. A test that needs a clean run calls run itself and asserts status 0.
  static Json json(const std::vector<std::string>& arguments) {
    const auto r = run(arguments);
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.err;
    return Json::parse(r.out);
  }

  // The framework builds a new fixture object for each test, so scratch files of one test are not
  // seen by another.
  testsupport::TempDirectory scratch_;

 private:
  static testsupport::TempDirectory* lab_;
};

testsupport::TempDirectory* LabOverview::lab_ = nullptr;

// A figure of a study's export by its id, in whichever section holds it first.
const Json* exportFigure(const Json& report, const std::string& id) {
  for (const Json& s : report["sections"])
    for (const Json& f : s["figures"])
      if (f["id"] == id) return &f;
  return nullptr;
}

// Turns the program's name into the code the command line takes: in "MSR-AVR" the dash is at 3, so
// the text from 4 on is "AVR". Without a dash, npos + 1 wraps to 0 and the whole string comes
// back.
std::string code(const std::string& program) { return program.substr(program.find('-') + 1); }

TEST_F(LabOverview, EachRowIsTheLatestStudysOwnFiguresAndVerdict) {
  const auto r = run({"--data", lab().string(), "overview", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json overview = Json::parse(r.out);
  ASSERT_EQ(overview["gages"].size(), static_cast<std::size_t>(kGages));
  EXPECT_TRUE(overview["damage"].empty());
  std::set<std::string> programs, standings;
  for (const Json& g : overview["gages"]) {
    const std::string number = g["gage"]["number"];
    SCOPED_TRACE(number);
    programs.insert(g["program"].get<std::string>());
    standings.insert(g["standing"].get<std::string>());
    EXPECT_EQ(g["studies"], kStudies);
    // Asserted and not just expected, because the export below is asked for study kStudies and
    // would otherwise be compared with a different study's row.
    ASSERT_EQ(g["latest"]["number"], kStudies);
    // The same figures as the study's export, every digit.
    const Json report =
        json({"--data", lab().string(), "export", code(g["program"]), number, std::to_string(kStudies), "--json"});
    // An empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(g["latest"]["figures"].empty());
    for (const Json& f : g["latest"]["figures"]) {
      const Json* e = exportFigure(report, f["id"]);
      ASSERT_NE(e, nullptr) << f["id"];
      EXPECT_EQ(f["value"], (*e)["value"]) << f["id"];
      // A figure that could not be computed is null in both outputs, and the overview must then
      // say why.
      if (f["value"].is_null()) {
        EXPECT_FALSE(f["reason"].get<std::string>().empty()) << f["id"];
      }
    }
    // The standing is the program's verdict where it has one.
    const std::string standing = g["standing"];
    // The order of the branches matters. A gage verdict decides if there is one; the Type 1
    // verdict decides for MSR-CGK alone, since an accuracy study on raw readings can carry a
    // type1.verdict too, and that one does not set the standing. Texts other than those listed map
    // to N/A.
    if (const Json* verdict = exportFigure(report, "gage_verdict")) {
      const std::string v = (*verdict)["text"];
      EXPECT_EQ(standing, v == "Gage System is O.K."                          ? "acceptable"
                          : v.starts_with("Gage may be acceptable")           ? "marginal"
                          : v.starts_with("Gage system needs improvement")    ? "unacceptable"
                                                                              : "N/A")
          << v;
    } else if (const Json* type1 = exportFigure(report, "type1.verdict"); type1 && g["program"] == "MSR-CGK") {
      const std::string v = (*type1)["text"];
      EXPECT_EQ(standing, v == "Gage capable" ? "acceptable" : v == "Gage not capable" ? "unacceptable" : "N/A") << v;
    }
    if (standing == "N/A") {
      EXPECT_FALSE(g["reason"].get<std::string>().empty());
    }
  }
  // From here on this set hides the fixture's lab() in the rest of the test.
  std::set<std::string> lab;
  for (const std::string& c : labdata::labPrograms()) lab.insert("MSR-" + c);
  EXPECT_EQ(programs, lab);
  // The generated lab has to produce all four standings. A change to its data or to the number of
  // gages that loses one fails here, and would also empty some of the filter cases further down.
  EXPECT_EQ(standings, (std::set<std::string>{"acceptable", "marginal", "unacceptable", "N/A"}));
}

// Accuracy and linearity have no verdict: their % of the tolerance in the
// gage verdict's bands.
TEST_F(LabOverview, ProgramsWithoutAVerdictStandByTheirPercentOfTheTolerance) {
  const Json overview = json({"--data", lab().string(), "overview", "--json", "--program", "BIA,SLP"});
  ASSERT_GE(overview["gages"].size(), 3u);
  for (const Json& g : overview["gages"]) {
    SCOPED_TRACE(g["gage"]["number"].get<std::string>());
    // The first figure of a row is the one the standing rests on, so its position in the list is
    // part of what is checked.
    const Json& first = g["latest"]["figures"][0];
    ASSERT_TRUE(first["id"] == "percent_tolerance" || first["id"] == "percent_linearity");
    if (first["value"].is_null()) {
      EXPECT_EQ(g["standing"], "N/A");
      continue;
    }
    // The sign only tells the direction of the error, so the size is judged: -12 counts as 12 and
    // is marginal. Both edges belong to the middle band: 10 and 30 are marginal, 9.99 is
    // acceptable and 30.01 unacceptable.
    const double p = std::fabs(first["value"].get<double>());
    EXPECT_EQ(g["standing"], p < 10 ? "acceptable" : p <= 30 ? "marginal" : "unacceptable") << p;
  }
}

TEST_F(LabOverview, RowsGoWorstFirstThenByProgramAndGageAndFilter) {
  const Json all = json({"--data", lab().string(), "overview", "--json"});
  // The sort rank of each standing, worst first, with N/A after the judged ones. A standing that
  // is not in the map makes rank.at throw and fails the test.
  const std::map<std::string, int> rank = {{"unacceptable", 0}, {"marginal", 1}, {"acceptable", 2}, {"N/A", 3}};
  // Tuples compare element by element, so the program decides only between equal standings and the
  // gage number only between equal programs.
  const auto key = [&](const Json& g) {
    return std::tuple(rank.at(g["standing"]), g["program"].get<std::string>(), g["gage"]["number"].get<std::string>());
  };
  // Strictly less, so a gage listed twice fails as well as one out of order.
  for (std::size_t i = 1; i < all["gages"].size(); ++i)
    EXPECT_LT(key(all["gages"][i - 1]), key(all["gages"][i])) << i;

  // Each case pairs arguments with the same condition written as a predicate. Together they cover
  // lower case, a repeated option, a comma list, and two different options, which must both hold.
  const struct {
    std::vector<std::string> filter;
    std::function<bool(const Json&)> kept;
  } cases[] = {
      {{"--program", "avr"}, [](const Json& g) { return g["program"] == "MSR-AVR"; }},
      {{"--program", "RNG", "--program", "CGK"},
       [](const Json& g) { return g["program"] == "MSR-RNG" || g["program"] == "MSR-CGK"; }},
      {{"--status", "marginal,n/a"}, [](const Json& g) { return g["standing"] == "marginal" || g["standing"] == "N/A"; }},
      {{"--program", "AVR", "--status", "acceptable"},
       [](const Json& g) { return g["program"] == "MSR-AVR" && g["standing"] == "acceptable"; }},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--data", lab().string(), "overview", "--json"};
    arguments.insert(arguments.end(), c.filter.begin(), c.filter.end());
    const Json filtered = json(arguments);
    // The expected number is counted from the unfiltered overview. An equal count together with
    // the predicate holding for each returned row shows that no row was lost and none let through.
    std::size_t expected = 0;
    for (const Json& g : all["gages"]) expected += c.kept(g) ? 1 : 0;
    EXPECT_EQ(filtered["gages"].size(), expected) << c.filter[1];
    // A filter that matches nothing in this lab would prove nothing, so each case has to keep at
    // least one row.
    EXPECT_GT(expected, 0u) << c.filter[1];
    for (const Json& g : filtered["gages"]) EXPECT_TRUE(c.kept(g)) << c.filter[1];
  }
  // An unknown standing is refused with status 1 and a message naming the accepted ones, rather
  // than giving an empty overview.
  const auto bad = run({"--data", lab().string(), "overview", "--status", "poor"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("not acceptable, marginal, unacceptable or N/A"), std::string::npos) << bad.err;
}

TEST_F(LabOverview, TextAndCsvCarryTheRowsAndTheLegendStatesTheRules) {
  const auto text = run({"--data", lab().string(), "overview"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(text.out.starts_with("STANDING      PROGRAM  GAGE NUMBER  GAGE NAME")) << text.out.substr(0, 80);
  EXPECT_NE(text.out.find("Legend:"), std::string::npos);
  for (const char* rule : {"MSR-AVR: its gage verdict on % R&R", "MSR-RNG:", "MSR-BIA (no verdict of its own)",
                           "MSR-SLP (no verdict of its own)", "MSR-CGK: its verdict", "Sorted worst first"})
    EXPECT_NE(text.out.find(rule), std::string::npos) << rule;

  const auto csv = run({"--data", lab().string(), "overview", "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const CsvTable table = readCsv(csv.out, "the overview");
  ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(kGages));
  // Looks a column up by its heading, so the checks below do not depend on the order of the
  // columns.
  const auto column = [&](const std::string& name) {
    const auto at = std::find(table.header.begin(), table.header.end(), name);
    EXPECT_NE(at, table.header.end()) << name;
    return static_cast<std::size_t>(at - table.header.begin());
  };
  const Json overview = json({"--data", lab().string(), "overview", "--json"});
  // Row i of the CSV is compared with gage i of the JSON, which also checks that both forms use
  // the same order.
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const auto& row = table.rows[i].fields;
    const Json& g = overview["gages"][i];
    EXPECT_EQ(row[column("gage_number")], g["gage"]["number"]);
    EXPECT_EQ(row[column("standing")], g["standing"]);
    for (const Json& f : g["latest"]["figures"]) {
      if (!f["value"].is_null()) {
        // Compared for exact equality, so the CSV must print enough digits for the double to be
        // read back unchanged. Null figures are left out, as there is no number to convert.
        EXPECT_EQ(std::stod(row[column(f["id"])]), f["value"].get<double>()) << f["id"];
      }
    }
  }
}

TEST_F(LabOverview, TrendHoldsEveryStudyOfTheGageInOrderWithItsOwnFigures) {
  const Json overview = json({"--data", lab().string(), "overview", "--json", "--program", "AVR"});
  // Rows are sorted worst first, so this is the worst MSR-AVR gage of the lab.
  const std::string number = overview["gages"][0]["gage"]["number"];
  const Json trend = json({"--data", lab().string(), "trend", "AVR", number, "--json"});
  ASSERT_EQ(trend["trend"].size(), static_cast<std::size_t>(kStudies));
  for (int s = 1; s <= kStudies; ++s) {
    const Json& t = trend["trend"][static_cast<std::size_t>(s - 1)];
    EXPECT_EQ(t["number"], s);
    const Json report = json({"--data", lab().string(), "export", "AVR", number, std::to_string(s), "--json"});
    EXPECT_EQ(t["figures"][0]["value"], (*exportFigure(report, "grr_percent_tolerance"))["value"]) << s;
  }
  // The whole object is compared, not only its figures: the last entry of a trend and the latest
  // study in the overview must keep the same fields.
  EXPECT_EQ(trend["trend"].back(), overview["gages"][0]["latest"]);
  const auto text = run({"--data", lab().string(), "trend", "AVR", number});
  EXPECT_NE(text.out.find("STUDY  DATE        % R&R Tol"), std::string::npos) << text.out;

  // The run chart with the 10 and 30 lines of the standing.
  const fs::path page = scratch_.path() / "trend.html";
  ASSERT_EQ(run({"--data", lab().string(), "trend", "AVR", number, "--html", page.string()}).status, 0);
  const std::string html = fileBytes(page);
  // The label's ampersand has to be escaped in the page, hence &amp; in the text searched for.
  EXPECT_NE(html.find("% R&amp;R Tol by study"), std::string::npos);
  EXPECT_NE(html.find("class=\"limit\""), std::string::npos);
}

// What cannot be read is listed with what is wrong, the rest is reported,
// and the status says so.
TEST_F(LabOverview, DamagedFilesAreListedAndTheRestIsReported) {
  const fs::path dir = copy();
  // Taken before the files are touched, to show below that damage does not remove a gage from the
  // list.
  const Json before = json({"--data", dir.string(), "overview", "--json"});
  // Records as the library names them: AVR-001 is record 1 of GLN-LIB.
  std::ofstream(dir / "GSH-LIB", std::ios::app | std::ios::binary) << "cut";   // a library cut short
  fs::remove(dir / "GLN-1.3");                                                 // a latest study missing
  fs::remove(dir / "GAC-1.IDX");                                               // a study directory missing
  fs::resize_file(dir / "GIL-1.3", fs::file_size(dir / "GIL-1.3") - 100);      // a study cut short
  const auto r = run({"--data", dir.string(), "overview", "--json"});
  EXPECT_EQ(r.status, 1);
  const Json after = Json::parse(r.out);
  EXPECT_EQ(after["gages"].size(), before["gages"].size());
  // Keyed by file, so the size of 4 means four different files; two entries for one file would
  // fall together here.
  std::map<std::string, std::string> damage;
  for (const Json& d : after["damage"]) damage[d["file"]] = d["what"];
  ASSERT_EQ(damage.size(), 4u) << after["damage"].dump();
  EXPECT_NE(damage["GSH-LIB"].find("cut short"), std::string::npos);
  EXPECT_NE(damage["GLN-1.3"].find("missing"), std::string::npos);
  EXPECT_NE(damage["GAC-1.IDX"].find("has no study"), std::string::npos);
  EXPECT_NE(damage["GIL-1.3"].find("ends inside a record"), std::string::npos) << damage["GIL-1.3"];
  // Each entry of the JSON must also appear on the error stream, in the form file, colon, what is
  // wrong.
  for (const auto& [file, what] : damage) EXPECT_NE(r.err.find(file + ": " + what), std::string::npos) << file;
  for (const Json& g : after["gages"]) {
    const std::string number = g["gage"]["number"];
    // These two gages lose their latest study to the damage. They must not be judged from an older
    // study: the standing becomes N/A with a reason.
    if (number == "AVR-001" || number == "BIA-001") {
      EXPECT_EQ(g["standing"], "N/A") << number;
      EXPECT_FALSE(g["reason"].get<std::string>().empty());
    }
  }
  // The text form lists them below the legend.
  const auto text = run({"--data", dir.string(), "overview"});
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find("Damaged or partial data"), std::string::npos);
  EXPECT_NE(text.out.find("MSR-AVR GLN-1.3: study file GLN-1.3 is missing or empty"), std::string::npos) << text.out;
}

// The JSON of the overview and of a trend validate against the schema (a
// damaged lab too, with a gage whose latest study is none), the CSVs load in
// pandas with numeric figure columns.
TEST_F(LabOverview, JsonValidatesAgainstTheSchemaAndCsvLoadsInPandas) {
  const fs::path out = scratch_.path() / "out";
  fs::create_directories(out);
  const fs::path damaged = copy();
  // With its study directory gone the gage has no latest study, which is the case the schema has
  // to allow for.
  fs::remove(damaged / "GLN-1.IDX");
  const struct {
    const char* file;
    std::vector<std::string> arguments;
  } outputs[] = {
      {"overview.json", {"--data", lab().string(), "overview", "--json"}},
      {"damaged.json", {"--data", damaged.string(), "overview", "--json"}},
      {"trend.json", {"--data", lab().string(), "trend", "SLP", "SLP-001", "--json"}},
      {"overview-headlines.csv", {"--data", lab().string(), "overview", "--csv"}},
      {"trend-headlines.csv", {"--data", lab().string(), "trend", "CGK", "CGK-001", "--csv"}},
  };
  // The exit status is not looked at, since the damaged lab returns 1 and its JSON is wanted all
  // the same. The temporary stream closes at the end of the statement, so each file is complete
  // before the script reads it.
  for (const auto& o : outputs) std::ofstream(out / o.file, std::ios::binary) << run(o.arguments).out;
  const std::string command = reportstest::python() + " '" MSR_SOURCE_DIR "/tests/reports/check_exports.py' '" MSR_SOURCE_DIR
                              "/reports/schema/lab-overview.schema.json' '" + out.string() + "'";
  // The value from system is a wait status, not the exit code. It has to be a normal exit before
  // WEXITSTATUS may be used, and 77 is the script's way of saying that it could not run its
  // checks.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "python3-jsonschema or python3-pandas not installed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << command;
}

TEST_F(LabOverview, HtmlPageIsSelfContainedAndLinksTheReportsWrittenBesideIt) {
  // The reports directory lies beside the page, so the links are relative and start with
  // "reports/".
  const fs::path page = scratch_.path() / "lab.html", reports = scratch_.path() / "reports";
  const auto r = run({"--data", lab().string(), "overview", "--html", page.string(), "--reports", reports.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = fileBytes(page);
  for (const char* fetch : {"http:", "https:", "src=", "@import"}) EXPECT_EQ(html.find(fetch), std::string::npos) << fetch;
  // Each gage links to its latest study's report, which is there.
  std::size_t links = 0;
  // The 6 is the length of href=" and skips to the address, which runs up to the next quote. Every
  // href in the page is taken, so any link other than one to a report would fail the prefix check
  // and the count.
  for (auto at = html.find("href=\""); at != std::string::npos; at = html.find("href=\"", at + 1), ++links) {
    const std::string href = html.substr(at + 6, html.find('"', at + 6) - at - 6);
    EXPECT_TRUE(href.starts_with("reports/")) << href;
    EXPECT_TRUE(fs::exists(scratch_.path() / href)) << href;
  }
  EXPECT_EQ(links, static_cast<std::size_t>(kGages));
  EXPECT_EQ(std::count_if(fs::directory_iterator(reports), fs::directory_iterator(), [](auto&) { return true; }), kGages);
  // A trend line per gage, the standing in words, the legend.
  const auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (auto at = html.find(what); at != std::string::npos; at = html.find(what, at + 1)) ++n;
    return n;
  };
  // Each gage has either a small trend line or the words that there are no figures, so the two
  // counts add up to the gages. At most two may be without a line.
  EXPECT_EQ(count("<svg class=\"spark\"") + count("no figures</span>"), static_cast<std::size_t>(kGages));
  EXPECT_GE(count("<svg class=\"spark\""), static_cast<std::size_t>(kGages - 2));
  EXPECT_NE(html.find(">unacceptable</td>"), std::string::npos);
  EXPECT_NE(html.find("id=\"legend\""), std::string::npos);
  // A command line that is not understood: --reports needs --html, a page is no CSV.
  EXPECT_EQ(run({"--data", lab().string(), "overview", "--reports", reports.string()}).status, 2);
  EXPECT_EQ(run({"--data", lab().string(), "overview", "--csv", "--pdf", page.string() + ".pdf"}).status, 2);
}

// Sorting and filtering by the page's script, in a real browser: the
// standing filter leaves the marginal rows, a click on Studies' heading
// and then on Gage Number's sorts by the gage.
TEST_F(LabOverview, HtmlPageSortsAndFiltersInAHeadlessBrowser) {
  const std::string exe = reportstest::browser();
  if (exe.empty()) GTEST_SKIP() << "no headless browser installed (chromium-headless-shell)";
  const fs::path page = scratch_.path() / "lab.html";
  ASSERT_EQ(run({"--data", lab().string(), "overview", "--html", page.string()}).status, 0);
  const std::string html = fileBytes(page);
  // Setting a select's value from a script fires no change event, so the probe calls the handlers
  // itself. It clears the filter before it sorts, and clicks the third heading once. The results
  // go into a pre element, because the dumped DOM is the only thing that comes back from the
  // browser.
  const char* probe = R"(<script>
  (function () {
    var out = [], body = document.getElementById('overview').tBodies[0];
    var visible = function () { return Array.from(body.rows).filter(function (r) { return !r.hidden; }); };
    out.push('FILTERS ' + (document.getElementById('filters').hidden ? 'hidden' : 'shown'));
    var s = document.getElementById('filter-standing');
    s.value = 'marginal'; s.onchange();
    out.push('MARGINAL ' + visible().map(function (r) { return r.dataset.standing; }).join(','));
    s.value = ''; s.onchange();
    var heads = document.getElementById('overview').tHead.rows[0].cells;
    heads[2].onclick.call(heads[2]);
    out.push('SORTED ' + Array.from(body.rows).map(function (r) { return r.cells[2].textContent; }).join(','));
    var pre = document.createElement('pre'); pre.id = 'probe'; pre.textContent = out.join('\n');
    document.body.appendChild(pre);
  })();
  </script>)";
  const fs::path probed = scratch_.path() / "probed.html";
  // The probe goes in just before the closing body tag, so the table and the page's own script are
  // already there when it runs.
  std::ofstream(probed) << html.substr(0, html.rfind("</body>")) << probe << "</body></html>\n";
  std::string dom = reportstest::runBrowser(exe, scratch_.path() / "profile", {"--dump-dom"}, probed);
  // Cuts away everything before the probe's output, since the dump also holds the probe's source
  // with the same words in it. If the element is missing, find gives npos, min turns that into the
  // size, and the empty string fails the next check.
  dom = dom.substr(std::min(dom.size(), dom.find("<pre id=\"probe\">")));
  ASSERT_FALSE(dom.empty()) << "the browser printed nothing";
  EXPECT_NE(dom.find("FILTERS shown"), std::string::npos);
  const Json overview = json({"--data", lab().string(), "overview", "--json", "--status", "marginal"});
  std::string marginal;
  // Builds the expected list from the tool's own filter: three marginal gages give
  // "marginal,marginal,marginal". The line break searched for after it rules out further rows.
  for (std::size_t i = 0; i < overview["gages"].size(); ++i) marginal += (i ? "," : "") + std::string("marginal");
  EXPECT_NE(dom.find("MARGINAL " + marginal + "\n"), std::string::npos) << dom;
  std::vector<std::string> numbers;
  const Json all = json({"--data", lab().string(), "overview", "--json"});
  for (const Json& g : all["gages"]) numbers.push_back(g["gage"]["number"]);
  // Plain string order, which is what the page must produce. The closing tag in the search below
  // makes sure that no row follows the last number.
  std::sort(numbers.begin(), numbers.end());
  std::string sorted;
  for (const std::string& n : numbers) sorted += (sorted.empty() ? "" : ",") + n;
  EXPECT_NE(dom.find("SORTED " + sorted + "</pre>"), std::string::npos) << dom;

  // The screenshot of the page; kept where MSR_REPORT_SHOTS names.
  const char* keep = std::getenv("MSR_REPORT_SHOTS");
  const fs::path shot = keep ? fs::path(keep) / "overview.png" : scratch_.path() / "shot.png";
  // Takes the page as the tool wrote it, not the probed copy, so the probe's output is not in the
  // picture.
  reportstest::runBrowser(exe, scratch_.path() / "profile",
                          {"--screenshot='" + shot.string() + "'", "--window-size=1600,1000", "--hide-scrollbars"}, page);
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 20000u);
}

TEST_F(LabOverview, PdfOfAReportAndOfTheOverviewHoldTheirFigures) {
  if (reportstest::browser().empty()) GTEST_SKIP() << "no headless browser installed (chromium-headless-shell)";
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext (poppler-utils)";
  const Json overview = json({"--data", lab().string(), "overview", "--json", "--program", "CGK"});
  const Json& g = overview["gages"][0];
  const std::string number = g["gage"]["number"];
  const fs::path report = scratch_.path() / "report.pdf", lab_pdf = scratch_.path() / "lab.pdf";
  auto r = run({"--data", lab().string(), "pdf", "CGK", number, std::to_string(kStudies), "-o", report.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  r = run({"--data", lab().string(), "overview", "--pdf", lab_pdf.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // The text of the PDF with its line breaks and runs of blanks as one blank:
  // a table cell may break a figure's words over lines.
  const auto text = [&](const fs::path& pdf) {
    const fs::path out = pdf.string() + ".txt";
    EXPECT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + out.string() + "'").c_str()), 0);
    std::string words;
    for (const char c : fileBytes(out)) {
      const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\t';
      // A blank is added only after a word, so "Cg \n 1.33" becomes "Cg 1.33" and blanks at the
      // start are dropped.
      if (!blank || (!words.empty() && words.back() != ' ')) words += blank ? ' ' : c;
    }
    return words;
  };
  // The figures as the HTML report shows them.
  const std::string html = run({"--data", lab().string(), "html", "CGK", number, std::to_string(kStudies)}).out;
  // Reads the value cell that follows a label in the HTML report. The closing tag is part of the
  // search, so "Cg" does not find the row of "Cgk". The value ends at the next tag.
  const auto shown = [&](const std::string& label) {
    const std::string cell = "<td class=\"name\">" + label + "</td><td>";
    const auto at = html.find(cell);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? std::string("?") : html.substr(at + cell.size(), html.find('<', at + cell.size()) - at - cell.size());
  };
  const std::string reportText = text(report);
  EXPECT_NE(reportText.find(number), std::string::npos);
  for (const char* label : {"Cg", "Cgk", "Verdict"})
    EXPECT_NE(reportText.find(shown(label)), std::string::npos) << label << " " << shown(label);
  const std::string labText = text(lab_pdf);
  EXPECT_NE(labText.find("The lab at a glance"), std::string::npos);
  EXPECT_NE(labText.find("Cg " + g["latest"]["figures"][0]["text"].get<std::string>()), std::string::npos);
}

TEST_F(LabOverview, PdfWithoutABrowserNamesThePackage) {
  const char* before = std::getenv("MSR_HEADLESS_BROWSER");
  // Copied because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  const std::string saved = before ? before : "";
  ::setenv("MSR_HEADLESS_BROWSER", (scratch_.path() / "no-browser").c_str(), 1);
  const auto r = run({"--data", lab().string(), "pdf", "AVR", "AVR-001", "1", "-o", (scratch_.path() / "x.pdf").string()});
  // The environment is shared by all tests of the process, so it is put back before anything is
  // checked. The pointer is tested and not the saved text, because a variable that was set but
  // empty must not end up unset.
  if (before)
    ::setenv("MSR_HEADLESS_BROWSER", saved.c_str(), 1);
  else
    ::unsetenv("MSR_HEADLESS_BROWSER");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("install the Debian package chromium-headless-shell"), std::string::npos) << r.err;
  // A failed run must not leave a file behind that could be taken for the report.
  EXPECT_FALSE(fs::exists(scratch_.path() / "x.pdf"));
}

}  // namespace
}  // namespace reports
