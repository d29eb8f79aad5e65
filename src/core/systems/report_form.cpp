#include "core/systems/report_form.h"

#include <algorithm>
#include <array>

#include "core/systems/system_analysis.h"

namespace core {

namespace {

constexpr int kMostInAClass = 6;
constexpr int kMostPerEndDigit = 5;
constexpr int kDecades = 5, kEndDigits = 10;
constexpr int kHighestLow = 24;
constexpr const char* kHighest =
    "H\x94"
    "chste";  // "Höchste" in code page 437

std::string numberPrint(long long n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

std::string valuesLine(const std::string& label, const int* values, int count) {
  std::string line = label;
  for (int i = 0; i < count; ++i) line += " " + numberPrint(values[i]) + " ";
  return line;
}

}  // namespace

std::string guaranteeReportText(const GuaranteeReport& r) {
  const int n = static_cast<int>(r.numbers.size());
  int even = 0, low = 0;
  std::array<int, kDecades> decades{};
  std::array<int, kEndDigits> endDigits{};
  for (int x : r.numbers) {
    even += x % 2 == 0;
    low += x <= kHighestLow;
    ++decades[static_cast<std::size_t>(x / 10)];
    ++endDigits[static_cast<std::size_t>(x % 10)];
  }
  // The tops of the FILTER values, as saving the numbers in FILTER option 1 sets them.
  for (int& d : decades) d = std::min(d, kMostInAClass);
  for (int& d : endDigits) d = std::min(d, kMostPerEndDigit);
  const int odd = std::min(n - even, kMostInAClass), high = std::min(n - low, kMostInAClass);
  even = std::min(even, kMostInAClass);
  low = std::min(low, kMostInAClass);
  std::string numbers;
  for (int x : r.numbers) numbers += numberPrint(x);
  const int digits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<std::string> header = {
      "",
      kReportCredit,
      "SYSTEMWAHL ...........:" + numberPrint(n) + "Zahlen",
      "VOLLSYSTEM NORMAL ....:" + numberPrint(static_cast<long long>(binomial(n, kRowNumbers))) + "Reihen",
      std::string(kGuaranteeSystemLabel) + numberPrint(static_cast<long long>(r.rows.size())) + "Reihen",
      "GEWINN GARANTIE ......: " + std::to_string(r.t) + " wenn " + std::to_string(r.m),
      "",
      "SYSTEMZAHLEN :",
      numbers,
      "",
      "FILTER.......\t\tGERADE\tUNGERADE\t1....24\t\t25...49",
      std::string(kHighest) + " Wert:\t\t" + numberPrint(even) + "\t" + numberPrint(odd) + "\t\t" + numberPrint(low) +
          "\t\t" + numberPrint(high),
      "",
      valuesLine("FILTER-ZEHNER :", digits, kDecades),
      valuesLine(std::string(kHighest) + "   Wert:", decades.data(), kDecades),
      "",
      valuesLine("FILTER-ENDZIF.:", digits, kEndDigits),
      valuesLine(std::string(kHighest) + "  Wert :", endDigits.data(), kEndDigits),
      "",
      std::string("\t") + kGuaranteeRunTitle,
      "",
  };
  std::string text;
  for (const auto& line : header) text += line + "\r\n";
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    std::string line = "\t" + numberPrint(static_cast<long long>(i) + 1) + ":";
    for (int x : r.rows[i]) line += "\t" + numberPrint(x);
    if (i >= r.firstNewRow) line += std::string("\t") + kNewRowMark;
    text += line + "\r\n";
  }
  return text;
}

}  // namespace core
