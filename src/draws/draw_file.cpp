#include "draws/draw_file.h"

#include <string>

#include "core/history/draw_file_format.h"
#include "core/history/year_files.h"
#include "state/text_files.h"

using namespace core;
using namespace state;

namespace draws {

using namespace console;

using namespace frame;

void parseDrawFile(std::string_view bytes, DrawYear& year) {
  year.numberHits.fill(0);
  for (auto& week : year.drawNumbers) week.fill(0);
  const DrawFileContents contents = readDrawFile(bytes);
  year.unreadText = contents.unreadText;
  year.stopLine = contents.stopLine;
  int k = 0;
  year.nextWeek = 1;
  for (int x : contents.numbers) {
    year.numberHits[static_cast<std::size_t>(x)] += 1;
    ++k;
    year.drawNumbers[static_cast<std::size_t>(year.nextWeek)][static_cast<std::size_t>(k)] = x;
    if (k == kRowNumbers) {
      k = 0;
      ++year.nextWeek;
    }
  }
}

void loadDrawFile(Program& p) {
  p.year.numberHits.fill(0);
  for (auto& week : p.year.drawNumbers) week.fill(0);
  std::string bytes = readTextFile(currentFile(p, p.year.yearText), kLongestYearFile);
  parseDrawFile(bytes, p.year);
}

void selectYear(Program& p, const Field& field) {
  for (;;) {
    std::string digits = readDigits(p, field);
    int y = digitsValue(digits);
    if (y > p.draw.currentYear || y < p.draw.firstYear) continue;
    p.year.yearText = digits;
    break;
  }
  loadDrawFile(p);
}

void appendDraw(Program& p, const std::array<int, 6>& numbers) {
  appendRecord(currentFile(p, p.year.yearText), drawRecord(numbers));
}

}  // namespace draws
