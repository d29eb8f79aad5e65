/*
 * Renders the slips as text for a terminal, with box-drawn fields and the chosen numbers marked.
 * slipText picks the form by systemSlip, lets addSystemSlip or addNormalSlip append to one string,
 * and closes with the totals and, for Normalscheine, the duplicate rows. The columns line up
 * because the pieces keep a fixed display width: a field's line is kFieldInner columns between two
 * borders, and marked() adds one column to its item in either style. Box characters take several
 * bytes each, so their widths are counted in columns and not by string size.
 */
#include "companion/slip_text.h"

#include <algorithm>
#include <cstdio>
#include <span>

using namespace core;

namespace companion {

namespace {

constexpr std::size_t kTextWidth = 80;
constexpr int kFieldsPerBand = 3;
constexpr int kFieldInner = 1 + kGridSide * 3;  // a blank, then seven cells of three
constexpr const char* kGap = "  ";
constexpr const char* kCrossMark = "*";
const std::string kReverse = "\x1b[7m";
// Ends reverse video alone and leaves other terminal attributes as they are.
const std::string kReverseOff = "\x1b[27m";

// Takes a string and not a char, because a box character is several bytes long in UTF-8.
std::string repeated(const char* piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Lines longer than the text's width broken at blanks; a word longer than the width stays whole.
void addWrapped(std::string& out, const std::string& line) {
  std::string rest = line;
  // Display width: the UTF-8 continuation bytes take no column.
  auto width = [](const std::string& s) {
    // "ü" is the bytes C3 BC; BC has the top bits 10 and is not counted, so the letter takes one
    // column.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  while (width(rest) > kTextWidth) {
    std::size_t cut = std::string::npos, columns = 0;
    for (std::size_t i = 0; i < rest.size() && columns <= kTextWidth; ++i) {
      if ((rest[i] & 0xC0) != 0x80) ++columns;
      // Keeps the last blank within the first 80 columns, so a line is filled as far as it goes.
      if (rest[i] == ' ' && columns <= kTextWidth) cut = i;
    }
    if (cut == std::string::npos || cut == 0) break;
    out += rest.substr(0, cut) + "\n";
    // The blank at the cut is dropped, and the continuation is indented by two, which counts
    // towards its width.
    rest = "  " + rest.substr(cut + 1);
  }
  out += rest + "\n";
}

// A number or a box of the slip with the space after it: crossed, in reverse video or marked.
std::string marked(const std::string& item, bool crossed, bool highlight) {
  // The escape codes take no column, so this is as wide as the item with "*" or a blank. The space
  // stays outside the reverse video, which keeps neighbouring crosses apart.
  if (crossed && highlight) return kReverse + item + kReverseOff + " ";
  return item + (crossed ? kCrossMark : " ");
}

// Seven numbers of one grid line, the crossed ones marked.
std::string gridLine(int line, std::span<const int> crossedNumbers, bool highlight) {
  std::string text = " ";
  char number[4];
  for (int column = 0; column < kGridSide; ++column) {
    const int n = line * kGridSide + column + 1;
    std::snprintf(number, sizeof number, "%2d", n);
    const bool crossed = std::find(crossedNumbers.begin(), crossedNumbers.end(), n) != crossedNumbers.end();
    text += marked(number, crossed, highlight);
  }
  return text;
}

std::string fieldTop(const std::string& label) {
  const std::string head = "─ " + label + " ";
  // The columns of `head`: the label, one dash and two blanks. This counts the label's bytes, so
  // the label must be ASCII. "Feld 1" gives 9, leaving 13 of the 22 inner columns for dashes.
  const std::size_t headWidth = label.size() + 3;
  return "┌" + head + repeated("─", kFieldInner - std::min<std::size_t>(headWidth, kFieldInner)) + "┐";
}

std::string fieldBottom() { return "└" + repeated("─", kFieldInner) + "┘"; }

std::string fieldLabel(int number, const SlipField* field) {
  std::string label = "Feld " + std::to_string(number);
  if (field == nullptr) return label + " leer";
  return field->duplicate ? label + " doppelt" : label;
}

void addHeading(std::string& out, const SlipDocument& doc, std::size_t page) {
  const std::string title = slipTitle(doc), number = slipNumberText(doc, page);
  // Three fields of 24 columns and two gaps of 2 make 76, so the slip number ends flush with the
  // right border of the third field. Title and number together must not be longer than that, as
  // the subtraction is unsigned.
  const std::size_t width = kFieldsPerBand * (kFieldInner + 2) + (kFieldsPerBand - 1) * 2;
  out += title + std::string(width - title.size() - number.size(), ' ') + number + "\n";
  addWrapped(out, "System: " + doc.system);
  addWrapped(out, doc.guarantee);
  out += "\n";
}

void addNormalSlip(std::string& out, const SlipDocument& doc, std::size_t page, bool highlight) {
  const NormalSlip& slip = doc.normal.slips[page];
  addHeading(out, doc, page);
  const int bands = kFieldsPerSlip / kFieldsPerBand;
  // With 7 rows, bands 0 to 2 are drawn, fields 8 and 9 as "leer", and band 3 becomes "Feld 10 bis
  // 12 bleiben leer".
  for (int band = 0; band < bands; ++band) {
    // Bands without a row are left out, and said so.
    if (static_cast<std::size_t>(band * kFieldsPerBand) >= slip.fields.size()) {
      out += "Feld " + std::to_string(band * kFieldsPerBand + 1) + " bis " + std::to_string(kFieldsPerSlip) +
             " bleiben leer\n";
      break;
    }
    const SlipField* fields[kFieldsPerBand];
    for (int i = 0; i < kFieldsPerBand; ++i) {
      const std::size_t index = static_cast<std::size_t>(band * kFieldsPerBand + i);
      fields[i] = index < slip.fields.size() ? &slip.fields[index] : nullptr;
    }
    std::string line;
    for (int i = 0; i < kFieldsPerBand; ++i)
      line += (i == 0 ? "" : kGap) + fieldTop(fieldLabel(band * kFieldsPerBand + i + 1, fields[i]));
    out += line + "\n";
    // Text goes out line by line, so each pass joins the same grid line of all three fields.
    for (int g = 0; g < kGridSide; ++g) {
      line.clear();
      for (int i = 0; i < kFieldsPerBand; ++i)
        line += (i == 0 ? "" : kGap) + std::string("│") +
                gridLine(g, fields[i] != nullptr ? std::span<const int>(fields[i]->row) : std::span<const int>(),
                         highlight) +
                "│";
      out += line + "\n";
    }
    line.clear();
    for (int i = 0; i < kFieldsPerBand; ++i) line += (i == 0 ? "" : kGap) + fieldBottom();
    out += line + "\n";
  }
  out += "Ziehung: " + drawsText(doc.terms) + "\n";
  addWrapped(out, pageStakeText(doc, page));
  out += "Zahlen der Felder:\n";
  for (std::size_t i = 0; i < slip.fields.size(); i += 2) {
    std::string line = fieldListText(slip.fields[i]);
    // The second entry starts at column 40: a first one of 35 characters gets 5 blanks. From 38 on
    // it gets 2, so the entries never touch.
    if (i + 1 < slip.fields.size())
      line += std::string(40 - std::min<std::size_t>(line.size(), 38), ' ') + fieldListText(slip.fields[i + 1]);
    out += line + "\n";
  }
  out += "\n";
}

void addSystemSlip(std::string& out, const SlipDocument& doc, bool highlight) {
  const SystemSlip& s = *doc.systemSlip;
  addHeading(out, doc, 0);
  out += fieldTop("Feld 1") + "\n";
  for (int g = 0; g < kGridSide; ++g) out += "│" + gridLine(g, s.numbers, highlight) + "│\n";
  out += fieldBottom() + "\n";
  std::string systems = "Vollsystem";
  char box[8];
  for (int n = kSmallestSystemSlip; n <= kLargestSystemSlip; ++n) {
    std::snprintf(box, sizeof box, "%03d", n);
    // Without highlighting, system 10 appears as "010*" among its neighbours.
    systems += " " + marked(box, n == s.system, highlight);
  }
  out += systems + "\n";
  out += "Ziehung: " + drawsText(doc.terms) + "\n";
  addWrapped(out, pageStakeText(doc, 0));
  std::string numbers = "Zahlen (" + std::to_string(s.numbers.size()) + "):";
  for (int x : s.numbers) numbers += " " + std::to_string(x);
  addWrapped(out, numbers);
  out += "\n";
}

}  // namespace

std::string slipText(const SlipDocument& doc, bool highlight) {
  std::string out;
  if (doc.systemSlip)
    addSystemSlip(out, doc, highlight);
  else
    for (std::size_t page = 0; page < doc.normal.slips.size(); ++page) addNormalSlip(out, doc, page, highlight);
  for (const std::string& line : totalLines(doc)) addWrapped(out, line);
  // Duplicates are named by slip and field, which exist only on Normalscheine.
  if (!doc.systemSlip)
    for (const std::string& line : duplicateLines(doc)) addWrapped(out, line);
  return out;
}

}  // namespace companion
