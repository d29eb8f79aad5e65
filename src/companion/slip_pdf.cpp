/*
 * Draws the slips page by page with cairo, either into one PDF stream or into one PNG image per
 * page. Both slipPdf and slipPngs go through drawPage, which works in points from the page's top
 * left corner, so the PNG path only scales its context and shares the whole layout. Positions are
 * derived from the page size and a few lengths, and normalSlipCell supplies the grid corners that
 * the page functions draw from. The text helpers set the font they need, while the colour stays in
 * the cairo context from one call to the next. Cairo errors reach the caller through check as a
 * ToolFailure.
 */
#include "companion/slip_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "companion/tool.h"

using namespace core;

namespace companion {

namespace {

// The page: margins, the heading above the slip, the slip's box.
constexpr double kMargin = 28;
constexpr double kTitleBaseline = 46, kSystemBaseline = 64, kGuaranteeBaseline = 77;
constexpr double kSlipTop = 88, kSlipLeft = kMargin, kSlipWidth = kPageWidth - 2 * kMargin;
constexpr double kSlipPadding = 8, kSlipCorner = 6;
// The Tippfelder: two rows of six, each a label strip over the 7 x 7 grid.
constexpr int kFieldColumns = 6;
// (595.276 - 56 - 16) / 6 is about 87.2 points a column, which leaves some 6 points between
// neighbouring grids of 81.2. A kCell above about 12.45 would make them overlap.
constexpr double kColumnPitch = (kSlipWidth - 2 * kSlipPadding) / kFieldColumns;
constexpr double kCell = 11.6, kGrid = kGridSide * kCell;
constexpr double kLabelHeight = 13, kFieldRowGap = 10;
// 13 + 81.2 + 10 = 104.2 points from one row of fields to the next.
constexpr double kFieldRowPitch = kLabelHeight + kGrid + kFieldRowGap;
constexpr double kFieldsTop = kSlipTop + kSlipPadding;
// Below the fields (two rows on a Normalschein, one on a Systemschein), inside the slip: the
// draw days and the weeks; below the slip the lines of text.
constexpr int kNormalFieldRows = kFieldsPerSlip / kFieldColumns, kSystemFieldRows = 1;
constexpr double kTermsHeight = 30, kBox = 9, kLine = 13.5;
// A position on the page: 96 + 2 * 104.2 = 304.4 for two field rows, 200.2 for one.
constexpr double termsTop(int fieldRows) { return kFieldsTop + fieldRows * kFieldRowPitch; }
// A length, hence the subtraction of kSlipTop: 304.4 + 30 + 8 - 88 = 254.4 for two field rows.
constexpr double slipHeight(int fieldRows) { return termsTop(fieldRows) + kTermsHeight + kSlipPadding - kSlipTop; }
// The baseline of the first line of text, 22 points under the slip's lower edge: 364.4 for two
// field rows, 260.2 for one.
constexpr double textTop(int fieldRows) { return kSlipTop + slipHeight(fieldRows) + 22; }
constexpr double kFooterBaseline = kPageHeight - kMargin;
// The Systemschein's system boxes beside its field.
constexpr int kSystemBoxColumns = 5;
constexpr double kSystemBoxWidth = 30, kSystemBoxHeight = 16, kSystemBoxGap = 8;

struct Colour {
  double r, g, b;
};
constexpr Colour kPaper{1.0, 0.98, 0.90};
constexpr Colour kPrint{0.85, 0.30, 0.25};  // the slip's own printing
constexpr Colour kInk{0.05, 0.05, 0.05};    // the player's crosses and the text around the slip
// The round caps reach half of kCrossWidth, 0.7, beyond a stroke's ends, so with an inset of 1.6 a
// cross stays 0.9 points clear of the square's sides.
constexpr double kCrossWidth = 1.4, kCrossInset = 1.6, kGridLine = 0.5, kNumberSize = 5.6;

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// (x, y) is the left end of the baseline, not a corner of the text. The colour is the one the
// context holds, so callers set it first.
void text(cairo_t* cr, double x, double y, double size, const std::string& s, bool bold = false,
          const char* family = "sans-serif") {
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

// Returns the advance, the distance to where following text would start, not the width of the ink.
// It fits only text drawn in the same size and weight and in the default family of text().
double textWidth(cairo_t* cr, double size, const std::string& s, bool bold) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  return extents.x_advance;
}

// Text centred on (x, y) in the slip's printing.
void centredText(cairo_t* cr, double x, double y, double size, const std::string& s) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // y_bearing leads from the baseline to the top of the ink and is negative above it, so this puts
  // the middle of the ink on y: a bearing of -4 with a height of 4 sets the baseline 2 below y.
  cairo_move_to(cr, x - e.x_advance / 2, y - (e.y_bearing + e.height / 2));
  cairo_show_text(cr, s.c_str());
}

// The player's cross over a square.
void cross(cairo_t* cr, double x, double y, double side) {
  setColour(cr, kInk);
  cairo_set_line_width(cr, kCrossWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x + kCrossInset, y + kCrossInset);
  cairo_line_to(cr, x + side - kCrossInset, y + side - kCrossInset);
  cairo_move_to(cr, x + side - kCrossInset, y + kCrossInset);
  cairo_line_to(cr, x + kCrossInset, y + side - kCrossInset);
  cairo_stroke(cr);
}

// A box of the slip with its text, crossed when chosen.
void box(cairo_t* cr, double x, double y, double w, double h, const std::string& label, bool crossed) {
  setColour(cr, kPrint);
  cairo_set_line_width(cr, kGridLine);
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
  // The label grows with the box up to 8 points: 6.6 in a week box 11 high, 8 in a system box 16
  // high.
  centredText(cr, x + w / 2, y + h / 2, std::min(h * 0.6, 8.0), label);
  if (crossed) {
    // The cross stays square in a wide box: in one of 30 x 16 it is 16 on a side and starts 7
    // points in.
    const double side = std::min(w, h);
    cross(cr, x + (w - side) / 2, y + (h - side) / 2, side);
  }
}

// The square of number n in a grid whose top left corner is (x, y): rows of seven numbers.
PageSquare gridCell(double x, double y, int n) {
  // Number 19 gives row 18 / 7 = 2 and column 18 % 7 = 4, so its square lies 46.4 right of and
  // 23.2 below the grid's corner.
  const int row = (n - 1) / kGridSide, column = (n - 1) % kGridSide;
  return {x + column * kCell, y + row * kCell, kCell};
}

// The grid of 1-49 with its top left corner at (x, y), the numbers of `crossed` crossed.
void grid(cairo_t* cr, double x, double y, std::span<const int> crossed) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    const PageSquare c = gridCell(x, y, n);
    setColour(cr, kPrint);
    cairo_set_line_width(cr, kGridLine);
    cairo_rectangle(cr, c.x, c.y, c.side, c.side);
    cairo_stroke(cr);
    centredText(cr, c.x + c.side / 2, c.y + c.side / 2, kNumberSize, std::to_string(n));
  }
  // The crosses come in a second pass, so that no outline or number is printed over them.
  for (int n : crossed) {
    const PageSquare c = gridCell(x, y, n);
    cross(cr, c.x, c.y, c.side);
  }
}

void slipPaper(cairo_t* cr, double height) {
  const double x = kSlipLeft, y = kSlipTop, w = kSlipWidth, h = height, r = kSlipCorner;
  // The heading's text leaves a current point behind; without a new sub-path a line would join it
  // to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  setColour(cr, kPaper);
  // The path is kept for the outline below. The paper has to be filled before the fields and the
  // terms strip are drawn, or it would cover them.
  cairo_fill_preserve(cr);
  setColour(cr, kPrint);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The draw days and the weeks of the slip, the player's choice crossed.
void termsStrip(cairo_t* cr, const SlipTerms& t, double top) {
  // Centres the boxes of 9 points in the strip of 30, so they start 10.5 below its top.
  const double y = top + (kTermsHeight - kBox) / 2;
  double x = kSlipLeft + kSlipPadding + 4;
  setColour(cr, kPrint);
  text(cr, x, y + kBox - 1, 8, "Ziehung", true);
  x += 40;
  // Each day is tested against the choice of the other day alone, so a choice that is neither
  // single day crosses both.
  const struct {
    const char* name;
    bool chosen;
  } days[] = {{"Mittwoch", t.days != DrawDays::Saturday}, {"Samstag", t.days != DrawDays::Wednesday}};
  for (const auto& day : days) {
    box(cr, x, y, kBox, kBox, "", day.chosen);
    // box() leaves the ink colour set after a cross, so the printing colour is set again before
    // the day's name.
    setColour(cr, kPrint);
    text(cr, x + kBox + 3, y + kBox - 1, 8, day.name);
    x += kBox + 3 + textWidth(cr, 8, day.name, false) + 14;
  }
  x += 16;
  setColour(cr, kPrint);
  text(cr, x, y + kBox - 1, 8, "Laufzeit (Wochen)", true);
  x += textWidth(cr, 8, "Laufzeit (Wochen)", true) + 8;
  for (int w = kFewestWeeks; w <= kMostWeeks; ++w) {
    // Two points larger than a day box to hold the number, and one point higher so that the
    // middles of both line up.
    box(cr, x, y - 1, kBox + 2, kBox + 2, std::to_string(w), w == t.weeks);
    x += kBox + 2 + 5;
  }
}

void heading(cairo_t* cr, const SlipDocument& doc, std::size_t page) {
  setColour(cr, kInk);
  text(cr, kMargin, kTitleBaseline, 16, slipTitle(doc), true);
  const std::string number = slipNumberText(doc, page);
  // Right-aligned by its measured width; size and weight must be the same in both calls, or the
  // number misses the margin.
  text(cr, kPageWidth - kMargin - textWidth(cr, 14, number, true), kTitleBaseline, 14, number, true);
  text(cr, kMargin, kSystemBaseline, 9, "System: " + doc.system);
  text(cr, kMargin, kGuaranteeBaseline, 9, doc.guarantee);
}

void footer(cairo_t* cr) {
  setColour(cr, kInk);
  text(cr, kMargin, kFooterBaseline, 7,
       "Vorlage zum Übertragen der Kreuze, kein Spielschein. quintob2-werkzeug " + std::string(kToolVersion));
}

// The lines of text below the slip, from `y` on; the monospaced ones hold numbers.
double lines(cairo_t* cr, double y, const std::vector<std::string>& texts, bool monospaced = false) {
  setColour(cr, kInk);
  for (const std::string& s : texts) {
    text(cr, kMargin, y, monospaced ? 8.5 : 9, s, false, monospaced ? "monospace" : "sans-serif");
    y += kLine;
  }
  // The baseline after the last line, where the caller puts its next block. Blank strings advance
  // it too.
  return y;
}

// `page` must be a valid index into the slips. All twelve fields are printed, and those beyond the
// slip's rows get a grid without crosses.
void normalPage(cairo_t* cr, const SlipDocument& doc, std::size_t page) {
  const NormalSlip& slip = doc.normal.slips[page];
  heading(cr, doc, page);
  slipPaper(cr, slipHeight(kNormalFieldRows));
  for (int f = 1; f <= kFieldsPerSlip; ++f) {
    // The square of number 1 shares its corner with the grid, so it serves as the origin of both
    // the grid and the label above it.
    const PageSquare first = normalSlipCell(f, 1);
    const SlipField* field =
        static_cast<std::size_t>(f) <= slip.fields.size() ? &slip.fields[static_cast<std::size_t>(f - 1)] : nullptr;
    setColour(cr, kPrint);
    text(cr, first.x, first.y - 3.5, 9, std::to_string(f), true);
    if (field != nullptr && field->duplicate) {
      setColour(cr, kInk);
      text(cr, first.x + 16, first.y - 3.5, 7, "doppelt", true);
    }
    grid(cr, first.x, first.y, field != nullptr ? std::span<const int>(field->row) : std::span<const int>());
  }
  termsStrip(cr, doc.terms, termsTop(kNormalFieldRows));
  std::vector<std::string> list = {drawsText(doc.terms), pageStakeText(doc, page), "", "Zahlen der Felder:"};
  double y = lines(cr, textTop(kNormalFieldRows), list);
  // Two columns of six fields.
  const double columnWidth = kSlipWidth / 2;
  setColour(cr, kInk);
  // The list fills the left column first: index 7 is the second line of the right column.
  for (std::size_t i = 0; i < slip.fields.size(); ++i)
    text(cr, kMargin + (i < kFieldsPerSlip / 2 ? 0 : columnWidth), y + kLine * static_cast<double>(i % 6), 8.5,
         fieldListText(slip.fields[i]), false, "monospace");
  // Six list lines and a blank one, skipped even when the slip has fewer fields, so the text below
  // stays in place.
  y += kLine * 7;
  // The totals and the duplicates concern the whole document, so they follow the last slip only.
  if (page + 1 == doc.normal.slips.size()) {
    y = lines(cr, y, totalLines(doc));
    lines(cr, y + kLine / 2, duplicateLines(doc));
  }
  footer(cr);
}

// Requires doc.systemSlip to be set. The field takes the place of field 1 on a Normalschein, and
// the boxes use the room to its right.
void systemPage(cairo_t* cr, const SlipDocument& doc) {
  const SystemSlip& s = *doc.systemSlip;
  heading(cr, doc, 0);
  slipPaper(cr, slipHeight(kSystemFieldRows));
  const PageSquare first = systemSlipCell(1);
  setColour(cr, kPrint);
  text(cr, first.x, first.y - 3.5, 9, "1", true);
  grid(cr, first.x, first.y, s.numbers);
  // The system boxes: 007 to 016 in two rows, the system crossed.
  const double left = first.x + kGrid + 3 * kColumnPitch / 2;
  setColour(cr, kPrint);
  text(cr, left, first.y - 3.5, 9, "System", true);
  for (int n = kSmallestSystemSlip; n <= kLargestSystemSlip; ++n) {
    // Five boxes to a row: 012 has index 5, hence row 1, column 0.
    const int row = (n - kSmallestSystemSlip) / kSystemBoxColumns,
              column = (n - kSmallestSystemSlip) % kSystemBoxColumns;
    char label[8];
    std::snprintf(label, sizeof label, "%03d", n);
    box(cr, left + column * (kSystemBoxWidth + kSystemBoxGap), first.y + row * (kSystemBoxHeight + kSystemBoxGap),
        kSystemBoxWidth, kSystemBoxHeight, label, n == s.system);
  }
  termsStrip(cr, doc.terms, termsTop(kSystemFieldRows));
  std::string numbers = "Zahlen (" + std::to_string(s.numbers.size()) + "):";
  for (int x : s.numbers) numbers += " " + std::to_string(x);
  std::vector<std::string> list = {drawsText(doc.terms), pageStakeText(doc, 0), numbers, ""};
  const std::vector<std::string> total = totalLines(doc);
  list.insert(list.end(), total.begin(), total.end());
  lines(cr, textTop(kSystemFieldRows), list);
  footer(cr);
}

// Decides by systemSlip just as pages() does. A system document has a single page, so `page` is
// not passed on there.
void drawPage(cairo_t* cr, const SlipDocument& doc, std::size_t page) {
  if (doc.systemSlip)
    systemPage(cr, doc);
  else
    normalPage(cr, doc, page);
}

// Cairo's write callback, with the collecting std::string as `closure`. The output arrives in
// pieces, so each is appended, and the string must outlive the surface that writes to it.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Cairo and fontconfig keep the fonts they have looked up for the life of the process; the
// companion draws once, so they are given back after it (and a leak checker finds nothing left).
// The next drawing looks them up again.
class FontCacheRelease {
 public:
  FontCacheRelease() = default;
  // Cairo's font caches hold fontconfig objects, so cairo has to let go before FcFini. No cairo
  // object may still be alive at this point.
  ~FontCacheRelease() {
    cairo_debug_reset_static_data();
    FcFini();
  }
  // A copy would release the caches once more, possibly while drawing still goes on.
  FontCacheRelease(const FontCacheRelease&) = delete;
  FontCacheRelease& operator=(const FontCacheRelease&) = delete;
};

// Cairo keeps an error in the context or surface it occurred in and ignores later drawing there,
// so one check after a run of calls is enough.
void check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw ToolFailure(std::string(what) + " nicht erzeugt (cairo: " + cairo_status_to_string(status) + ")");
}

}  // namespace

// Field 8, number 10: the field is in row 1, column 1, so its grid starts at about (126.2, 213.2);
// the number's square is one row down and two columns right, at about (149.4, 224.8). The
// arguments are not checked against their ranges.
PageSquare normalSlipCell(int field, int number) {
  const int row = (field - 1) / kFieldColumns, column = (field - 1) % kFieldColumns;
  const double gridLeft = kSlipLeft + kSlipPadding + column * kColumnPitch + (kColumnPitch - kGrid) / 2;
  const double gridTop = kFieldsTop + row * kFieldRowPitch + kLabelHeight;
  return gridCell(gridLeft, gridTop, number);
}

PageSquare systemSlipCell(int number) { return normalSlipCell(1, number); }

std::string slipPdf(const SlipDocument& doc, const PagesDrawn& drawn) {
  // Declared first so that it is destroyed last, after the context and the surface, also when
  // check throws.
  const FontCacheRelease release;
  std::string bytes;
  Surface surface(cairo_pdf_surface_create_for_stream(appendTo, &bytes, kPageWidth, kPageHeight),
                  cairo_surface_destroy);
  check(cairo_surface_status(surface.get()), "PDF");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, slipTitle(doc).c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, kToolName);
  {
    // The context lives only in this block, so it is gone before the surface is finished.
    Cairo cr(cairo_create(surface.get()), cairo_destroy);
    for (std::size_t page = 0; page < doc.pages(); ++page) {
      drawPage(cr.get(), doc, page);
      // Emits the page and starts a blank one; without it the slips would be drawn over each
      // other.
      cairo_show_page(cr.get());
      if (drawn) drawn(static_cast<double>(page + 1) / static_cast<double>(doc.pages()));
    }
    check(cairo_status(cr.get()), "PDF");
  }
  // Finishing writes the rest of the PDF into `bytes`; only then is the string complete and the
  // surface's status final.
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()), "PDF");
  return bytes;
}

std::vector<std::string> slipPngs(const SlipDocument& doc, double dotsPerInch, const PagesDrawn& drawn) {
  const FontCacheRelease release;
  // From points to pixels: 150 dots to the inch give a scale of about 2.083 and a picture of 1240
  // x 1754.
  const double scale = dotsPerInch / 72;
  std::vector<std::string> pictures;
  for (std::size_t page = 0; page < doc.pages(); ++page) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(kPageWidth * scale)),
                                               static_cast<int>(std::lround(kPageHeight * scale))),
                    cairo_surface_destroy);
    check(cairo_surface_status(surface.get()), "PNG");
    {
      Cairo cr(cairo_create(surface.get()), cairo_destroy);
      // A new RGB24 image starts out black, so the page is painted white first.
      cairo_set_source_rgb(cr.get(), 1, 1, 1);
      cairo_paint(cr.get());
      // From here on drawPage can use points, as it does for the PDF.
      cairo_scale(cr.get(), scale, scale);
      drawPage(cr.get(), doc, page);
      check(cairo_status(cr.get()), "PNG");
    }
    std::string bytes;
    check(cairo_surface_write_to_png_stream(surface.get(), appendTo, &bytes), "PNG");
    pictures.push_back(std::move(bytes));
    if (drawn) drawn(static_cast<double>(page + 1) / static_cast<double>(doc.pages()));
  }
  return pictures;
}

}  // namespace companion
