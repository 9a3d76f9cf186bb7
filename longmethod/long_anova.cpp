#include "longmethod/long_anova.h"

#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <stdexcept>

#include "methodkit/entry_position.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace longmethod {

CrossedStudy::CrossedStudy(int parts, int operators, int trials)
    : parts_(parts), operators_(operators), trials_(trials) {
  if (parts < 1 || operators < 1 || trials < 1) throw std::invalid_argument("empty crossed study");
  y_.assign(static_cast<std::size_t>(parts * operators * trials), 0.0);
}

double& CrossedStudy::at(int part, int op, int trial) {
  return y_.at(static_cast<std::size_t>((part * operators_ + op) * trials_ + trial));
}
double CrossedStudy::at(int part, int op, int trial) const {
  return y_.at(static_cast<std::size_t>((part * operators_ + op) * trials_ + trial));
}

std::string_view sourceName(VarianceSource source) {
  switch (source) {
    case VarianceSource::GageRR: return "Total Gage R&R";
    case VarianceSource::Repeatability: return "Repeatability";
    case VarianceSource::Reproducibility: return "Reproducibility";
    case VarianceSource::Operator: return "Operator";
    case VarianceSource::Interaction: return "Operator x Part";
    case VarianceSource::PartToPart: return "Part-to-Part";
    case VarianceSource::Total: return "Total Variation";
  }
  return "";
}

const VarianceComponent& GageAnova::component(VarianceSource source) const {
  for (const auto& c : components)
    if (c.id == source) return c;
  throw std::out_of_range("no variance component " + std::string(sourceName(source)));
}

namespace {

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

std::optional<double> upperTail(double f, int df1, int df2) {
  if (df1 < 1 || df2 < 1 || !std::isfinite(f)) return std::nullopt;
  boost::math::fisher_f_distribution<double> dist(df1, df2);
  return boost::math::cdf(boost::math::complement(dist, std::max(f, 0.0)));
}

// F = MS / MS of the term it is tested against, with its p-value; nothing
// when the denominator is 0 (every reading of a cell the same).
void test(AnovaRow& row, double denominatorMs, int denominatorDf) {
  if (row.df < 1 || denominatorDf < 1 || !(denominatorMs > 0.0)) return;
  row.f = *row.ms / denominatorMs;
  row.p = upperTail(*row.f, row.df, denominatorDf);
}

AnovaRow row(std::string source, int df, double ss) {
  AnovaRow r{std::move(source), df, ss, std::nullopt, std::nullopt, std::nullopt};
  if (df > 0) r.ms = ss / df;
  return r;
}

// The sums of squares of the crossed study about the grand mean, the part
// means, the operator means and the cell (part x operator) means.
struct SumsOfSquares {
  double part = 0, op = 0, interaction = 0, repeatability = 0, total = 0;
};

SumsOfSquares sumsOfSquares(const CrossedStudy& s) {
  const int P = s.parts(), O = s.operators(), n = s.trials();
  double grand = 0.0;
  std::vector<double> part(ix(P), 0.0), op(ix(O), 0.0), cell(ix(P * O), 0.0);
  for (int p = 0; p < P; ++p)
    for (int o = 0; o < O; ++o)
      for (int t = 0; t < n; ++t) {
        const double y = s.at(p, o, t);
        grand += y;
        part[ix(p)] += y;
        op[ix(o)] += y;
        cell[ix(p * O + o)] += y;
      }
  grand /= P * O * n;
  for (auto& v : part) v /= O * n;
  for (auto& v : op) v /= P * n;
  for (auto& v : cell) v /= n;

  SumsOfSquares ss;
  for (int p = 0; p < P; ++p) ss.part += std::pow(part[ix(p)] - grand, 2);
  ss.part *= O * n;
  for (int o = 0; o < O; ++o) ss.op += std::pow(op[ix(o)] - grand, 2);
  ss.op *= P * n;
  for (int p = 0; p < P; ++p)
    for (int o = 0; o < O; ++o) {
      const double c = cell[ix(p * O + o)];
      ss.interaction += std::pow(c - part[ix(p)] - op[ix(o)] + grand, 2);
      for (int t = 0; t < n; ++t) {
        ss.repeatability += std::pow(s.at(p, o, t) - c, 2);
        ss.total += std::pow(s.at(p, o, t) - grand, 2);
      }
    }
  ss.interaction *= n;
  return ss;
}

// The variances of the random-effects model y = mu + P + O + PxO + e, with
// p parts, o operators and n trials. Their mean squares estimate
//   MS repeatability    = s2(e)
//   MS operator x part  = s2(e) + n s2(PxO)
//   MS operator         = s2(e) + n s2(PxO) + p n s2(O)
//   MS part             = s2(e) + n s2(PxO) + o n s2(P)
// so each variance is the difference of two mean squares divided by the
// number of readings behind one level of its term:
//   s2(PxO) = (MS PxO - MS e) / n
//   s2(O)   = (MS O - MS PxO) / (p n)
//   s2(P)   = (MS P - MS PxO) / (o n)
// With the interaction pooled the model has no PxO term: MS e is the pooled
// mean square ((SS PxO + SS e) / (df PxO + df e)) and takes the place of
// MS PxO above. A difference below 0 (a term smaller than chance) gives 0.
struct Variances {
  double repeatability = 0, op = 0, interaction = 0, part = 0;
};

Variances variances(const std::vector<AnovaRow>& table, bool pooled, int P, int O, int n) {
  // table: Part, Operator, then Operator x Part and Repeatability, or the
  // pooled Repeatability alone.
  const AnovaRow& rPart = table[0];
  const AnovaRow& rOp = table[1];
  const double msError = pooled ? *table[2].ms : *table[3].ms;
  const double msAgainst = pooled ? msError : *table[2].ms;
  auto over = [](const std::optional<double>& ms, double below, int readings) {
    return ms ? std::max(0.0, (*ms - below) / readings) : 0.0;
  };
  Variances v;
  v.repeatability = msError;
  if (!pooled) v.interaction = std::max(0.0, (msAgainst - msError) / n);
  v.op = over(rOp.ms, msAgainst, P * n);
  v.part = over(rPart.ms, msAgainst, O * n);
  return v;
}

void addComponents(GageAnova& a, const Variances& v, std::optional<double> tolerance) {
  const double reproducibility = v.op + v.interaction, gage = v.repeatability + reproducibility,
               total = gage + v.part;
  const double k = a.options.studyVariationMultiplier;
  auto add = [&](VarianceSource source, double variance) {
    VarianceComponent c;
    c.id = source;
    c.source = std::string(sourceName(source));
    c.variance = variance;
    c.standardDeviation = std::sqrt(variance);
    c.studyVariation = k * c.standardDeviation;
    if (total > 0.0) {
      c.percentContribution = 100.0 * variance / total;
      c.percentStudyVariation = 100.0 * c.standardDeviation / std::sqrt(total);
    }
    if (tolerance && *tolerance > 0.0) c.percentTolerance = 100.0 * c.studyVariation / *tolerance;
    a.components.push_back(std::move(c));
  };
  add(VarianceSource::GageRR, gage);
  add(VarianceSource::Repeatability, v.repeatability);
  add(VarianceSource::Reproducibility, reproducibility);
  add(VarianceSource::Operator, v.op);
  if (!a.interactionPooled) add(VarianceSource::Interaction, v.interaction);
  add(VarianceSource::PartToPart, v.part);
  add(VarianceSource::Total, total);
  if (!(total > 0.0)) a.notAvailable.push_back("no variation: every reading the same");
  if (gage > 0.0)
    a.distinctCategories = static_cast<int>(std::floor(methodkit::kDistinctCategoriesFactorDouble * std::sqrt(v.part) / std::sqrt(gage)));
  else if (total > 0.0)
    a.notAvailable.push_back("no gage variation: no distinct categories");
}

}  // namespace

GageAnova gageAnova(const CrossedStudy& s, const AnovaOptions& options, std::optional<double> tolerance) {
  const int P = s.parts(), O = s.operators(), n = s.trials();
  if (n < 2) throw std::invalid_argument("the analysis of variance needs at least 2 trials");
  const SumsOfSquares ss = sumsOfSquares(s);

  GageAnova a;
  a.options = options;
  AnovaRow rPart = row("Part", P - 1, ss.part), rOp = row("Operator", O - 1, ss.op),
           rInt = row("Operator x Part", (P - 1) * (O - 1), ss.interaction),
           rRep = row("Repeatability", P * O * (n - 1), ss.repeatability), rTotal = row("Total", P * O * n - 1, ss.total);
  rTotal.ms.reset();

  // Part and operator are tested against the interaction when there is one,
  // against repeatability otherwise.
  const bool hasInteraction = rInt.df > 0;
  if (hasInteraction) {
    test(rInt, *rRep.ms, rRep.df);
    test(rPart, *rInt.ms, rInt.df);
    test(rOp, *rInt.ms, rInt.df);
    a.interactionP = rInt.p;
  } else {
    test(rPart, *rRep.ms, rRep.df);
    test(rOp, *rRep.ms, rRep.df);
  }
  a.withInteraction = {rPart, rOp, rInt, rRep, rTotal};
  // Without an interaction term to test (one part or one operator), or with
  // one that is not significant, the model is the one without interaction.
  a.interactionPooled = !hasInteraction || (rInt.p && *rInt.p > options.alphaToRemoveInteraction);

  if (a.interactionPooled) {
    AnovaRow pPart = row("Part", P - 1, ss.part), pOp = row("Operator", O - 1, ss.op),
             pRep = row("Repeatability", rInt.df + rRep.df, ss.interaction + ss.repeatability);
    test(pPart, *pRep.ms, pRep.df);
    test(pOp, *pRep.ms, pRep.df);
    a.pooled = {pPart, pOp, pRep, rTotal};
  }
  addComponents(a, variances(a.interactionPooled ? a.pooled : a.withInteraction, a.interactionPooled, P, O, n),
                tolerance);
  return a;
}

LongAnova longStudyAnova(const LongMeasurementGrid& grid, const StudyCounts& counts,
                         std::optional<double> tolerance, const AnovaOptions& options) {
  std::vector<int> kept;
  for (int p = 1; p <= counts.parts; ++p)
    if (!grid.partDeleted(p)) kept.push_back(p);
  if (kept.empty() || counts.operators < 1) return {std::nullopt, "N/A: every part deleted"};
  if (counts.trials < 2) return {std::nullopt, "N/A: fewer than 2 trials"};
  const std::vector<LongCell> blanks = blankCells(grid, counts);
  if (!blanks.empty()) {
    std::string why = "N/A: blank cell";
    if (blanks.size() > 1) why = "N/A: " + std::to_string(blanks.size()) + " blank cells, first";
    return {std::nullopt, why + " " + cellName(blanks.front())};
  }

  CrossedStudy crossed(static_cast<int>(kept.size()), counts.operators, counts.trials);
  for (std::size_t i = 0; i < kept.size(); ++i)
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t)
        crossed.at(static_cast<int>(i), o - 1, t - 1) = workbench::valueOf(grid.cell(kept[i], o, t));
  return {gageAnova(crossed, options, tolerance), ""};
}

}  // namespace longmethod
