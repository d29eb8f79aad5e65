#pragma once
// The best published sizes of systems "t wenn m", with where they are published: the
// covering-design repository's tables for six numbers per row over 7 to 25 numbers, and the
// few cases beyond them that a source holds.
#include <optional>

namespace core {

inline constexpr int kCoveringRowSize = 6;

struct PublishedSize {
  int rows = 0;
  const char* source = "";
};

// v numbers, k of them per row (6 less the Bankzahlen), t wenn m.
std::optional<PublishedSize> publishedSize(int v, int k, int t, int m);

}  // namespace core
