#pragma once
// The Type 1 study report, described once as pages of lines and drawn from
// that one layout on the report screens or printed on paper, every figure
// as methodkit/type1_figures.h writes it (which the report tool's export
// writes too); and the five result lines handed to LEDGPOST.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/type1_figures.h"
#include "type1/type1_study.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"

namespace capability {

// The report's first page, report screen 7: the header from screen row 5
// (reference value and specifications in its right column, the performer
// and the study date on row 9), the figures on rows 11 to 19 (the bias
// interval on a row of its own), the verdict and the bias test on row 20,
// the first notice on row 21 (naming the key of the others); the
// printout's heading lines, the study number and unit, every notice and the
// list of readings are on paper too.
methodkit::ReportLayout type1ReportLayout(const methodkit::ReportTexts& texts,
                                          const Type1Specification& specification, const Type1Results& results,
                                          const Type1Readings& readings);

// The key of the second page and the screen it is drawn on.
inline constexpr std::string_view kNotesKey = "N";
inline constexpr int kNotesScreen = 5;
// The second page, screen 5: the study (number, date, unit, performer, the
// readings typed and planned) and every notice. Its paper is the first
// page's, which holds all of it.
methodkit::ReportLayout type1NotesLayout(const methodkit::ReportTexts& texts, const Type1Results& results);

// The 45-character result lines: "Cg: ... Cgk: ...", "Bias: ... p: ...",
// "%Var(EV): ... %Var(EV+Bias): ...", "Mean: ... Std Dev: ...",
// "n: ... Ref: ...".
// The figures with the places the report shows them with, the mean and the
// reference as their texts.
std::array<std::string, 5> type1ResultLines(const Type1Results& results, const Type1Specification& specification);

}  // namespace capability
