#pragma once
// The companion's quota file: what neither the year files nor the date file hold, the Zusatzzahl
// and the prize quotas of a draw. One line per draw, keyed by its draw type and day, with its six
// numbers so that an entry counts only while the year file still holds them in that week:
//   ziehung;datum;z1;z2;z3;z4;z5;z6;zusatzzahl;waehrung;6+SZ;6;5+ZZ;5+SZ;5;4+ZZ;4+SZ;4;3+ZZ;3+SZ;3;2+SZ
//   samstag;2013-05-04;5;7;11;21;22;48;;EUR;1424579270;77347600;;720620;246500;;13820;3290;;1620;870;500
// A quota is the payout per winning row in the currency's smallest unit (Pfennig, Cent); a class
// the draw's era did not have is empty, and 0 means nobody won it (a carried jackpot). The same
// form is the project's record of quotas and an archive that import takes. UTF-8, LF; lines that
// are no entry are kept as they are and written back after the entries.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/history/draw_calendar.h"
#include "core/history/draw_dates.h"
#include "core/history/draw_file_format.h"

namespace core {

constexpr std::string_view kDrawQuotasFileName = "ziehungsquoten.csv";
constexpr std::string_view kDrawQuotasHeader =
    "ziehung;datum;z1;z2;z3;z4;z5;z6;zusatzzahl;waehrung;6+SZ;6;5+ZZ;5+SZ;5;4+ZZ;4+SZ;4;3+ZZ;3+SZ;3;2+SZ";

// Every prize class any era had, in the order of the file's columns.
enum class QuotaClass : std::size_t { k6SZ, k6, k5ZZ, k5SZ, k5, k4ZZ, k4SZ, k4, k3ZZ, k3SZ, k3, k2SZ };
constexpr std::size_t kQuotaClasses = 12;
constexpr std::array<std::string_view, kQuotaClasses> kQuotaClassNames{"6+SZ", "6", "5+ZZ", "5+SZ", "5", "4+ZZ",
                                                                       "4+SZ", "4", "3+ZZ", "3+SZ", "3", "2+SZ"};
constexpr std::string_view quotaClassName(QuotaClass c) { return kQuotaClassNames[static_cast<std::size_t>(c)]; }

enum class Currency { kDM, kEUR };
constexpr std::string_view currencyName(Currency c) { return c == Currency::kDM ? "DM" : "EUR"; }

using Quota = std::int64_t;  // Pfennig or Cent per winning row

struct DrawQuotaEntry {
  DrawDay day;
  Draw numbers{};  // ascending
  std::optional<int> zusatzzahl;
  std::optional<Currency> currency;  // none only where no quota is given
  std::array<std::optional<Quota>, kQuotaClasses> quotas{};

  const std::optional<Quota>& quota(QuotaClass c) const { return quotas[static_cast<std::size_t>(c)]; }
  std::optional<Quota>& quota(QuotaClass c) { return quotas[static_cast<std::size_t>(c)]; }
  bool operator==(const DrawQuotaEntry&) const = default;
};

// A line that is no entry: its number (from 1), its bytes as read (up to its LF) and why.
struct QuotaBadLine {
  int number = 0;
  std::string text;
  std::string reason;  // German, e.g. "kein Datum: 2026-02-30"
  bool operator==(const QuotaBadLine&) const = default;
};

struct DrawQuotas {
  std::map<DrawKey, DrawQuotaEntry> entries;
  std::vector<QuotaBadLine> badLines;

  // The entry of that week, only while it holds the numbers of `fileDraw`, the year file's draw of
  // the week (in the file's order).
  const DrawQuotaEntry* find(const DrawKey& key, const Draw& fileDraw) const;
};

// The week of an entry is the week of its day in the draw calendar; a day that is no draw day of
// its type, or a second line for the same draw, is a bad line.
DrawQuotas readDrawQuotas(std::string_view bytes);
// The header, the entries in date order (samstag, mittwa, mittwb on one day), then the bad lines.
std::string drawQuotasText(const DrawQuotas& quotas);
// One entry as a line of the file, without its line end.
std::string drawQuotaLine(std::size_t dir, const DrawQuotaEntry& entry);

// The quota file of a program directory; a missing file is an empty one. `failure` tells why an
// existing file could not be read (it then counts as empty).
std::filesystem::path drawQuotasFile(const std::filesystem::path& programDir);
DrawQuotas loadDrawQuotas(const std::filesystem::path& programDir, std::error_code* failure = nullptr);

}  // namespace core
