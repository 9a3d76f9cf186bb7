#pragma once
// F8: the attribute agreement report, its agreement page on screen 7 and
// its kappa, cross-tabulation and effectiveness (or Kendall) pages by K, C
// and E on screen 8; P prints every page, T hands the results to LEDGPOST.

#include "attribute/attribute_study.h"
#include "workbench/study_session.h"

namespace attribute {

void attributeReport(workbench::StudySession& session, const AttributeRatings& ratings);

}  // namespace attribute
