/*
 * Connects the computed results to the report display: it supplies the page builders, the
 * printout, the result lines and the location codes, then hands control to showReport. The first
 * page computes the results, and the other callbacks read what it left in the shared locals.
 */
#include "attribute/attribute_report.h"

#include "attribute/attribute_computation.h"
#include "attribute/attribute_program.h"
#include "attribute/attribute_report_layout.h"
#include "methodkit/report_flow.h"

namespace attribute {

namespace {

constexpr int kFirstScreen = 7;
constexpr int kDetailScreen = 8;

ReportStudyTexts studyTextsOf(const AttributeStudy& s) { return {s.scale, s.acceptRating, s.knownStandard}; }

}  // namespace

void attributeReport(workbench::StudySession& session, const AttributeRatings& ratings) {
  // The callbacks below capture these locals by reference, so they must live until showReport
  // returns.
  AttributeResults results;
  ReportStudyTexts study;
  methodkit::MethodReport report;
  // P prints the whole report from every page.
  const auto printout = [&](const methodkit::ReportTexts& texts) { return attributePrintout(texts, study, results); };
  const auto page = [&](int screen, methodkit::ReportLayout layout) {
    methodkit::ReportPage p;
    p.screen = screen;
    p.layout = std::move(layout);
    p.printout = printout;
    p.formFeed = methodkit::FormFeed::AfterLastLine;
    return p;
  };
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    // The results are computed afresh from the ratings in memory each time.
    const AttributeStudy s = studyOf(session, ratings);
    results = computeAttributeAgreement(s);
    study = studyTextsOf(s);
    return page(kFirstScreen, agreementPage(texts, study, results));
  };
  // These pages compute nothing. They show the results and study texts of the latest firstPage
  // call, so that call has to come before them.
  report.pages = {
      {"K", [&](const methodkit::ReportTexts&) { return page(kDetailScreen, kappaPage(results)); }},
      {"C", [&](const methodkit::ReportTexts&) { return page(kDetailScreen, crossTabulationPage(results)); }},
      {"E", [&](const methodkit::ReportTexts&) { return page(kDetailScreen, effectivenessPage(study, results)); }},
  };
  report.resultLines = [&] { return attributeResultLines(results); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace attribute
