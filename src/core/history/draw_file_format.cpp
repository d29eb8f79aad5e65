#include "core/history/draw_file_format.h"

#include <algorithm>

namespace core {

namespace {

constexpr int kTooLarge = 1000;

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The sequential number reader of the draw files. One token: leading blanks skipped; the
// number ends at a blank, a comma, CR or 1Ah; tabs and LFs inside it are skipped. After it,
// blanks and tabs are skipped, then one comma, or one CR with the LF after it, is consumed.
class NumberReader {
 public:
  explicit NumberReader(std::string_view bytes) : b_(bytes) {
    std::size_t end = b_.find(kEndOfFileMark);
    if (end != std::string_view::npos) b_ = b_.substr(0, end);
  }

  bool atEnd() const { return i_ >= b_.size(); }
  std::size_t position() const { return i_; }
  std::string_view text() const { return b_; }

  // The next number; -1 for a token that is not a whole number from 0 to 49.
  int next() {
    while (i_ < b_.size() && b_[i_] == ' ') ++i_;
    int value = 0;
    bool bad = false;
    while (i_ < b_.size()) {
      char c = b_[i_];
      if (c == ' ' || c == ',' || c == '\r') break;
      ++i_;
      if (c == '\t' || c == '\n') continue;
      if (c >= '0' && c <= '9')
        // Held at a bound so that no length of digits can overflow; leading zeros are fine.
        value = std::min(value * 10 + (c - '0'), kTooLarge);
      else
        bad = true;
    }
    while (i_ < b_.size() && (b_[i_] == ' ' || b_[i_] == '\t')) ++i_;
    if (i_ < b_.size() && b_[i_] == ',') {
      ++i_;
    } else if (i_ < b_.size() && b_[i_] == '\r') {
      ++i_;
      if (i_ < b_.size() && b_[i_] == '\n') ++i_;
    }
    if (bad || value > kHighestNumber) return -1;
    return value;
  }

 private:
  std::string_view b_;
  std::size_t i_ = 0;
};

}  // namespace

Draw DrawFileContents::draw(int week) const {
  Draw d{};
  std::copy_n(numbers.begin() + std::ptrdiff_t{week - 1} * kRowNumbers, kRowNumbers, d.begin());
  return d;
}

bool sameNumbers(const Draw& a, const Draw& b) {
  Draw x = a, y = b;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

DrawFileContents readDrawFile(std::string_view bytes) {
  DrawFileContents contents;
  NumberReader reader(bytes);
  std::size_t stop = 0;
  constexpr std::size_t kMostNumbers = std::size_t{kMostDrawsPerYear} * kRowNumbers;
  while (!reader.atEnd() && contents.numbers.size() < kMostNumbers) {
    int x = reader.next();
    // 0, and any token that is not a number 1-49, ends the reading.
    if (x <= 0) break;
    contents.numbers.push_back(x);
    stop = reader.position();
  }
  const std::string_view text = reader.text();
  for (std::size_t i = 0; i < text.size() && !contents.bareLineFeeds; ++i)
    contents.bareLineFeeds = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
  std::string_view rest = reader.text().substr(stop);
  auto unread = std::find_if_not(rest.begin(), rest.end(), isBlankOrLineEnd);
  if (unread != rest.end()) {
    contents.unreadText = true;
    std::string_view before = reader.text().substr(0, stop + static_cast<std::size_t>(unread - rest.begin()));
    contents.stopLine = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  }
  return contents;
}

std::string drawRecord(const Draw& numbers) {
  std::string record;
  for (int x : numbers) record += " " + std::to_string(x) + " \r\n";
  return record;
}

}  // namespace core
