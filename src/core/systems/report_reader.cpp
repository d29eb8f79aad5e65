#include "core/systems/report_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <regex>
#include <stdexcept>

#include "core/base/dos_text.h"
#include "core/systems/report_form.h"

namespace core {

namespace {

constexpr const char* kHeader176 = "***************  176 LOTTOREIHEN  *****************";
constexpr const char* kHighest =
    "H\x94"
    "chste";  // "Höchste" in code page 437

struct Line {
  std::string_view text;
  std::size_t begin;  // offset of the line in the file
  std::size_t next;   // offset after its line end
};

// Lines ended by CR LF (a bare LF is taken as well); a last line without its end counts too.
std::vector<Line> splitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t lf = bytes.find('\n', from);
    std::size_t stop = lf == std::string_view::npos ? bytes.size() : lf;
    std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
    std::size_t textEnd = stop > from && bytes[stop - 1] == '\r' ? stop - 1 : stop;
    lines.push_back({bytes.substr(from, textEnd - from), from, next});
    from = next;
  }
  return lines;
}

class Fault {
 public:
  Fault(int line, std::string what) : line_(line), what_(std::move(what)) {}
  int line() const { return line_; }
  const std::string& what() const { return what_; }

 private:
  int line_;
  std::string what_;
};

// A number in the numeric print form: a blank, the digits, a blank.
std::optional<int> printedNumber(std::string_view s) {
  if (s.size() < 3 || s.front() != ' ' || s.back() != ' ') return std::nullopt;
  std::string_view digits = s.substr(1, s.size() - 2);
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.front() < '0' || digits.front() > '9') return std::nullopt;  // no sign: counts and numbers only
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Numbers in print form written one after the other: " 3  7  12 ".
std::optional<std::vector<int>> printedNumbers(std::string_view s) {
  std::vector<int> out;
  while (!s.empty()) {
    std::size_t close = s.find(' ', 1);
    if (close == std::string_view::npos) return std::nullopt;
    auto n = printedNumber(s.substr(0, close + 1));
    if (!n) return std::nullopt;
    out.push_back(*n);
    s.remove_prefix(close + 1);
  }
  return out;
}

std::vector<std::string_view> fields(std::string_view s, char separator) {
  std::vector<std::string_view> out;
  for (std::size_t from = 0;;) {
    std::size_t at = s.find(separator, from);
    out.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

bool validRow(const LottoRow& row) {
  LottoRow sorted = row;
  std::sort(sorted.begin(), sorted.end());
  return sorted.front() >= 1 && sorted.back() <= kHighestNumber &&
         std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

class Parser {
 public:
  explicit Parser(const std::vector<Line>& lines) : lines_(lines) {}

  bool atEnd() const { return at_ >= lines_.size(); }
  std::size_t position() const { return at_; }
  int lineNumber() const { return static_cast<int>(at_) + 1; }
  std::string_view peek(std::size_t ahead = 0) const {
    return at_ + ahead < lines_.size() ? checked(at_ + ahead) : std::string_view{};
  }
  bool has(std::size_t ahead = 0) const { return at_ + ahead < lines_.size(); }

  std::string_view take(const char* expected) {
    if (atEnd()) throw Fault(lineNumber(), std::string("Bericht endet zu früh, erwartet: ") + expected);
    return checked(at_++);
  }
  void expectLine(std::string_view text, const char* what) {
    if (take(what) != text) fail(-1, std::string("erwartet: ") + what);
  }
  // The rest of a line after a fixed label, or a fault.
  std::string_view afterLabel(std::string_view label, const char* what) {
    std::string_view line = take(what);
    if (!line.starts_with(label)) fail(-1, std::string("erwartet: ") + what);
    return line.substr(label.size());
  }
  [[noreturn]] void fail(int offset, const std::string& what) const {
    throw Fault(static_cast<int>(at_) + 1 + offset, what);
  }

 private:
  // Line `i`, refused where it is longer than any line of a report.
  std::string_view checked(std::size_t i) const {
    if (lines_[i].text.size() > kLongestReportLine)
      throw Fault(static_cast<int>(i) + 1,
                  "länger als " + std::to_string(kLongestReportLine) + " Zeichen, keine Zeile eines Berichts");
    return lines_[i].text;
  }

  const std::vector<Line>& lines_;
  std::size_t at_ = 0;
};

// "label n Reihen" and the like: the number between a label and a unit.
int numberBetween(Parser& in, std::string_view label, std::string_view unit, const char* what) {
  std::string_view rest = in.afterLabel(label, what);
  if (!rest.ends_with(unit)) in.fail(-1, std::string("erwartet: ") + what);
  auto n = printedNumber(rest.substr(0, rest.size() - unit.size()));
  if (!n) in.fail(-1, std::string("keine Zahl in: ") + what);
  return *n;
}

std::vector<int> valuesAfter(Parser& in, std::string_view label, std::size_t count, const char* what) {
  std::string_view rest = in.afterLabel(label, what);
  std::vector<int> values;
  // Each value is a blank, the number in print form and a blank.
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t close = rest.size() >= 2 ? rest.find(' ', 2) : std::string_view::npos;
    if (rest.size() < 4 || rest[0] != ' ' || close == std::string_view::npos || close + 1 >= rest.size() ||
        rest[close + 1] != ' ')
      in.fail(-1, std::string("erwartet: ") + what);
    auto n = printedNumber(rest.substr(1, close));
    if (!n) in.fail(-1, std::string("keine Zahl in: ") + what);
    values.push_back(*n);
    rest.remove_prefix(close + 2);
  }
  if (!rest.empty()) in.fail(-1, std::string("zu viele Werte in: ") + what);
  return values;
}

void readSystemHeader(Parser& in, SystemReport& r) {
  in.take("die Kennzeile des Programms");
  const int n = numberBetween(in, "SYSTEMWAHL ...........:", "Zahlen", "SYSTEMWAHL");
  numberBetween(in, "VOLLSYSTEM NORMAL ....:", "Reihen", "VOLLSYSTEM NORMAL");
  std::string_view label = in.peek();
  if (label.starts_with("VOLLSYSTEM COMPUTER ..:")) {
    r.kind = ReportKind::FullSystem;
    r.statedRows = numberBetween(in, "VOLLSYSTEM COMPUTER ..:", "Reihen", "VOLLSYSTEM COMPUTER");
  } else if (label.starts_with("SPARSYSTEM COMPUTER ..:")) {
    r.kind = ReportKind::ReducedSystem;
    r.statedRows = numberBetween(in, "SPARSYSTEM COMPUTER ..:", "Reihen", "SPARSYSTEM COMPUTER");
  } else if (label.starts_with(kGuaranteeSystemLabel)) {
    r.kind = ReportKind::GuaranteeSystem;
    r.statedRows = numberBetween(in, kGuaranteeSystemLabel, "Reihen", "GARANTIESYSTEM");
  } else {
    in.take("");
    in.fail(-1, "erwartet: VOLLSYSTEM COMPUTER, SPARSYSTEM COMPUTER oder GARANTIESYSTEM");
  }
  if (r.kind == ReportKind::GuaranteeSystem) {
    static const std::regex form("[2-6] wenn [2-6]");
    std::string_view guarantee = in.afterLabel("GEWINN GARANTIE ......: ", "GEWINN GARANTIE");
    if (!std::regex_match(guarantee.begin(), guarantee.end(), form)) in.fail(-1, "erwartet: GEWINN GARANTIE T wenn M");
    r.guaranteeText = std::string(guarantee);
    if (in.peek().starts_with(kBankLabel)) {
      const auto bank = printedNumbers(in.afterLabel(kBankLabel, "BANKZAHLEN"));
      if (!bank || bank->empty()) in.fail(-1, "erwartet: BANKZAHLEN und die Bankzahlen");
      r.bank = *bank;
    }
    if (in.peek().starts_with(kStakeLabel)) r.stake = std::string(in.afterLabel(kStakeLabel, "EINSATZ"));
  } else {
    std::string_view guarantee = in.afterLabel("GEWINN GARANTIE ......: 6 zu ", "GEWINN GARANTIE");
    if (!guarantee.ends_with(" %")) in.fail(-1, "erwartet: GEWINN GARANTIE ... %");
    r.guaranteeText = std::string(guarantee.substr(0, guarantee.size() - 2));
  }
  in.expectLine("", "eine leere Zeile");
  in.expectLine("SYSTEMZAHLEN :", "SYSTEMZAHLEN :");
  auto numbers = printedNumbers(in.take("die Systemzahlen"));
  if (!numbers || static_cast<int>(numbers->size()) != n || !std::is_sorted(numbers->begin(), numbers->end()) ||
      std::adjacent_find(numbers->begin(), numbers->end()) != numbers->end() || numbers->front() < 1 ||
      numbers->back() > kHighestNumber)
    in.fail(-1, "die Systemzahlen passen nicht zu SYSTEMWAHL");
  r.systemNumbers = *numbers;
  for (int b : r.bank)
    if (!std::binary_search(r.systemNumbers.begin(), r.systemNumbers.end(), b))
      in.fail(-1, "die Bankzahl " + std::to_string(b) + " ist keine Systemzahl");
  in.expectLine("", "eine leere Zeile");
  in.expectLine("FILTER.......\t\tGERADE\tUNGERADE\t1....24\t\t25...49", "FILTER.......");
  const auto parts = fields(in.take("Höchste Wert"), '\t');
  std::array<std::optional<int>, 4> limits{};
  if (parts.size() == 8 && parts[0] == std::string(kHighest) + " Wert:" && parts[1].empty() && parts[4].empty() &&
      parts[6].empty())
    limits = {printedNumber(parts[2]), printedNumber(parts[3]), printedNumber(parts[5]), printedNumber(parts[7])};
  if (!limits[0] || !limits[1] || !limits[2] || !limits[3]) in.fail(-1, "erwartet: Höchste Wert der Filter");
  r.values.even = *limits[0];
  r.values.odd = *limits[1];
  r.values.low = *limits[2];
  r.values.high = *limits[3];
  in.expectLine("", "eine leere Zeile");
  if (valuesAfter(in, "FILTER-ZEHNER :", 5, "FILTER-ZEHNER") != std::vector<int>{0, 1, 2, 3, 4})
    in.fail(-1, "erwartet: FILTER-ZEHNER 0 bis 4");
  auto decades = valuesAfter(in, std::string(kHighest) + "   Wert:", 5, "Höchste Wert der Zehner");
  std::copy(decades.begin(), decades.end(), r.values.decades.begin());
  in.expectLine("", "eine leere Zeile");
  if (valuesAfter(in, "FILTER-ENDZIF.:", 10, "FILTER-ENDZIF.") != std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    in.fail(-1, "erwartet: FILTER-ENDZIF. 0 bis 9");
  auto endDigits = valuesAfter(in, std::string(kHighest) + "  Wert :", 10, "Höchste Wert der Endziffern");
  std::copy(endDigits.begin(), endDigits.end(), r.values.endDigits.begin());
  in.expectLine("", "eine leere Zeile");
  const char* title = r.kind == ReportKind::FullSystem        ? "ABWICKLUNG VOLLSYSTEM :"
                      : r.kind == ReportKind::GuaranteeSystem ? kGuaranteeRunTitle
                                                              : "ABWICKLUNG SPARSYSTEM :";
  in.expectLine(std::string("\t") + title, title);
  in.expectLine("", "eine leere Zeile");
}

// Where the rows of a report go as they are read.
using RowOut = std::function<void(const LottoRow&)>;

// "\t n :\t a \t b ..." as the row viewer writes it; in a guarantee system the rows added to a
// kept system end in "\tneu".
void readSystemRows(Parser& in, SystemReport& r, const RowOut& out) {
  while (in.has() && in.peek().starts_with("\t")) {
    auto parts = fields(in.take("eine Reihe"), '\t');
    const bool marked = r.kind == ReportKind::GuaranteeSystem && parts.size() == 9 && parts[8] == kNewRowMark;
    if (marked) parts.pop_back();
    if (!marked && r.newRows > 0) in.fail(-1, "nach den neuen Reihen eine alte");
    r.newRows += marked;
    auto number = parts.size() == 8 && parts[1].ends_with(":") ? printedNumber(parts[1].substr(0, parts[1].size() - 1))
                                                               : std::nullopt;
    if (!number) in.fail(-1, "keine Reihenzeile des Programms");
    if (*number != static_cast<int>(r.rowCount) + 1)
      in.fail(-1, "Reihe " + std::to_string(r.rowCount + 1) + " erwartet");
    LottoRow row{};
    for (std::size_t k = 0; k < row.size(); ++k) {
      auto x = printedNumber(parts[k + 2]);
      if (!x) in.fail(-1, "keine Reihenzeile des Programms");
      row[k] = *x;
    }
    if (!validRow(row) || !std::is_sorted(row.begin(), row.end())) in.fail(-1, "keine gültige Reihe");
    ++r.rowCount;
    out(row);
  }
}

// " n :\t a \t b ..." as the 176-row report writes it.
LottoRow read176Row(Parser& in, int n) {
  const auto parts = fields(in.take("eine Reihe"), '\t');
  const std::string label = " " + std::to_string(n) + " :";
  if (parts.size() != 7 || parts[0] != label) in.fail(-1, "Reihe " + std::to_string(n) + " erwartet");
  LottoRow row{};
  for (std::size_t k = 0; k < row.size(); ++k) {
    auto x = printedNumber(parts[k + 1]);
    if (!x) in.fail(-1, "keine Reihenzeile des Programms");
    row[k] = *x;
  }
  if (!validRow(row)) in.fail(-1, "keine gültige Reihe");
  return row;
}

constexpr int kRowBlocks176 = 22, kBlockLines176 = 8, kDoubleGapBlock = 7;

void read176Report(Parser& in, SystemReport& r, const RowOut& out) {
  r.kind = ReportKind::Rows176;
  in.take(kHeader176);
  int n = 0;
  for (int block = 1; block <= kRowBlocks176; ++block) {
    in.expectLine("", "eine leere Zeile vor dem Reihenblock");
    if (block == kDoubleGapBlock) in.expectLine("", "eine leere Zeile vor dem Reihenblock");
    for (int line = 0; line < kBlockLines176; ++line) {
      out(read176Row(in, ++n));
      ++r.rowCount;
    }
  }
  in.expectLine("", "die leere Schlusszeile");
  r.statedRows = n;
}

// One report from the parser's place on: its header and its rows, each row to `out`.
void readReport(Parser& in, SystemReport& r, const RowOut& out) {
  in.expectLine("", "eine leere Zeile am Anfang des Berichts");
  if (in.peek() == kHeader176)
    read176Report(in, r, out);
  else if (in.has(1) && in.peek(1).starts_with("SYSTEMWAHL"))
    readSystemHeader(in, r), readSystemRows(in, r, out);
  else
    in.fail(0, "kein Bericht des Programms (weder Vollsystem, Sparsystem noch 176 Reihen)");
}

std::string_view beforeEndMark(std::string_view bytes) {
  const std::size_t mark = bytes.find(kEndOfFileMark);
  return mark == std::string_view::npos ? bytes : bytes.substr(0, mark);
}

}  // namespace

ReportReading readReports(std::string_view bytes, ReportRows rows) {
  bytes = beforeEndMark(bytes);
  const std::vector<Line> lines = splitLines(bytes);
  ReportReading out;
  Parser in(lines);
  try {
    if (in.atEnd()) throw Fault(1, "die Datei enthält keinen Bericht");
    while (!in.atEnd()) {
      SystemReport r;
      r.firstLine = in.lineNumber();
      r.begin = lines[in.position()].begin;
      readReport(in, r, [&](const LottoRow& row) {
        if (rows == ReportRows::Kept) r.rows.push_back(row);
      });
      r.end = in.atEnd() ? bytes.size() : lines[in.position()].begin;
      out.reports.push_back(std::move(r));
    }
  } catch (const Fault& f) {
    out.fault = f.what();
    out.faultLine = f.line();
  }
  return out;
}

void readReportRows(std::string_view bytes, const SystemReport& report,
                    const std::function<void(const LottoRow&)>& row) {
  const std::string_view own = beforeEndMark(bytes).substr(report.begin, report.end - report.begin);
  const std::vector<Line> lines = splitLines(own);
  Parser in(lines);
  SystemReport again;
  try {
    readReport(in, again, row);
  } catch (const Fault& f) {
    throw std::invalid_argument("the report's bytes are not those it was read from: " + f.what());
  }
}

const char* reportKindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::FullSystem: return "Vollsystem";
    case ReportKind::ReducedSystem: return "Sparsystem";
    case ReportKind::Rows176: return "176-Reihen-System";
    case ReportKind::GuaranteeSystem: return "Garantiesystem";
  }
  return "";
}

}  // namespace core
