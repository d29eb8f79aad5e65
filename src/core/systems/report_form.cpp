#include "core/systems/report_form.h"

#include <algorithm>
#include <array>

#include "core/systems/filter_values.h"
#include "core/systems/system_analysis.h"

namespace core {

namespace {

constexpr const char* kHighest =
    "H\x94"
    "chste";  // "Höchste" in code page 437

std::string numberPrint(long long n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

std::string valuesLine(const std::string& label, const int* values, int count) {
  std::string line = label;
  for (int i = 0; i < count; ++i) line += " " + numberPrint(values[i]) + " ";
  return line;
}

// "1234,50 EUR": code page 437 has no euro sign.
std::string amountText(std::uint64_t cents) {
  constexpr std::uint64_t kCentsPerEuro = 100, kTen = 10;
  const std::uint64_t rest = cents % kCentsPerEuro;
  return std::to_string(cents / kCentsPerEuro) + "," + (rest < kTen ? "0" : "") + std::to_string(rest) + " EUR";
}

}  // namespace

std::string reportHeaderText(const ReportHeader& h) {
  std::string numbers;
  for (int x : h.numbers) numbers += numberPrint(x);
  const int digits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<std::string> lines = {
      "",
      kReportCredit,
      "SYSTEMWAHL ...........:" + numberPrint(static_cast<long long>(h.numbers.size())) + "Zahlen",
      "VOLLSYSTEM NORMAL ....:" + numberPrint(h.fullRows) + "Reihen",
      h.systemLabel + numberPrint(h.savedRows) + "Reihen",
      "GEWINN GARANTIE ......: " + h.guarantee,
      "",
      "SYSTEMZAHLEN :",
      numbers,
      "",
      "FILTER.......\t\tGERADE\tUNGERADE\t1....24\t\t25...49",
      std::string(kHighest) + " Wert:\t\t" + numberPrint(h.even) + "\t" + numberPrint(h.odd) + "\t\t" +
          numberPrint(h.low) + "\t\t" + numberPrint(h.high),
      "",
      valuesLine("FILTER-ZEHNER :", digits, kDecades),
      valuesLine(std::string(kHighest) + "   Wert:", h.decades.data(), kDecades),
      "",
      valuesLine("FILTER-ENDZIF.:", digits, kEndDigits),
      valuesLine(std::string(kHighest) + "  Wert :", h.endDigits.data(), kEndDigits),
      "",
      "\t" + h.runTitle,
      "",
  };
  constexpr std::ptrdiff_t kAfterGuarantee = 6;
  lines.insert(lines.begin() + kAfterGuarantee, h.guaranteeNotes.begin(), h.guaranteeNotes.end());
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string guaranteeReportText(const GuaranteeReport& r, const GuaranteeStake& stake) {
  const int n = static_cast<int>(r.numbers.size());
  const FilterClassCounts counts = filterClassCountsOf(r.numbers);
  ReportHeader h;
  h.numbers = r.numbers;
  h.fullRows = static_cast<long long>(binomial(n, kRowNumbers));
  h.systemLabel = kGuaranteeSystemLabel;
  h.savedRows = static_cast<long long>(r.rows.size());
  h.guarantee = std::to_string(r.t) + " wenn " + std::to_string(r.m);
  // The tops of the FILTER values, as saving the numbers in FILTER option 1 sets them.
  for (std::size_t d = 0; d < h.decades.size(); ++d) h.decades[d] = highestClassValue(counts.decade[d]);
  for (std::size_t e = 0; e < h.endDigits.size(); ++e) h.endDigits[e] = highestClassValue(counts.endDigit[e]);
  h.even = highestClassValue(counts.even);
  h.odd = highestClassValue(counts.odd);
  h.low = highestClassValue(counts.low);
  h.high = highestClassValue(counts.high);
  h.runTitle = kGuaranteeRunTitle;
  if (!stake.bank.empty()) {
    std::string bank = kBankLabel;
    for (int b : stake.bank) bank += numberPrint(b);
    h.guaranteeNotes.push_back(bank);
  }
  if (stake.centsPerRow > 0)
    h.guaranteeNotes.push_back(kStakeLabel + amountText(stake.centsPerRow * r.rows.size()) + " (" +
                               amountText(stake.centsPerRow) + " je Reihe)");
  std::string text = reportHeaderText(h);
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    std::string line = "\t" + numberPrint(static_cast<long long>(i) + 1) + ":";
    for (int x : r.rows[i]) line += "\t" + numberPrint(x);
    if (i >= r.firstNewRow) line += std::string("\t") + kNewRowMark;
    text += line + "\r\n";
  }
  return text;
}

}  // namespace core
