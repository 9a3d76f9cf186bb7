#pragma once
// MSR-ATT with gage record 1 (G-9) and its study 1 in memory, on the virtual
// platform with the data directory DATA, for the tests of its screens.

#include <string>

#include "attribute/attribute_program.h"
#include "attribute_fixtures.h"
#include "golden_row.h"
#include "study_screen_rig.h"
#include "virtual_platform.h"
#include "workbench/study_session.h"

namespace attributetest {

inline std::string rowOf(const std::vector<testsupport::Placed>& texts) { return testsupport::framedRow(texts); }

struct AttributeRig : testsupport::StudyScreenRig<attribute::AttributeMethod> {
  AttributeRig() : StudyScreenRig(attribute::attributeProgram(), {"G-9", "PLUG GAGE", "GO/NO-GO"}, "12-01-2026") {
    workbench::Workspace& w = session.workspace;
    counts(3, 10, 3);
    w.text(attribute::kRatingScale) = "B";
    w.text(attribute::kAcceptRating) = "G";
    w.text(attribute::kKnownStandard) = "Y";
  }

  void counts(int appraisers, int parts, int trials) {
    workbench::Workspace& w = session.workspace;
    w.text(attribute::kAppraisers) = std::to_string(appraisers);
    w.text(attribute::kPartsCount) = std::to_string(parts);
    w.text(attribute::kTrialsCount) = std::to_string(trials);
  }

  // A fixture's study as the study in memory, its data saved.
  void study(const StudyFixture& f, const std::string& scale) {
    method.ratings = f.ratings;
    counts(f.study.counts.appraisers, f.study.counts.parts, f.study.counts.trials);
    session.workspace.text(attribute::kRatingScale) = scale;
    session.workspace.text(attribute::kAcceptRating) = f.study.acceptRating;
    session.workspace.text(attribute::kKnownStandard) = f.study.knownStandard ? "Y" : "N";
    session.workspace.dataLoaded = true;
  }
};

}  // namespace attributetest
