#pragma once
// The forms of the lab overview and of one gage's trend: a text table (the
// default), CSV (one row a gage or a study, a column a headline figure's
// value), JSON (numbers as numbers, N/A as null beside its reason) and one
// self-contained HTML page (no network resources). Every form closes with the
// legend stating the rules of the standings, and lists what could not be read.

#include <map>
#include <string>
#include <vector>

#include "reports/lab_overview.h"

namespace reports {

// The programs a page or a table speaks of, in the program table's order.
std::vector<const MethodExport*> programsOf(const std::vector<std::string>& codes);

std::string overviewText(const LabOverview& lab, const std::vector<const MethodExport*>& programs);
std::string overviewCsv(const LabOverview& lab, const std::vector<const MethodExport*>& programs);
std::string overviewJson(const LabOverview& lab, const std::vector<const MethodExport*>& programs);
// reportLinks: for a row (by its index) the address of its latest study's
// report, relative to the page.
std::string overviewHtml(const LabOverview& lab, const std::vector<const MethodExport*>& programs,
                         const std::map<std::size_t, std::string>& reportLinks = {});

std::string trendText(const GageRow& gage, const std::vector<LabDamage>& damage);
std::string trendCsv(const GageRow& gage);
std::string trendJson(const GageRow& gage, const std::vector<LabDamage>& damage);
std::string trendHtml(const GageRow& gage, const std::vector<LabDamage>& damage);

}  // namespace reports
