#include "shortmethod/short_report_layout.h"

#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace shortmethod {

namespace {

using E = ShortElement;

constexpr int kPartColumn = 2;
constexpr int kRangeColumn = 72;
constexpr int kLeftColumn = 2;
constexpr int kRightColumn = 50;
constexpr std::string_view kPercentMask = "###.##";
constexpr std::string_view kPartNumberMask = "##";

int operatorColumn(int op) { return 12 * op; }

// The value a medium formats: the stored single on the screen, the value of
// its decimal text on paper.
double shownValue(float v, ShortMedium medium) {
  return medium == ShortMedium::Paper ? workbench::decimalTextValue(v) : static_cast<double>(v);
}

std::string figure(float v, std::string_view mask, ShortMedium medium) {
  return methodkit::available(v) ? workbench::formatMask(shownValue(v, medium), mask)
                                 : std::string(workbench::kNotAvailableText);
}

}  // namespace

ReportRow operatorHeadingRow(int operators) {
  ReportRow row{{kPartColumn, "PART"}};
  for (int o = 1; o <= operators; ++o)
    row.push_back({operatorColumn(o), std::string("OPER ") + static_cast<char>('A' + o - 1)});
  row.push_back({kRangeColumn, "RANGE"});
  return row;
}

ReportRow partRow(const ShortMeasurementGrid& grid, int part, int operators, const ShortComputation& c,
                  ShortMedium medium) {
  const float number = static_cast<float>(part);
  ReportRow row{{kPartColumn, medium == ShortMedium::Paper ? workbench::formatMask(number, kPartNumberMask)
                                                           : workbench::numberText(number)}};
  for (int o = 1; o <= operators; ++o) row.push_back({operatorColumn(o), grid.cell(part, o)});
  row.push_back({kRangeColumn, workbench::formatMask(c.ranges[static_cast<std::size_t>(part - 1)], c.dataMask)});
  return row;
}

std::array<ReportRow, 4> resultRows(const ShortComputation& c, ShortMedium medium) {
  const ShortResults& r = c.results;
  ReportRow percentages;
  const auto addPercent = [&](int column, std::string_view label, E e) {
    // The screen leaves a percentage that is not available out, label and all.
    if (medium == ShortMedium::Screen && !methodkit::available(r[e])) return;
    percentages.push_back({column, std::string(label) + figure(r[e], kPercentMask, medium)});
  };
  addPercent(kLeftColumn, "% GRR (Tolerance): ", E::PercentOfTolerance);
  addPercent(kRightColumn, "% GRR (Process Var.): ", E::PercentOfProcess);
  return {{
      {{kLeftColumn, "Process Var. (Adjusted): " + figure(r[E::ProcessVariation], c.dataMask, medium)},
       {kRightColumn, "Tolerance: " + figure(r[E::Tolerance], c.dataMask, medium)}},
      {{kLeftColumn, "Average Range: " + figure(r[E::AverageRange], c.dataMask, medium)},
       {kRightColumn, "GR&R: " + figure(r[E::GageRR], c.dataMask, medium)}},
      percentages,
      {{kLeftColumn, "Based on % Tol.: " + std::string(shortVerdict(r))}},
  }};
}

}  // namespace shortmethod
