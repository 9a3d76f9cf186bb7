#include "reports/gage_anova.h"

#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <stdexcept>

namespace reports {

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

const VarianceComponent& GageAnova::component(const std::string& source) const {
  for (const auto& c : components)
    if (c.source == source) return c;
  throw std::out_of_range("no variance component " + source);
}

namespace {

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

}  // namespace

GageAnova gageAnova(const CrossedStudy& s, const AnovaOptions& options, std::optional<double> tolerance) {
  const int P = s.parts(), O = s.operators(), n = s.trials();
  if (n < 2) throw std::invalid_argument("the analysis of variance needs at least 2 trials");

  double grand = 0.0;
  std::vector<double> part(static_cast<std::size_t>(P), 0.0), op(static_cast<std::size_t>(O), 0.0),
      cell(static_cast<std::size_t>(P * O), 0.0);
  for (int p = 0; p < P; ++p)
    for (int o = 0; o < O; ++o)
      for (int t = 0; t < n; ++t) {
        const double y = s.at(p, o, t);
        grand += y;
        part[static_cast<std::size_t>(p)] += y;
        op[static_cast<std::size_t>(o)] += y;
        cell[static_cast<std::size_t>(p * O + o)] += y;
      }
  grand /= P * O * n;
  for (auto& v : part) v /= O * n;
  for (auto& v : op) v /= P * n;
  for (auto& v : cell) v /= n;

  double ssPart = 0, ssOp = 0, ssInteraction = 0, ssRepeat = 0, ssTotal = 0;
  for (int p = 0; p < P; ++p) ssPart += std::pow(part[static_cast<std::size_t>(p)] - grand, 2);
  ssPart *= O * n;
  for (int o = 0; o < O; ++o) ssOp += std::pow(op[static_cast<std::size_t>(o)] - grand, 2);
  ssOp *= P * n;
  for (int p = 0; p < P; ++p)
    for (int o = 0; o < O; ++o) {
      const double c = cell[static_cast<std::size_t>(p * O + o)];
      ssInteraction += std::pow(c - part[static_cast<std::size_t>(p)] - op[static_cast<std::size_t>(o)] + grand, 2);
      for (int t = 0; t < n; ++t) {
        ssRepeat += std::pow(s.at(p, o, t) - c, 2);
        ssTotal += std::pow(s.at(p, o, t) - grand, 2);
      }
    }
  ssInteraction *= n;

  GageAnova a;
  a.options = options;
  AnovaRow rPart = row("Part", P - 1, ssPart), rOp = row("Operator", O - 1, ssOp),
           rInt = row("Operator x Part", (P - 1) * (O - 1), ssInteraction),
           rRep = row("Repeatability", P * O * (n - 1), ssRepeat), rTotal = row("Total", P * O * n - 1, ssTotal);
  rTotal.ms.reset();

  const double msRep = *rRep.ms;
  const bool hasInteraction = rInt.df > 0;
  if (hasInteraction) {
    test(rInt, msRep, rRep.df);
    test(rPart, *rInt.ms, rInt.df);
    test(rOp, *rInt.ms, rInt.df);
    a.interactionP = rInt.p;
  } else {
    test(rPart, msRep, rRep.df);
    test(rOp, msRep, rRep.df);
  }
  a.withInteraction = {rPart, rOp, rInt, rRep, rTotal};
  // Without an interaction term to test (one part or one operator), or with
  // one that is not significant, the model is the one without interaction.
  a.interactionPooled = !hasInteraction || (rInt.p && *rInt.p > options.alphaToRemoveInteraction);

  double varRepeat, varOp, varInteraction = 0.0, varPart;
  if (a.interactionPooled) {
    AnovaRow pPart = row("Part", P - 1, ssPart), pOp = row("Operator", O - 1, ssOp),
             pRep = row("Repeatability", rInt.df + rRep.df, ssInteraction + ssRepeat);
    test(pPart, *pRep.ms, pRep.df);
    test(pOp, *pRep.ms, pRep.df);
    a.pooled = {pPart, pOp, pRep, rTotal};
    varRepeat = *pRep.ms;
    varOp = pOp.ms ? std::max(0.0, (*pOp.ms - varRepeat) / (P * n)) : 0.0;
    varPart = pPart.ms ? std::max(0.0, (*pPart.ms - varRepeat) / (O * n)) : 0.0;
  } else {
    varRepeat = msRep;
    varInteraction = std::max(0.0, (*rInt.ms - msRep) / n);
    varOp = rOp.ms ? std::max(0.0, (*rOp.ms - *rInt.ms) / (P * n)) : 0.0;
    varPart = rPart.ms ? std::max(0.0, (*rPart.ms - *rInt.ms) / (O * n)) : 0.0;
  }

  const double varReproduce = varOp + varInteraction, varGage = varRepeat + varReproduce,
               varTotal = varGage + varPart;
  const double k = options.studyVariationMultiplier;
  auto add = [&](std::string source, double variance) {
    VarianceComponent c;
    c.source = std::move(source);
    c.variance = variance;
    c.standardDeviation = std::sqrt(variance);
    c.studyVariation = k * c.standardDeviation;
    if (varTotal > 0.0) {
      c.percentContribution = 100.0 * variance / varTotal;
      c.percentStudyVariation = 100.0 * c.standardDeviation / std::sqrt(varTotal);
    }
    if (tolerance && *tolerance > 0.0) c.percentTolerance = 100.0 * c.studyVariation / *tolerance;
    a.components.push_back(std::move(c));
  };
  add("Total Gage R&R", varGage);
  add("Repeatability", varRepeat);
  add("Reproducibility", varReproduce);
  add("Operator", varOp);
  if (!a.interactionPooled) add("Operator x Part", varInteraction);
  add("Part-to-Part", varPart);
  add("Total Variation", varTotal);
  if (varGage > 0.0)
    a.distinctCategories = static_cast<int>(std::floor(1.41 * std::sqrt(varPart) / std::sqrt(varGage)));
  return a;
}

}  // namespace reports
