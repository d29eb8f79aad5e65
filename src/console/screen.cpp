#include "console/screen.h"

#include "console/cp437.h"

void Screen::locate(int row, int column) {
  row_ = row;
  column_ = column;
}

void Screen::color(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
}

void Screen::print(std::string_view utf8) { printBytes(cp437::fromUtf8(utf8)); }

void Screen::printBytes(std::string_view bytes) {
  for (char c : bytes) printChar(static_cast<std::uint8_t>(c));
}

void Screen::printChar(std::uint8_t code, int count) {
  for (int i = 0; i < count; ++i) {
    if (row_ >= 1 && row_ <= kScreenRows && column_ >= 1 && column_ <= kScreenColumns) {
      Cell& c = cells_[row_ - 1][column_ - 1];
      c.ch = code;
      c.fg = static_cast<std::uint8_t>(fg_ & 15);
      c.bg = static_cast<std::uint8_t>(bg_ & 7);
      c.blink = (fg_ & 16) != 0;
    }
    ++column_;
  }
  ++version_;
}

void Screen::clear() {
  for (auto& line : cells_)
    for (auto& c : line) c = Cell{' ', static_cast<std::uint8_t>(fg_ & 15),
                                  static_cast<std::uint8_t>(bg_ & 7), (fg_ & 16) != 0};
  row_ = column_ = 1;
  ++version_;
}

std::string Screen::text(int row, int column, int length) const {
  std::string out;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c)
    out += cp437::utf8Of(cp437::toUnicode(cells_[row - 1][c - 1].ch));
  return out;
}
