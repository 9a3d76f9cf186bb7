#include "attribute/agreement_statistics.h"

#include <algorithm>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <numeric>

namespace attribute {

namespace {

// How many categories carry any rating.
int usedCategories(const std::vector<int>& totals) {
  return static_cast<int>(std::count_if(totals.begin(), totals.end(), [](int c) { return c > 0; }));
}

// Mid-ranks of the values (1 for the smallest); the sum of t^3 - t over the
// groups of t equal values goes into ties.
std::vector<double> midRanks(const std::vector<double>& values, double& ties) {
  const std::size_t n = values.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(n);
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    while (j + 1 < n && values[order[j + 1]] == values[order[i]]) ++j;
    const double rank = (static_cast<double>(i + 1) + static_cast<double>(j + 1)) / 2.0;
    for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = rank;
    const double t = static_cast<double>(j - i + 1);
    ties += t * t * t - t;
    i = j + 1;
  }
  return ranks;
}

double pairsOf(double t) { return t * (t - 1.0) / 2.0; }

}  // namespace

Interval clopperPearson(int x, int n, double confidence) {
  const double tail = (1.0 - confidence) / 2.0;
  const double xs = x, ns = n;
  Interval i;
  i.low = x == 0 ? 0.0 : boost::math::ibeta_inv(xs, ns - xs + 1.0, tail);
  i.high = x == n ? 1.0 : boost::math::ibeta_inv(xs + 1.0, ns - xs, 1.0 - tail);
  return i;
}

std::optional<double> fleissKappa(const std::vector<std::vector<int>>& counts) {
  if (counts.empty()) return std::nullopt;
  const std::size_t k = counts.front().size();
  const int m = std::accumulate(counts.front().begin(), counts.front().end(), 0);
  if (m < 2) return std::nullopt;
  std::vector<int> totals(k, 0);
  double agreement = 0.0;
  for (const std::vector<int>& subject : counts) {
    double squares = 0.0;
    for (std::size_t j = 0; j < k; ++j) {
      totals[j] += subject[j];
      squares += static_cast<double>(subject[j]) * subject[j];
    }
    agreement += (squares - m) / (static_cast<double>(m) * (m - 1));
  }
  if (usedCategories(totals) < 2) return std::nullopt;
  const double ratings = static_cast<double>(counts.size()) * m;
  double chance = 0.0;
  for (int t : totals) chance += (t / ratings) * (t / ratings);
  const double observed = agreement / static_cast<double>(counts.size());
  return (observed - chance) / (1.0 - chance);
}

std::optional<double> cohenKappa(const CrossTable& table) {
  const std::size_t k = table.size();
  std::vector<int> rows(k, 0), columns(k, 0);
  int n = 0, diagonal = 0;
  for (std::size_t r = 0; r < k; ++r)
    for (std::size_t c = 0; c < k; ++c) {
      rows[r] += table[r][c];
      columns[c] += table[r][c];
      n += table[r][c];
      if (r == c) diagonal += table[r][c];
    }
  if (n == 0) return std::nullopt;
  // Chance agreement is 1 only when both raters give one and the same category.
  if (usedCategories(rows) == 1 && rows == columns) return std::nullopt;
  const double total = n;
  double chance = 0.0;
  for (std::size_t j = 0; j < k; ++j) chance += (rows[j] / total) * (columns[j] / total);
  return (diagonal / total - chance) / (1.0 - chance);
}

std::optional<double> kendallW(const std::vector<std::vector<double>>& values) {
  const std::size_t m = values.size();
  if (m < 2) return std::nullopt;
  const std::size_t n = values.front().size();
  if (n < 2) return std::nullopt;
  std::vector<double> rankSums(n, 0.0);
  double ties = 0.0;
  for (const std::vector<double>& judge : values) {
    const std::vector<double> ranks = midRanks(judge, ties);
    for (std::size_t i = 0; i < n; ++i) rankSums[i] += ranks[i];
  }
  const double ms = static_cast<double>(m), ns = static_cast<double>(n);
  const double meanSum = ms * (ns + 1.0) / 2.0;
  double s = 0.0;
  for (double r : rankSums) s += (r - meanSum) * (r - meanSum);
  const double denominator = ms * ms * (ns * ns * ns - ns) - ms * ties;
  if (!(denominator > 0.0)) return std::nullopt;
  return 12.0 * s / denominator;
}

std::optional<double> kendallTauB(const CrossTable& table) {
  const std::size_t k = table.size();
  double concordant = 0.0, discordant = 0.0, n = 0.0, tiesX = 0.0, tiesY = 0.0;
  std::vector<double> columns(k, 0.0);
  for (std::size_t r = 0; r < k; ++r) {
    double row = 0.0;
    for (std::size_t c = 0; c < k; ++c) {
      const double cell = table[r][c];
      row += cell;
      columns[c] += cell;
      n += cell;
      // Pairs with the other cell strictly below and to the right (concordant)
      // or below and to the left (discordant).
      for (std::size_t r2 = r + 1; r2 < k; ++r2)
        for (std::size_t c2 = 0; c2 < k; ++c2) {
          if (c2 > c) concordant += cell * table[r2][c2];
          if (c2 < c) discordant += cell * table[r2][c2];
        }
    }
    tiesX += pairsOf(row);
  }
  for (double c : columns) tiesY += pairsOf(c);
  const double all = pairsOf(n);
  const double denominator = (all - tiesX) * (all - tiesY);
  if (!(denominator > 0.0)) return std::nullopt;
  return (concordant - discordant) / std::sqrt(denominator);
}

}  // namespace attribute
