#pragma once
// The whole lab at a glance: one row per gage of every study program's
// library, with the headline of its latest study and its standing, and the
// headlines of every study of one gage for its trend. The figures and the
// standings are the methods' own (each program's headline through the
// program table); nothing here knows a method.
//
// "Latest" is the last study of the gage's chain: the chain holds the
// studies in the order they were made, which is the order of their numbers
// (the dates are free text and are not sorted). What cannot be read whole,
// a library, a gage's study directory or a study, is listed with what is
// wrong, and the rest is reported.

#include <optional>
#include <string>
#include <vector>

#include "methodkit/headline.h"
#include "reports/method_export.h"
#include "reports/study_library.h"

namespace reports {

// The headline of one study.
struct StudyHeadline {
  int number = 0;
  std::string date;
  methodkit::Headline headline;
  bool readable = true;  // false: the study could not be read, headline N/A with the reason
};

struct GageRow {
  const MethodExport* program = nullptr;
  GageEntry gage;
  int studies = 0;                      // in the gage's chain
  std::optional<StudyHeadline> latest;  // none: the gage has no study to read
  std::vector<StudyHeadline> trend;     // every study in chain order, when asked for
  methodkit::Standing standing() const;
  std::string number() const { return fileText(gage.gage.number); }
};

// What could not be read whole: the program, the file and what is wrong.
struct LabDamage {
  std::string program;
  std::string file;
  std::string what;
};

struct OverviewRequest {
  std::vector<std::string> programs;             // codes (AVR, ...); empty: every program
  std::vector<methodkit::Standing> standings;    // empty: every standing
  bool trends = false;                           // the headline of every study of each gage
};

struct LabOverview {
  std::vector<GageRow> rows;  // worst first, then by program and gage
  std::vector<LabDamage> damage;
};

LabOverview labOverview(const DataDirectory& dir, const OverviewRequest& request);

// The headlines of every study of one gage, in chain order, and what could
// not be read.
GageRow gageTrend(const DataDirectory& dir, const MethodExport& program, const GageEntry& gage,
                  std::vector<LabDamage>& damage);

// A standing from its text ("acceptable", "marginal", "unacceptable", "N/A"
// or "na", any case); a ReportError naming the four otherwise.
methodkit::Standing standingNamed(const std::string& text);

// The legend: how the rows are ordered and what "latest" is, then each
// program's rule of its standing, one line each.
std::vector<std::string> overviewLegend(const std::vector<const MethodExport*>& programs);

}  // namespace reports
