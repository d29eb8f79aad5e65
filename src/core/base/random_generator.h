#pragma once
// The program's one random generator: a 32-bit state, seeded with the single-precision bit
// pattern of a value; one draw is state * 134775813 + 1 (mod 2^32).
#include <bit>
#include <cstdint>

namespace core {

struct RandomGenerator {
  std::uint32_t state = 0;

  void seed(float value) { state = std::bit_cast<std::uint32_t>(value); }

  void advance() { state = state * 134775813u + 1u; }

  // One draw in [0, 1).
  double next() {
    advance();
    return static_cast<double>(state >> 1) / 2147483648.0;
  }

  // One draw as a whole number 1..n, in exact integer arithmetic: 1 + floor((state >> 1) * n / 2^31).
  int nextInt(int n) {
    advance();
    return 1 + static_cast<int>((static_cast<std::uint64_t>(state >> 1) * static_cast<std::uint64_t>(n)) >> 31);
  }
};

}  // namespace core
