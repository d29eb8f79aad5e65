/*
 * Converts between the text of the date file and a map from draw to entry, and decides what an
 * archive's entry does to one already held. On loading, each line either becomes an entry or is
 * kept as a bad line; writing puts out the entries in key order and then the bad lines, so a
 * rejected line survives a rewrite. Lookup and merging both compare the six numbers first, because
 * an entry means nothing once its week holds another draw.
 */
#include "core/history/draw_dates.h"

#include <algorithm>
#include <charconv>

#include "core/history/companion_file.h"
#include "core/history/draw_directories.h"

namespace core {

namespace {

constexpr std::size_t kFields = 11;

// from_chars stops at the first character that is no digit, so the end check is what refuses
// "12x". Nine digits at most always fit an int.
std::optional<int> number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.size() > 9 || ec != std::errc() || end != text.data() + text.size() || value < 0)
    return std::nullopt;
  return value;
}

std::optional<std::pair<DrawKey, DrawDateEntry>> entryOf(std::string_view line) {
  std::vector<std::string_view> f;
  for (std::size_t start = 0;;) {
    // Without a further semicolon `end` is npos, and substr cuts the huge count down to the rest
    // of the line. A trailing semicolon therefore adds an empty field and breaks the field count.
    const std::size_t end = line.find(';', start);
    f.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (f.size() != kFields) return std::nullopt;
  const std::optional<DrawType> type = drawTypeNamed(f[0]);
  auto year = number(f[1]), week = number(f[2]);
  auto day = isoDay(f[3]);
  if (!type || !year || !week || *week < 1 || *week > kMostDrawsPerYear || !day) return std::nullopt;
  DrawDateEntry entry{*day, std::nullopt, {}};
  // Empty means unknown and stays none, which keeps it apart from 0, a valid Superzahl.
  if (!f[4].empty()) {
    entry.superzahl = number(f[4]);
    if (!entry.superzahl || *entry.superzahl > 9) return std::nullopt;
  }
  for (std::size_t k = 0; k < entry.numbers.size(); ++k) {
    auto x = number(f[5 + k]);
    if (!x || *x < 1 || *x > kHighestNumber) return std::nullopt;
    entry.numbers[k] = *x;
  }
  // is_sorted lets equal neighbours pass, so 5;5;17 needs the second test; in sorted numbers equal
  // ones are always adjacent.
  if (!std::is_sorted(entry.numbers.begin(), entry.numbers.end()) ||
      std::adjacent_find(entry.numbers.begin(), entry.numbers.end()) != entry.numbers.end())
    return std::nullopt;
  return std::pair{DrawKey{drawTypeIndex(*type), *year, *week}, entry};
}

}  // namespace

// The pointer leads into the map and holds only as long as that entry does.
const DrawDateEntry* DrawDates::find(const DrawKey& key, const Draw& fileDraw) const {
  auto it = entries.find(key);
  if (it == entries.end() || !sameNumbers(it->second.numbers, fileDraw)) return nullptr;
  return &it->second;
}

DrawDates readDrawDates(std::string_view bytes) {
  DrawDates dates;
  for (const CompanionLine& line : companionLines(bytes, kDrawDatesHeader)) {
    if (auto entry = entryOf(line.text)) {
      // A later line for the same draw replaces the earlier one.
      dates.entries[entry->first] = entry->second;
    } else {
      // Both lists grow together, so one index means the same line in each.
      dates.badLines.push_back(line.number);
      dates.badLineTexts.emplace_back(line.asRead);
    }
  }
  return dates;
}

std::string drawDatesText(const DrawDates& dates) {
  std::string text = std::string(kDrawDatesHeader) + "\n";
  for (const auto& [key, entry] : dates.entries) {
    text += std::string(kDrawDirectories[key.dir].name) + ";" + std::to_string(key.year) + ";" +
            std::to_string(key.week) + ";" + isoDate(entry.day) + ";" +
            (entry.superzahl ? std::to_string(*entry.superzahl) : "");
    for (int x : entry.numbers) text += ";" + std::to_string(x);
    text += "\n";
  }
  for (const std::string& line : dates.badLineTexts) text += line + "\n";
  return text;
}

DateMerge mergeDrawDate(const DrawDateEntry* held, const DrawDateEntry& archive, bool replace) {
  if (!held || !sameNumbers(held->numbers, archive.numbers)) return {DateMergeOutcome::kChanged, archive};
  DrawDateEntry merged = archive;
  // Filled in before the comparison, so that an archive without the Superzahl does not count as a
  // change. Held 6 and archive none give 6.
  if (!merged.superzahl) merged.superzahl = held->superzahl;
  if (merged == *held) return {DateMergeOutcome::kUnchanged, merged};
  // Only two known values can conflict: held 6 and archive 4 do, held none and archive 4 is a
  // plain change.
  const bool differs = held->superzahl && archive.superzahl && held->superzahl != archive.superzahl;
  return {differs && !replace ? DateMergeOutcome::kConflict : DateMergeOutcome::kChanged, merged};
}

std::filesystem::path drawDatesFile(const std::filesystem::path& programDir) {
  return programDir / std::string(kDrawDatesFileName);
}

DrawDates loadDrawDates(const std::filesystem::path& programDir, std::error_code* failure) {
  std::string bytes;
  const std::error_code e = readCompanionFile(drawDatesFile(programDir), bytes);
  // Set on success too, which clears an older error in the caller's variable.
  if (failure) *failure = e;
  if (e) return {};
  return readDrawDates(bytes);
}

}  // namespace core
