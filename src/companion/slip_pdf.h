#pragma once
// The Scheine drawn as on the real slip, through cairo: one A4 page per Schein, the twelve
// Tippfelder in two rows of six (the Systemschein's one field beside its system boxes), the
// crosses in black over the slip's printed grid, the draw days and weeks crossed below it, then
// the stake and the numbers of each field. As a PDF, or as a PNG picture of each page.
#include <functional>
#include <string>
#include <vector>

#include "companion/slip_document.h"

namespace companion {

// A4 in points (1/72 inch), the unit of every position below.
constexpr double kPageWidth = 595.276, kPageHeight = 841.89;

// A square on the page, its top left corner from the page's top left.
struct PageSquare {
  double x = 0, y = 0, side = 0;
};

// The square of number 1-49 in field 1-12 of a Normalschein.
PageSquare normalSlipCell(int field, int number);
// The square of number 1-49 in the one field of the Systemschein.
PageSquare systemSlipCell(int number);

// Told the share of the pages drawn (0-1) while a long document is drawn; may be empty.
using PagesDrawn = std::function<void(double)>;

// The whole document as PDF bytes. A failure of cairo is a ToolFailure.
std::string slipPdf(const SlipDocument& doc, const PagesDrawn& drawn = {});
// Each page as PNG bytes, `dotsPerInch` dots to the inch.
std::vector<std::string> slipPngs(const SlipDocument& doc, double dotsPerInch, const PagesDrawn& drawn = {});

}  // namespace companion
