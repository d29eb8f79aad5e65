// schein: a system's rows laid out on Lottoscheine, as text, as a PDF or as PNG pictures.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "companion/command_table.h"
#include "companion/money_texts.h"
#include "companion/pager.h"
#include "companion/progress.h"
#include "companion/slip_document.h"
#include "companion/slip_pdf.h"
#include "companion/slip_text.h"
#include "companion/system_choice.h"
#include "core/base/input_quote.h"
#include "core/history/prize_classes.h"
#include "host/atomic_file.h"
#include "host/error_text.h"

using namespace core;

namespace companion {

namespace {

constexpr double kPngDotsPerInch = 150;

// Filled by the command line parser and read once it has finished. The fee starts as the text "0",
// so it goes through centsOf like a typed amount and needs no case of its own, while an empty
// price is a case priceOf tells apart.
struct ScheinOptions {
  std::shared_ptr<SystemChoice> system;
  std::string days = "samstag";
  int weeks = kFewestWeeks;
  std::string price, fee = "0";  // no --preis: today's price of a row
  bool dropDuplicates = false, systemSlip = false;
  std::string pdf, png;
};

// The words are compared exactly, so "Samstag" with a capital letter is refused as well.
DrawDays drawDaysOf(const std::string& text) {
  if (text == "mittwoch") return DrawDays::Wednesday;
  if (text == "samstag") return DrawDays::Saturday;
  if (text == "beide") return DrawDays::Both;
  throw ToolError("--tage: \"" + quotedInput(text) + "\" ist kein Ziehungstag (mittwoch, samstag oder beide)");
}

// The price of a row: --preis, else the price of the day as the winnings count it.
Cents priceOf(const ScheinOptions& o, const ToolRun& run) {
  if (o.price.empty()) {
    // rowPriceCents may know no price for the day. The run then stops and asks for --preis,
    // because a stake worked out from a guessed price would be wrong on each Schein.
    const std::optional<Quota> today = rowPriceCents(run.today);
    if (!today) throw ToolError("kein Preis je Reihe für heute bekannt: bitte --preis angeben");
    return static_cast<Cents>(*today);
  }
  const Quota price = centsOf(o.price, "--preis");
  // Zero is refused for the price but allowed for the fee, where it stands for no fee at all.
  if (price == 0) throw ToolError("--preis: eine Reihe kostet mehr als 0,00 €");
  return static_cast<Cents>(price);
}

// Turns the typed options into the request slipsOf works from, throwing a ToolError for a bad
// value before any system is loaded. The range in the message is written out as 1...8, so it has
// to be changed together with kFewestWeeks and kMostWeeks.
SlipRequest requestOf(const ScheinOptions& o, const ToolRun& run) {
  if (o.weeks < kFewestWeeks || o.weeks > kMostWeeks)
    throw ToolError("--wochen: " + std::to_string(o.weeks) + " liegt nicht in 1...8");
  SlipRequest request;
  // The braces are evaluated from left to right: with several faults the days are reported first,
  // then the price, then the fee.
  request.terms = {drawDaysOf(o.days), o.weeks, priceOf(o, run), static_cast<Cents>(centsOf(o.fee, "--gebuehr"))};
  request.dropDuplicates = o.dropDuplicates;
  request.systemSlip = o.systemSlip;
  return request;
}

void writeFile(const std::string& file, const std::string& bytes) {
  // A bare name such as "scheine.pdf" has an empty parent path. Made absolute first, it gives
  // replaceFile the current directory to work in. The message below still shows the name as it was
  // typed.
  const std::filesystem::path target = std::filesystem::absolute(file);
  if (std::error_code failure = host::replaceFile(target.parent_path(), target.filename().string(), bytes))
    throw ToolFailure(file + ": nicht geschrieben (" + host::reasonText(failure) + ")");
}

// "scheine.png" for one page; "scheine-1.png" ... "scheine-12.png" (as wide as the last) for more.
std::string pictureName(const std::string& file, std::size_t page, std::size_t pages) {
  if (pages == 1) return file;
  // The width is the number of digits in the page count. With 12 pages it is 2, the format becomes
  // "-%02zu" and page 0 yields "-01", so the names sort in page order.
  const std::string width = std::to_string(std::to_string(pages).size());
  char number[24];
  std::snprintf(number, sizeof number, ("-%0" + width + "zu").c_str(), page + 1);
  const std::filesystem::path path(file);
  // The extension is cut off by its length, which leaves any directory in the name alone:
  // "a/scheine.png" gives the stem "a/scheine". A name without an extension gets just the number.
  const std::string stem = path.has_extension() ? file.substr(0, file.size() - path.extension().string().size()) : file;
  return stem + number + path.extension().string();
}

// The text on a terminal: reverse video, and through the pager when it is longer than the screen.
void showText(ToolRun& run, const SlipDocument& doc) {
  const std::string text = slipText(doc, run.outOnTerminal);
  const int lines = terminalLines();
  const auto textLines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // A text with as many lines as the screen is paged too, since its last line feed would already
  // scroll the first line away.
  if (run.outOnTerminal && lines > 0 && textLines >= lines) {
    // The pager writes to the same terminal by itself, so whatever the stream still holds has to
    // go out before it starts.
    run.out.flush();
    // When the pager reports no success, control falls through and the text is printed directly.
    if (showPaged(text, pagerCommand())) return;
  }
  run.out << text;
}

// slipsOf makes all its refusals before anything is printed or written. The files follow one by
// one, the PDF first, and a failed write throws: files written before it stay, and the totals and
// notes are not shown. Notes go to the error stream, so redirected results hold none of them.
void showSlips(ToolRun& run, const ScheinOptions& o) {
  const SlipResult result = slipsOf(*o.system, requestOf(o, run), run);
  const SlipDocument& doc = result.doc;
  if (o.pdf.empty() && o.png.empty()) {
    showText(run, doc);
  } else {
    run.out << "System: " << doc.system << "\n" << doc.guarantee << "\n";
    if (!o.pdf.empty()) {
      std::string pdf;
      {
        // The inner block ends the progress line's life before the file is written and the
        // "Geschrieben" line appears.
        ProgressLine progress(run, "zeichnet");
        pdf = slipPdf(doc, progress.sink());
      }
      writeFile(o.pdf, pdf);
      run.out << "Geschrieben: " << o.pdf << " (" << doc.pages() << (doc.pages() == 1 ? " Seite" : " Seiten") << ")\n";
    }
    if (!o.png.empty()) {
      std::vector<std::string> pictures;
      {
        ProgressLine progress(run, "zeichnet");
        // All pages are drawn in memory before the first one is written, so a failure while
        // drawing leaves no PNG behind.
        pictures = slipPngs(doc, kPngDotsPerInch, progress.sink());
      }
      for (std::size_t page = 0; page < pictures.size(); ++page) {
        const std::string name = pictureName(o.png, page, pictures.size());
        writeFile(name, pictures[page]);
        run.out << "Geschrieben: " << name << "\n";
      }
    }
    for (const std::string& line : totalLines(doc)) run.out << line << "\n";
  }
  for (const std::string& note : result.notes) run.err << kToolName << ": " << note << "\n";
}

}  // namespace

void declareSchein(CLI::App& command, ToolRun& run) {
  // The parser stores into these fields after this function has returned. The callback's copy of
  // the pointer keeps them alive until then.
  auto o = std::make_shared<ScheinOptions>();
  o->system = declareSystemChoice(command);
  command.add_option("--tage", o->days, "Ziehungstage: mittwoch, samstag (Standard), beide")
      ->option_text("mittwoch|samstag|beide");
  command.add_option("--wochen", o->weeks, "Laufzeit in Wochen, 1...8 (Standard 1)")->option_text("N");
  command.add_option("--preis", o->price, "Preis je Reihe und Ziehung (Standard: der heutige)")->option_text("EURO");
  command.add_option("--gebuehr", o->fee, "Gebühr je Schein in Euro (Standard keine)")->option_text("EURO");
  command.add_flag("--ohne-doppelte", o->dropDuplicates, "doppelte Reihen nur einmal spielen");
  command.add_flag("--systemschein", o->systemSlip, "ein Vollsystem aus 7 bis 16 Zahlen als Systemschein");
  command.add_option("--pdf", o->pdf, "die Scheine als PDF (A4, ein Schein je Seite)")->option_text("DATEI");
  command.add_option("--png", o->png, "jede Seite als PNG-Bild (mehrere: DATEI-1.png ...)")->option_text("DATEI");
  command.footer(
      std::string("Legt die Reihen des Systems auf Normalscheine: zwölf Tippfelder je Schein, jedes das Feld 1 "
                  "bis 49 mit den sechs Zahlen der Reihe angekreuzt, in der Reihenfolge des Systems; dazu die "
                  "Ziehungstage und die Laufzeit wie auf dem Schein, der Einsatz je Schein und gesamt (Reihen x "
                  "Preis je Reihe x Ziehungen, dazu die Gebühr je Schein; ohne --preis gilt der heutige Preis, "
                  "mit dem auch gewinn rechnet) und unter jedem Schein die Zahlen seiner Felder "
                  "zum Nachprüfen. Doppelte Reihen werden genannt. Ein Vollsystem aus 7 bis 16 Zahlen passt auf "
                  "ein Feld eines Systemscheins (System 007 bis 016, --systemschein). Ohne --pdf und --png "
                  "kommen die Scheine als Text, 80 Spalten breit; auf einem Terminal sind die Kreuze invers "
                  "und ein langer Text läuft durch $PAGER (sonst less -R), in einer Datei steht \"*\" hinter "
                  "einer angekreuzten Zahl. Höchstens 1.000 Scheine. ") +
      kSystemChoiceHelp + " Schreibt nur die Dateien von --pdf und --png.");
  // The run is captured by reference, so it has to outlive the parsing of the command.
  command.callback([&run, o] { showSlips(run, *o); });
}

}  // namespace companion
