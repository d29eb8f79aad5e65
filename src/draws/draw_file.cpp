#include "draws/draw_file.h"

#include <algorithm>
#include <string>

#include "frame/number_entry.h"
#include "state/text_files.h"

namespace {

constexpr int kMostDraws = 53;
constexpr char kEndOfFile = '\x1a';
constexpr int kHighest = 49;
constexpr int kTooLarge = 1000;

// The sequential number reader of the draw files. One token: leading blanks skipped; the
// number ends at a blank, a comma, CR or 1Ah; tabs and LFs inside it are skipped. After it,
// blanks and tabs are skipped, then one comma, or one CR with the LF after it, is consumed.
class NumberReader {
 public:
  explicit NumberReader(std::string_view bytes) : b_(bytes) {
    std::size_t end = b_.find(kEndOfFile);
    if (end != std::string_view::npos) b_ = b_.substr(0, end);
  }

  bool atEnd() const { return i_ >= b_.size(); }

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
    if (bad || value > kHighest) return -1;
    return value;
  }

 private:
  std::string_view b_;
  std::size_t i_ = 0;
};

}  // namespace

void parseDrawFile(std::string_view bytes, DrawYear& year) {
  year.numberHits.fill(0);
  for (auto& week : year.drawNumbers) week.fill(0);
  year.nextWeek = 1;
  int k = 0;
  NumberReader reader(bytes);
  while (!reader.atEnd()) {
    int x = reader.next();
    // 0, and any token that is not a number 1-49, ends the reading.
    if (x <= 0) break;
    if (year.nextWeek > kMostDraws) break;
    year.numberHits[static_cast<std::size_t>(x)] += 1;
    ++k;
    year.drawNumbers[static_cast<std::size_t>(year.nextWeek)][static_cast<std::size_t>(k)] = x;
    if (k == 6) {
      k = 0;
      ++year.nextWeek;
    }
  }
}

void loadDrawFile(Program& p) {
  p.year.numberHits.fill(0);
  for (auto& week : p.year.drawNumbers) week.fill(0);
  std::string bytes = readTextFile(currentFile(p, p.year.yearText));
  parseDrawFile(bytes, p.year);
}

void selectYear(Program& p, int row, int column) {
  for (;;) {
    readNumberField(p, row, column);
    long long y = entryValue(p);
    if (y > p.draw.currentYear || y < p.draw.firstYear) continue;
    break;
  }
  p.year.yearText = p.ui.entryText;
  loadDrawFile(p);
}

void appendDraw(Program& p, const std::array<int, 6>& numbers) {
  std::string record;
  for (int x : numbers) record += " " + std::to_string(x) + " \r\n";
  appendRecord(currentFile(p, p.year.yearText), record);
}
