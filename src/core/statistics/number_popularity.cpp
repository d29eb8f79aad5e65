#include "core/statistics/number_popularity.h"

#include <cmath>
#include <map>

namespace core {

namespace {

constexpr int kNumbers = kHighestNumber;
using Matrix = std::array<std::array<double, kNumbers>, kNumbers>;

// The inverse of a symmetric positive definite matrix by Gauss-Jordan with partial pivoting;
// none when it is singular.
std::optional<Matrix> inverseOf(Matrix a) {
  Matrix inv{};
  for (int i = 0; i < kNumbers; ++i) inv[i][i] = 1;
  for (int col = 0; col < kNumbers; ++col) {
    int pivot = col;
    for (int r = col + 1; r < kNumbers; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-12) return std::nullopt;
    std::swap(a[pivot], a[col]);
    std::swap(inv[pivot], inv[col]);
    const double p = a[col][col];
    for (int c = 0; c < kNumbers; ++c) {
      a[col][c] /= p;
      inv[col][c] /= p;
    }
    for (int r = 0; r < kNumbers; ++r) {
      if (r == col || a[r][col] == 0) continue;
      const double f = a[r][col];
      for (int c = 0; c < kNumbers; ++c) {
        a[r][c] -= f * a[col][c];
        inv[r][c] -= f * inv[col][c];
      }
    }
  }
  return inv;
}

}  // namespace

std::pair<double, double> NumberPopularity::rowEffect(const LottoRow& row) const {
  double sum = 0, variance = 0;
  for (int a : row) {
    sum += effect[static_cast<std::size_t>(a)];
    for (int b : row) variance += covariance[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  }
  return {sum, std::sqrt(std::max(variance, 0.0))};
}

std::optional<NumberPopularity> numberPopularityOf(const std::vector<QuotaObservation>& draws) {
  // Each class's mean log quota within its group, then each draw's mean deviation from them.
  std::map<std::pair<int, int>, std::pair<double, int>> classMeans;  // (group, class) -> sum, count
  for (const QuotaObservation& d : draws)
    for (const auto& [c, q] : d.logQuotas) {
      auto& m = classMeans[{d.group, c}];
      m.first += q;
      ++m.second;
    }
  struct Row {
    int group;
    std::array<double, kNumbers> x{};
    double y = 0;
  };
  std::vector<Row> rows;
  for (const QuotaObservation& d : draws) {
    if (d.logQuotas.empty()) continue;
    Row r{d.group};
    for (const auto& [c, q] : d.logQuotas) {
      const auto& m = classMeans[{d.group, c}];
      r.y += q - m.first / m.second;
    }
    r.y /= static_cast<double>(d.logQuotas.size());
    for (int n : d.numbers) r.x[static_cast<std::size_t>(n - 1)] = 1;
    rows.push_back(r);
  }
  if (rows.size() <= static_cast<std::size_t>(kNumbers)) return std::nullopt;
  // The indicators less their means in each group, as the group's own mean quota takes its level.
  std::map<int, std::pair<std::array<double, kNumbers + 1>, int>> groupMeans;
  for (const Row& r : rows) {
    auto& g = groupMeans[r.group];
    for (int n = 0; n < kNumbers; ++n) g.first[static_cast<std::size_t>(n)] += r.x[static_cast<std::size_t>(n)];
    g.first[kNumbers] += r.y;
    ++g.second;
  }
  for (Row& r : rows) {
    const auto& g = groupMeans[r.group];
    for (int n = 0; n < kNumbers; ++n)
      r.x[static_cast<std::size_t>(n)] -= g.first[static_cast<std::size_t>(n)] / g.second;
    r.y -= g.first[kNumbers] / g.second;
  }
  // Normal equations; the effects sum to 0 (the indicators of a draw always sum to 6, so only
  // differences are known): the constraint's direction is added where the equations have none.
  Matrix xtx{};
  std::array<double, kNumbers> xty{};
  for (const Row& r : rows)
    for (int a = 0; a < kNumbers; ++a) {
      const double xa = r.x[static_cast<std::size_t>(a)];
      if (xa == 0) continue;
      xty[static_cast<std::size_t>(a)] += xa * r.y;
      for (int b = 0; b < kNumbers; ++b) xtx[a][b] += xa * r.x[static_cast<std::size_t>(b)];
    }
  Matrix augmented = xtx;
  for (auto& line : augmented)
    for (double& v : line) v += 1;
  const std::optional<Matrix> inv = inverseOf(augmented);
  if (!inv) return std::nullopt;
  NumberPopularity p;
  p.draws = rows.size();
  std::array<double, kNumbers> beta{};
  for (int a = 0; a < kNumbers; ++a)
    for (int b = 0; b < kNumbers; ++b)
      beta[static_cast<std::size_t>(a)] += (*inv)[a][b] * xty[static_cast<std::size_t>(b)];
  double rss = 0;
  for (const Row& r : rows) {
    double fit = 0;
    for (int n = 0; n < kNumbers; ++n) fit += r.x[static_cast<std::size_t>(n)] * beta[static_cast<std::size_t>(n)];
    rss += (r.y - fit) * (r.y - fit);
  }
  // Degrees of freedom: the draws less the group means and the 48 free effects.
  const double freedom = static_cast<double>(rows.size() - groupMeans.size()) - (kNumbers - 1);
  const double sigma2 = freedom > 0 ? rss / freedom : 0;
  p.residualSigma = std::sqrt(sigma2);
  // The pseudo-inverse of the equations: the inverse less the constraint's direction.
  const double along = 1.0 / (static_cast<double>(kNumbers) * kNumbers);
  for (int a = 0; a < kNumbers; ++a) {
    p.effect[static_cast<std::size_t>(a + 1)] = beta[static_cast<std::size_t>(a)];
    for (int b = 0; b < kNumbers; ++b)
      p.covariance[static_cast<std::size_t>(a + 1)][static_cast<std::size_t>(b + 1)] = sigma2 * ((*inv)[a][b] - along);
    p.standardError[static_cast<std::size_t>(a + 1)] =
        std::sqrt(std::max(p.covariance[static_cast<std::size_t>(a + 1)][static_cast<std::size_t>(a + 1)], 0.0));
  }
  return p;
}

}  // namespace core
