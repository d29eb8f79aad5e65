#include "core/statistics/incomplete_gamma.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr int kMostTerms = 1000;
constexpr double kPrecision = 1e-15;
constexpr double kTiny = 1e-300;

// e^-x x^a / Γ(a), the factor both expansions share; in logarithms so that large a and x do
// not overflow.
double leadingFactor(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

// P(a, x) by its series, which converges quickly for x < a + 1.
double lowerBySeries(double a, double x) {
  double term = 1.0 / a, sum = term;
  for (int n = 1; n < kMostTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kPrecision) break;
  }
  return sum * leadingFactor(a, x);
}

// Q(a, x) by its continued fraction (modified Lentz), for x >= a + 1.
double upperByFraction(double a, double x) {
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int n = 1; n < kMostTerms; ++n) {
    const double an = -n * (n - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kPrecision) break;
  }
  return leadingFactor(a, x) * h;
}

bool badArguments(double a, double x) { return !(a > 0) || !(x >= 0) || std::isinf(a); }

}  // namespace

double lowerRegularizedGamma(double a, double x) {
  if (badArguments(a, x)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return 0.0;
  if (std::isinf(x)) return 1.0;
  return x < a + 1.0 ? lowerBySeries(a, x) : 1.0 - upperByFraction(a, x);
}

double upperRegularizedGamma(double a, double x) {
  if (badArguments(a, x)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return 1.0;
  if (std::isinf(x)) return 0.0;
  return x < a + 1.0 ? 1.0 - lowerBySeries(a, x) : upperByFraction(a, x);
}

double chiSquarePValue(double statistic, int degreesOfFreedom) {
  return upperRegularizedGamma(degreesOfFreedom / 2.0, statistic / 2.0);
}

}  // namespace core
