#include "reports/lab_overview.h"

#include <algorithm>
#include <exception>

#include "reports/report_error.h"
#include "workbench/gage_library.h"

namespace reports {

using methodkit::Standing;

namespace {

bool wanted(const std::vector<std::string>& codes, const MethodExport& m) {
  return codes.empty() || std::find(codes.begin(), codes.end(), m.code) != codes.end();
}

// The headline of one study as its method gives it; a study that cannot be
// read is N/A with what is wrong, and listed.
StudyHeadline headlineOf(const DataDirectory& dir, const MethodExport& m, const GageEntry& g, const StudyEntry& s,
                         std::vector<LabDamage>& damage) {
  StudyHeadline h;
  h.number = s.number;
  h.date = fileText(s.entry.date);
  const std::string file = workbench::studyDataName(m.files.prefix, g.record, s.number);
  const auto unreadable = [&](const std::string& what) {
    h.readable = false;
    h.headline = {};
    h.headline.reason = "study " + std::to_string(s.number) + " cannot be read: " + what;
    damage.push_back({m.program, file, what});
  };
  try {
    StudyReport notes;
    const StudyFile study = readStudy(dir, m.files, g.record, s);
    h.headline = m.side.headline(study, g, notes);
    for (const std::string& d : notes.fileDamage) damage.push_back({m.program, file, d});
  } catch (const ReportError& e) {
    unreadable(e.what());
  } catch (const std::exception& e) {
    // A fault of one study's computation is that study's, not the lab's.
    unreadable(std::string("its figures cannot be computed (") + e.what() + ")");
  }
  return h;
}

GageRow rowOf(const DataDirectory& dir, const MethodExport& m, const GageEntry& g, bool trend,
              std::vector<LabDamage>& damage) {
  GageRow row;
  row.program = &m;
  row.gage = g;
  const std::vector<StudyEntry> studies = studiesOf(dir, m.files, g.record);
  row.studies = static_cast<int>(studies.size());
  if (studies.empty()) {
    damage.push_back({m.program, workbench::studyIndexName(m.files.prefix, g.record),
                      "gage " + row.number() + " (record " + std::to_string(g.record) +
                          ") has no study: its study directory is missing, empty or its chain broken"});
    return row;
  }
  if (trend) {
    for (const StudyEntry& s : studies) row.trend.push_back(headlineOf(dir, m, g, s, damage));
    row.latest = row.trend.back();
  } else {
    row.latest = headlineOf(dir, m, g, studies.back(), damage);
  }
  return row;
}

}  // namespace

Standing GageRow::standing() const { return latest ? latest->headline.standing : Standing::NotAvailable; }

LabOverview labOverview(const DataDirectory& dir, const OverviewRequest& request) {
  LabOverview lab;
  for (const MethodExport& m : methodExports()) {
    if (!wanted(request.programs, m) || !m.side.headline) continue;
    if (const auto d = libraryDamage(dir, m.files)) lab.damage.push_back({m.program, m.files.library, *d});
    for (const GageEntry& g : gagesOf(dir, m.files)) {
      GageRow row = rowOf(dir, m, g, request.trends, lab.damage);
      if (!request.standings.empty() &&
          std::find(request.standings.begin(), request.standings.end(), row.standing()) == request.standings.end())
        continue;
      lab.rows.push_back(std::move(row));
    }
  }
  std::stable_sort(lab.rows.begin(), lab.rows.end(), [](const GageRow& a, const GageRow& b) {
    if (a.standing() != b.standing()) return a.standing() < b.standing();
    if (a.program->program != b.program->program) return a.program->program < b.program->program;
    return a.number() < b.number();
  });
  return lab;
}

GageRow gageTrend(const DataDirectory& dir, const MethodExport& program, const GageEntry& gage,
                  std::vector<LabDamage>& damage) {
  if (!program.side.headline) throw ReportError(program.program + " has no headline figures");
  return rowOf(dir, program, gage, true, damage);
}

Standing standingNamed(const std::string& text) {
  std::string t;
  for (const char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Standing s : {Standing::Unacceptable, Standing::Marginal, Standing::Acceptable})
    if (t == methodkit::standingText(s)) return s;
  if (t == "n/a" || t == "na") return Standing::NotAvailable;
  throw ReportError("standing " + text + " is not acceptable, marginal, unacceptable or N/A");
}

std::vector<std::string> overviewLegend(const std::vector<const MethodExport*>& programs) {
  std::vector<std::string> legend = {
      "One row per gage: the headline figures and the standing of its latest study, the last of the gage's "
      "chain (studies are in the order of their numbers; dates are free text and are not sorted).",
      "Sorted worst first (unacceptable, marginal, acceptable, N/A), then by program and gage number.",
      "The figures and the standing are each program's own: its computation and its verdict, as its report "
      "screen shows them.",
  };
  for (const MethodExport* m : programs)
    if (!m->side.headlineKind.rule.empty()) legend.push_back(m->side.headlineKind.rule + ".");
  return legend;
}

}  // namespace reports
