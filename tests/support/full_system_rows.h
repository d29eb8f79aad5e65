#pragma once
// Every row of six of a set, in lexicographic order: the full system without filter, built
// independently of the program's engine.
#include <algorithm>
#include <vector>

#include "core/base/lotto_row.h"

using namespace core;

inline std::vector<LottoRow> fullSystemOf(const std::vector<int>& set) {
  std::vector<LottoRow> rows;
  std::vector<bool> pick(set.size(), false);
  std::fill(pick.begin(), pick.begin() + kRowNumbers, true);
  do {
    LottoRow row{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < set.size(); ++i)
      if (pick[i]) row[k++] = set[i];
    rows.push_back(row);
  } while (std::prev_permutation(pick.begin(), pick.end()));
  return rows;
}
