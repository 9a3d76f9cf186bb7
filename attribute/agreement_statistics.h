#pragma once
// The statistics of agreement between ratings, over counts, in double
// precision. Categories are numbered 0 to k - 1 in the order the study
// shows them (an ordinal scale by value).
//
//   Clopper-Pearson: the exact two-sided interval of x successes in n,
//     lower = Beta quantile(alpha/2; x, n - x + 1), 0 for x = 0,
//     upper = Beta quantile(1 - alpha/2; x + 1, n - x), 1 for x = n.
//   Fleiss' kappa: N subjects each rated by the same number m of raters,
//     n_ij of them putting subject i in category j:
//       p_j = sum_i n_ij / (N m),  P_i = (sum_j n_ij^2 - m) / (m (m - 1)),
//       kappa = (mean P_i - sum_j p_j^2) / (1 - sum_j p_j^2).
//   Cohen's kappa (unweighted) of a k x k table of paired ratings:
//       po = sum of the diagonal / n,  pe = sum_j row_j col_j / n^2,
//       kappa = (po - pe) / (1 - pe).
//   Kendall's W of m judges ranking n objects (mid-ranks for ties):
//       W = 12 S / (m^2 (n^3 - n) - m sum_judges sum_ties (t^3 - t)),
//       S = sum_i (R_i - m (n + 1) / 2)^2, R_i the rank sum of object i.
//   Kendall's tau-b of paired ordinal ratings (a k x k table):
//       (concordant - discordant) / sqrt((n0 - ties of x) (n0 - ties of y)),
//       n0 = n (n - 1) / 2, the ties counted as pairs within a row or column.
//
// A statistic that cannot be had (chance agreement 1, nothing to count, every
// rank tied) is nullopt; the caller says why.

#include <optional>
#include <span>
#include <vector>

namespace attribute {

struct Interval {
  double low = 0.0, high = 0.0;  // as fractions, 0 to 1
};

inline constexpr double kConfidence = 0.95;

// n > 0 and 0 <= x <= n.
Interval clopperPearson(int x, int n, double confidence = kConfidence);

// counts[i][j]: raters putting subject i in category j; every subject rated
// by the same number of raters (at least 2). nullopt when every rating is in
// one category (chance agreement 1) or there is no subject.
std::optional<double> fleissKappa(const std::vector<std::vector<int>>& counts);

// A k x k table of paired ratings: table[row][column], the first rater's
// category the row.
using CrossTable = std::vector<std::vector<int>>;
// nullopt when the chance agreement is 1 (both raters always the one same
// category) or the table is empty.
std::optional<double> cohenKappa(const CrossTable& table);

// values[judge][object]: the rating each judge gave each object, ranked
// within the judge (equal ratings share their mean rank). nullopt with fewer than 2 judges or 2 objects, or when
// every judge ties every object.
std::optional<double> kendallW(const std::vector<std::vector<double>>& values);

// A k x k table of paired ordinal ratings, categories in their order.
// nullopt when either rater gives one category only.
std::optional<double> kendallTauB(const CrossTable& table);

}  // namespace attribute
