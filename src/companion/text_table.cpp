#include "companion/text_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Columns of UTF-8 text: its code points.
std::size_t widthOf(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string fixed(double x, int decimals, char point) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  std::replace(s.begin(), s.end(), '.', point);
  return s;
}

}  // namespace

std::string groupedCount(Count n) {
  std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

Cell textCell(const std::string& text) { return {text, text}; }
Cell textCell(const std::string& text, const std::string& csv) { return {text, csv}; }

Cell countCell(Count n) { return {groupedCount(n), std::to_string(n)}; }

Cell decimalCell(double x, int decimals) {
  const std::string csv = fixed(x, decimals, '.');
  const std::size_t point = csv.find('.');
  if (x < 0 || point == std::string::npos) return {fixed(x, decimals, ','), csv};
  // The whole part grouped like a count: 6.520,48.
  return {groupedCount(std::stoull(csv.substr(0, point))) + "," + csv.substr(point + 1), csv};
}

Cell oddsCell(const Odds& odds) {
  if (odds.never()) return {"nie", ""};
  const double x = odds.x();
  const std::string csv = fixed(x, 1, '.');
  if (x >= 100) return {"1 : " + groupedCount(static_cast<Count>(std::llround(x))), csv};
  return {"1 : " + fixed(x, 1, ','), csv};
}

Cell shareCell(Count covered, Count total) {
  if (total == 0) return {"-", ""};
  if (covered == total) return {"100 %", "100"};
  // A share below 0.01 % keeps two significant places more, so that it does not read as none.
  const int decimals = covered != 0 && covered * 10000 < total ? 4 : 2;
  const double scale = decimals == 4 ? 1e6 : 1e4;
  const double cut = std::floor(static_cast<double>(covered) * scale / static_cast<double>(total)) * 100.0 / scale;
  return {fixed(cut, decimals, ',') + " %", fixed(cut, decimals, '.')};
}

void printTable(std::ostream& out, const TextTable& table, bool csv) {
  if (csv) {
    for (std::size_t c = 0; c < table.csvHeader.size(); ++c) out << (c ? ";" : "") << table.csvHeader[c];
    out << "\n";
    for (const auto& row : table.rows) {
      for (std::size_t c = 0; c < row.size(); ++c) out << (c ? ";" : "") << row[c].csv;
      out << "\n";
    }
    return;
  }
  std::vector<std::size_t> widths(table.header.size(), 0);
  for (std::size_t c = 0; c < table.header.size(); ++c) widths[c] = widthOf(table.header[c]);
  for (const auto& row : table.rows)
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], widthOf(row[c].text));
  auto line = [&](auto cellText) {
    std::string text;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const std::string cell = cellText(c);
      const std::string pad(widths[c] - widthOf(cell), ' ');
      const bool left = c < table.leftAligned.size() && table.leftAligned[c];
      if (c > 0) text += "  ";
      text += left ? cell + pad : pad + cell;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << "\n";
  };
  line([&](std::size_t c) { return table.header[c]; });
  for (const auto& row : table.rows) line([&](std::size_t c) { return c < row.size() ? row[c].text : std::string(); });
}
