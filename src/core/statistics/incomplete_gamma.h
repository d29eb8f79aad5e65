#pragma once

namespace core {

// The regularized incomplete gamma functions, for the p-values of chi-square tests:
// P(a, x) = γ(a, x) / Γ(a) and Q(a, x) = 1 - P(a, x), for a > 0 and x >= 0.
double lowerRegularizedGamma(double a, double x);
double upperRegularizedGamma(double a, double x);

// The chance that a chi-square variable of `degreesOfFreedom` reaches `statistic` or more.
double chiSquarePValue(double statistic, int degreesOfFreedom);

}  // namespace core
