/*
 * Computes the transforms behind the probability, Weibull, logit and square-root scales.
 */
#include "designs/statistics/Scales.h"

#include <cmath>

const Extended ProbabilityPoints[45] = {
    0.001L, 0.002L, 0.003L, 0.004L, 0.005L, 0.006L, 0.007L, 0.008L, 0.009L,
    0.01L,  0.02L,  0.03L,  0.04L,  0.05L,  0.06L,  0.07L,  0.08L,  0.09L,
    0.1L,   0.2L,   0.3L,   0.4L,   0.5L,   0.6L,   0.7L,   0.8L,   0.9L,
    0.91L,  0.92L,  0.93L,  0.94L,  0.95L,  0.96L,  0.97L,  0.98L,  0.99L,
    0.991L, 0.992L, 0.993L, 0.994L, 0.995L, 0.996L, 0.997L, 0.998L, 0.999L,
};

Extended NormalDensity(Extended x) { return std::exp(-x * x / 2) / 2.5066282746310005L; }

// Simpson's rule from 0 to |x|, added to or taken from one half by symmetry. The interval count is
// even and grows with |x|: x = 1 gives n = 12 and h = 1/12, while x = 0 gives h = 0 and exactly
// 0.5.
Extended NormalCdf(Extended x) {
  const Extended s = x >= 0 ? 1 : -1;
  const Extended a = std::fabs(x);
  const long n = 2 * (static_cast<long>(std::truncl(a * 10 / 2)) + 1);
  const Extended h = a / n;
  Extended sum = 0;
  for (long i = 0; i < n / 2; ++i) {
    const Extended t = 2 * i * h;
    sum += NormalDensity(t) + 4 * NormalDensity(t + h) + NormalDensity(t + 2 * h);
  }
  return sum * h * s / 3 + 0.5L;
}

// Newton's iteration on NormalCdf, run in the upper half only and mirrored back. There the steps
// stay positive, which the one-sided stop test relies on. For p = 0.1 it solves 0.9, starts with a
// step of about 1.003 and returns about -1.28.
Extended Probit(Extended p) {
  const bool low = p < 0.5L;
  if (low) p = 1 - p;
  Extended s = 0;
  Extended step = (p - NormalCdf(s)) / NormalDensity(s);
  // Bounded: the iteration converges in a few steps for any probability we draw.
  for (int guard = 0; step > 0.0001L && guard < 1000; ++guard) {
    s += step;
    step = (p - NormalCdf(s)) / NormalDensity(s);
  }
  return low ? -s : s;
}

Extended WeibullTransform(Extended p) { return std::log(std::log(1 / (1 - p))); }
Extended Logit(Extended p) { return std::log(p / (1 - p)); }
Extended Square(Extended t) { return t * t; }
Extended SquareRoot(Extended t) { return std::sqrt(t); }
