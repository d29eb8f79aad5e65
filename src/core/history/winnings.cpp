#include "core/history/winnings.h"

#include <bit>

namespace core {

namespace {

std::uint64_t maskOf(const LottoRow& row) {
  std::uint64_t m = 0;
  for (int x : row) m |= std::uint64_t{1} << x;
  return m;
}

DrawDay dayOf(const StoredDraw& d) { return d.day ? *d.day : DrawDay{d.placed}; }

}  // namespace

std::uint64_t DrawWinnings::winningRows() const {
  std::uint64_t n = 0;
  for (std::uint64_t r : rows) n += r;
  return n;
}

DrawRule::DrawRule(const StoredDraw& draw, std::optional<int> playerSuperzahl)
    : drawn(maskOf(draw.numbers)), era(prizeClassesOf(draw.type, dayOf(draw))) {
  if (draw.zusatzzahl) zusatzzahl = std::uint64_t{1} << *draw.zusatzzahl;
  superzahlMatches = draw.superzahl && playerSuperzahl && *draw.superzahl == *playerSuperzahl;
  zusatzzahlUnknown = needsZusatzzahl(era) && !draw.zusatzzahl;
  superzahlUnknown = needsSuperzahl(era) && !draw.superzahl;
}

int DrawRule::hits(const LottoRow& row) const { return std::popcount(maskOf(row) & drawn); }

std::optional<QuotaClass> DrawRule::classOf(const LottoRow& row) const {
  const std::uint64_t m = maskOf(row);
  return prizeClassOf(era, std::popcount(m & drawn), (m & zusatzzahl) != 0, superzahlMatches);
}

WinningsCount::WinningsCount(const std::vector<StoredDraw>& draws, std::optional<int> playerSuperzahl)
    : draws_(draws), counts_(draws.size()) {
  rules_.reserve(draws.size());
  for (const StoredDraw& d : draws) {
    const DrawRule& rule = rules_.emplace_back(d, playerSuperzahl);
    auto& table = classByHits_.emplace_back();
    for (int hits = 0; hits <= kRowNumbers; ++hits)
      for (int zz = 0; zz <= 1; ++zz)
        if (std::optional<QuotaClass> c = prizeClassOf(rule.era, hits, zz == 1, rule.superzahlMatches))
          table[static_cast<std::size_t>(2 * hits + zz)] = static_cast<std::uint8_t>(static_cast<std::size_t>(*c) + 1);
  }
}

void WinningsCount::addRows(std::span<const LottoRow> rows) {
  for (const LottoRow& row : rows) {
    const std::uint64_t m = maskOf(row);
    for (std::size_t d = 0; d < rules_.size(); ++d) {
      const int hits = std::popcount(m & rules_[d].drawn);
      if (hits < 2) continue;
      const auto zz = static_cast<std::size_t>((m & rules_[d].zusatzzahl) != 0);
      if (const std::uint8_t c = classByHits_[d][static_cast<std::size_t>(2 * hits) + zz]; c != 0) ++counts_[d][c - 1u];
    }
  }
  rows_ += rows.size();
}

std::vector<DrawWinnings> WinningsCount::result() const {
  std::vector<DrawWinnings> out(draws_.size());
  for (std::size_t d = 0; d < draws_.size(); ++d) {
    DrawWinnings& w = out[d];
    w.rows = counts_[d];
    w.zusatzzahlUnknown = rules_[d].zusatzzahlUnknown;
    w.superzahlUnknown = rules_[d].superzahlUnknown;
    for (std::size_t c = 0; c < kQuotaClasses; ++c) {
      if (w.rows[c] == 0) continue;
      const std::optional<Quota> paid = winCents(draws_[d], static_cast<QuotaClass>(c));
      if (!paid)
        w.unknownRows[c] = w.rows[c];
      else if (*paid == 0)
        w.jackpotRows[c] = w.rows[c];
      else
        w.centsByClass[c] = static_cast<Quota>(w.rows[c]) * *paid;
      w.cents += w.centsByClass[c];
    }
  }
  return out;
}

std::optional<Quota> winCents(const StoredDraw& draw, QuotaClass c) {
  if (!draw.quotas || !draw.quotas->currency) return std::nullopt;
  const std::optional<Quota>& quota = draw.quotas->quota(c);
  if (!quota) return std::nullopt;
  return euroCents(*quota, *draw.quotas->currency);
}

std::optional<Quota> stakeCents(const StoredDraw& draw, std::uint64_t rows, Quota feeCents) {
  const std::optional<Quota> price = rowPriceCents(dayOf(draw));
  if (!price) return std::nullopt;
  return static_cast<Quota>(rows) * *price + feeCents;
}

}  // namespace core
