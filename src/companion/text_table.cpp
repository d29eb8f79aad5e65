#include "companion/text_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace core;

namespace companion {

namespace {

std::string fixed(double x, int decimals, char point) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  std::replace(s.begin(), s.end(), '.', point);
  return s;
}

}  // namespace

std::size_t textColumns(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string wrappedText(const std::string& text, std::size_t width) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    while (textColumns(line) > width) {
      std::size_t cut = std::string::npos;
      for (std::size_t i = indent + 1; i < line.size() && textColumns(std::string_view(line).substr(0, i)) <= width;
           ++i)
        if (line[i] == ' ') cut = i;
      if (cut == std::string::npos) break;
      out += line.substr(0, cut) + "\n";
      line = std::string(indent, ' ') + line.substr(std::min(line.find_first_not_of(' ', cut), line.size()));
    }
    out += line;
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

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
  // The share in units of 10^-decimals %, rounded half up; the counts here stay far below the
  // range where 2 * covered * 10^6 would overflow.
  auto percent = [&](int decimals, Count units, Count least, Count most) {
    const Count n = std::clamp<Count>((2 * covered * units + total) / (2 * total), least, most);
    const double x = static_cast<double>(n) * 100.0 / static_cast<double>(units);
    return Cell{fixed(x, decimals, ',') + " %", fixed(x, decimals, '.')};
  };
  // A share below 0.01 % keeps two places more, and one that is not nothing never shows as none.
  if (covered != 0 && covered * 10000 < total) return percent(4, 1000000, 1, 1000000);
  // A share that is not whole never shows as 100 %.
  return percent(2, 10000, 0, 9999);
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
  for (std::size_t c = 0; c < table.header.size(); ++c) widths[c] = textColumns(table.header[c]);
  for (const auto& row : table.rows)
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], textColumns(row[c].text));
  auto line = [&](auto cellText) {
    std::string text;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const std::string cell = cellText(c);
      const std::string pad(widths[c] - textColumns(cell), ' ');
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

void addCsvFlag(CLI::App& command, bool& csv) {
  // The decimal point stays a point, as scripts and the stored reference tables read it; a
  // spreadsheet set to German takes it with "Punkt" as its decimal separator on import.
  command.add_flag("--csv", csv, "CSV statt Texttabelle (;, Kopfzeile, Dezimalpunkt)");
}

}  // namespace companion
