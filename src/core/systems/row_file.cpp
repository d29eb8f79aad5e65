/*
 * Turns plain text into lottery rows and stops at the first fault. Both readRowFile versions cut
 * the input at line feeds, number the lines and pass each one through the length check and then
 * readFileLine, which skips lines without a digit and has readLine parse the others. Rows taken
 * before a fault stay in the reading or have already reached the sink, so a caller must look at
 * ok() before relying on them.
 */
#include "core/systems/row_file.h"

#include <algorithm>
#include <cstdio>

namespace core {

namespace {

constexpr std::size_t kQuotedAtMost = 12;

// The carriage return counts as a separator because lines are cut at the line feed alone, so CRLF
// text parses like LF text.
bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// A short piece of the line, control bytes escaped.
std::string quoted(std::string_view piece) {
  std::string out = "\"";
  for (std::size_t i = 0; i < piece.size() && i < kQuotedAtMost; ++i) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for a control byte; as
    // unsigned it is copied unchanged.
    const auto c = static_cast<unsigned char>(piece[i]);
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + (piece.size() > kQuotedAtMost ? "...\"" : "\"");
}

// The fault of one line, or empty with the row.
std::string readLine(std::string_view line, LottoRow& row) {
  std::vector<int> numbers;
  std::size_t at = 0;
  while (at < line.size()) {
    if (separator(line[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && !separator(line[end])) ++end;
    const std::string_view item = line.substr(at, end - at);
    // The limit of two digits keeps the arithmetic below from overflowing: "07" reads as 7, while
    // "007", "+7" and "4a" are refused.
    if (item.size() > 2 || !std::all_of(item.begin(), item.end(), digit))
      return quoted(item) + " ist keine Zahl von 1 bis 49";
    const int x = item.size() == 1 ? item[0] - '0' : (item[0] - '0') * 10 + (item[1] - '0');
    if (x < 1 || x > kHighestNumber) return std::to_string(x) + " liegt nicht in 1...49";
    numbers.push_back(x);
    at = end;
  }
  // The count must be right before the copy below, which writes as many numbers into the row as
  // were read.
  if (numbers.size() != kRowNumbers)
    return std::to_string(numbers.size()) + " Zahlen, eine Reihe hat " + std::to_string(kRowNumbers);
  std::sort(numbers.begin(), numbers.end());
  // Sorting has put equal numbers side by side; with several pairs the smallest is reported.
  if (auto twice = std::adjacent_find(numbers.begin(), numbers.end()); twice != numbers.end())
    return std::to_string(*twice) + " steht doppelt";
  std::copy(numbers.begin(), numbers.end(), row.begin());
  return "";
}

}  // namespace

namespace {

// One line of the file (counted from 1) into the reading; false at a fault.
bool readFileLine(std::string_view line, int number, RowFileReading& reading, const RowFileSink& row) {
  if (std::none_of(line.begin(), line.end(), digit)) return true;
  LottoRow read{};
  if (std::string fault = readLine(line, read); !fault.empty()) {
    reading.fault = fault;
    reading.faultLine = number;
    return false;
  }
  ++reading.rowCount;
  if (row)
    row(read);
  else
    reading.rows.push_back(read);
  return true;
}

}  // namespace

namespace {

bool tooLong(std::size_t length, int number, RowFileReading& reading) {
  if (length <= kLongestRowFileLine) return false;
  reading.fault = "länger als " + std::to_string(kLongestRowFileLine) + " Zeichen, keine Zeile einer Reihendatei";
  reading.faultLine = number;
  return true;
}

}  // namespace

RowFileReading readRowFile(std::string_view text) {
  RowFileReading reading;
  int number = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t lf = text.find('\n', from);
    // A last line without a line feed runs to the end of the text; from then passes the size and
    // the loop ends.
    if (lf == std::string_view::npos) lf = text.size();
    const std::string_view line = text.substr(from, lf - from);
    from = lf + 1;
    if (tooLong(line.size(), ++number, reading) || !readFileLine(line, number, reading, nullptr)) return reading;
  }
  return reading;
}

RowFileReading readRowFile(std::istream& in, const RowFileSink& row) {
  RowFileReading reading;
  int number = 0;
  // One byte more than the longest line: a line that fills it is too long.
  std::string line(kLongestRowFileLine + 2, '\0');
  for (;;) {
    in.getline(line.data(), static_cast<std::streamsize>(line.size()));
    const auto length = static_cast<std::size_t>(in.gcount());
    if (in.fail() && !in.eof() && !in.bad()) {
      // The buffer filled up before the line ended.
      tooLong(length + 1, ++number, reading);
      return reading;
    }
    // After a final line feed the next read takes nothing and meets the end, which does not count
    // as another line.
    if (length == 0 && in.eof()) break;
    // gcount counts the line end too, where one was read.
    const std::size_t text = in.eof() ? length : length - 1;
    if (tooLong(text, ++number, reading) || !readFileLine(std::string_view(line.data(), text), number, reading, row))
      return reading;
    if (in.eof() || in.bad()) break;
  }
  if (in.bad()) {
    reading.fault = "Lesefehler";
    reading.faultLine = number + 1;
  }
  return reading;
}

}  // namespace core
