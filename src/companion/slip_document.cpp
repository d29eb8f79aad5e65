/*
 * Builds the slip document from a chosen system and words the texts shown with it. slipsOf loads
 * the system, refuses one that is too large, works out the guarantee line and then plans either
 * one Systemschein or a series of Normalscheine. The text functions below it read the finished
 * document and decide nothing about the plan. Amounts stay in whole cents until euros turns them
 * into text.
 */
#include "companion/slip_document.h"

#include <cstdio>

#include "companion/draw_texts.h"
#include "companion/guarantee_table.h"
#include "companion/money_texts.h"
#include "core/systems/system_analysis.h"

using namespace core;

namespace companion {

namespace {

constexpr const char* kNoSystemSlip =
    "--systemschein: das System ist kein Vollsystem aus 7 bis 16 Zahlen (System 007 bis 016)";

std::string euros(Cents cents) { return euroText(static_cast<Quota>(cents)); }

const char* daysName(DrawDays days) {
  switch (days) {
    case DrawDays::Wednesday: return "Mittwoch";
    case DrawDays::Saturday: return "Samstag";
    case DrawDays::Both: break;
  }
  // Both leaves the switch and ends here, so the function returns a text on each path.
  return "Mittwoch und Samstag";
}

// The stake without the fee, which the callers add themselves: 12 rows at 1,20 € for 2 draws come
// to 28,80 €.
std::string stakeText(std::uint64_t rows, const SlipTerms& terms) {
  const int draws = drawsOf(terms);
  return counted(rows, "Reihe", "Reihen") + " × " + euros(terms.pricePerRow) + " × " +
         counted(static_cast<std::uint64_t>(draws), "Ziehung", "Ziehungen") + " = " +
         euros(static_cast<Cents>(rows) * terms.pricePerRow * static_cast<Cents>(draws));
}

// Where a row of the system stands on the Scheine: "Schein 2, Feld 5" (empty when left out).
std::string placeText(const SlipPlan& plan, std::size_t place) {
  // Each call searches the slips from the start. An empty answer means no field holds the row,
  // which duplicateLines words as left out.
  for (const NormalSlip& slip : plan.slips)
    for (const SlipField& field : slip.fields)
      if (field.place == place)
        return "Schein " + std::to_string(slip.number) + ", Feld " + std::to_string(field.number);
  return "";
}

// Holds all rows in memory at once. slipsOf has checked the row count against the most slips
// before it calls this.
std::vector<LottoRow> rowsOf(const ChosenSystem& system) {
  std::vector<LottoRow> rows;
  rows.reserve(static_cast<std::size_t>(system.rowCount));
  system.rows([&](RowBatch batch) { rows.insert(rows.end(), batch.begin(), batch.end()); });
  return rows;
}

}  // namespace

std::string guaranteeLine(const GuaranteeMatrix& g) {
  std::string list;
  // No more numbers can be drawn from the pool than it has, so m stops at its size. A guarantee
  // below kLowestHits is left out, and a line with none left reads "keine".
  for (int m = kLowestDrawn; m <= std::min(kDrawSize, g.poolSize); ++m)
    if (const int t = g.guaranteed(m); t >= kLowestHits) list += (list.empty() ? "" : ", ") + guaranteeText(t, m);
  // Unless the pool is all 49 numbers, the guarantee holds for drawn numbers that lie in the pool,
  // and the text has to say so.
  const std::string over =
      g.poolSize == kHighestNumber ? "alle 49 Zahlen" : "die " + std::to_string(g.poolSize) + " Zahlen der Reihen";
  return "Garantie über " + over + ": " + (list.empty() ? "keine" : list);
}

// The refusals that need just the row count come first, before the tables are built and the rows
// are kept. A Systemschein can still be refused later, once the rows show that they form no full
// system of a fitting size.
SlipResult slipsOf(const SystemChoice& choice, const SlipRequest& request, ToolRun& run) {
  const ChosenSystem system = loadSystem(choice, run.driveC);
  // With 12 fields on each of 1,000 slips this is 12,000 rows. System 016 has 8,008, so it stays
  // below.
  const std::uint64_t mostRows = kMostSlips * kFieldsPerSlip;
  // Tests the upper size alone; the lower one is checked where the Systemschein is planned.
  const bool smallFullSystem = system.fullSystemOf && system.fullSystemOf->size() <= kLargestSystemSlip;
  // System 016 is the largest Systemschein and far below the rows of the most Normalscheine, so
  // a system asked for as a Systemschein with more rows cannot be one.
  if (request.systemSlip && !smallFullSystem && system.rowCount > mostRows) throw ToolError(kNoSystemSlip);
  if (system.rowCount > mostRows && !request.systemSlip)
    throw ToolError("zu viele Reihen für Lottoscheine: " + counted(system.rowCount, "Reihe", "Reihen") + " wären " +
                    counted(slipsFor(system.rowCount), "Normalschein", "Normalscheine") + ", höchstens " +
                    groupedCount(kMostSlips) + " (" + groupedCount(mostRows) + " Reihen)");
  SlipResult result;
  SlipDocument& doc = result.doc;
  doc.system = system.description;
  doc.terms = request.terms;
  doc.guarantee = guaranteeLine(tablesOf(system, run).guarantees());
  std::optional<std::vector<int>> fullOf = system.fullSystemOf;
  std::vector<LottoRow> rows;
  // For a small full system the numbers are known already and reading the rows can wait. For any
  // other source the rows themselves have to show whether they make up a full system, as a report
  // or a row file may.
  if (!smallFullSystem) {
    rows = rowsOf(system);
    fullOf = systemSlipNumbers(rows);
  }
  if (request.systemSlip) {
    if (!fullOf || fullOf->size() < kSmallestSystemSlip || fullOf->size() > kLargestSystemSlip)
      throw ToolError(kNoSystemSlip);
    doc.systemSlip = planSystemSlip(*fullOf, request.terms);
    // Rows beyond those of the full system must be repeats: 30 rows against the 28 of System 008
    // give a note about 2. The list is empty when the source was known to be full, and such a
    // source has no repeats.
    if (!rows.empty() && rows.size() > doc.systemSlip->rows)
      result.notes.push_back(counted(rows.size() - doc.systemSlip->rows, "Reihe steht", "Reihen stehen") +
                             " doppelt im System; der Systemschein spielt jede Reihe einmal");
  } else {
    // A small full system skipped the reading above, but Normalscheine need its rows one by one.
    if (rows.empty()) rows = rowsOf(system);
    doc.normal = planNormalSlips(rows, request.terms, request.dropDuplicates);
    // A hint for the user; the plan for Normalscheine stays as it is.
    if (fullOf && fullOf->size() >= kSmallestSystemSlip && fullOf->size() <= kLargestSystemSlip)
      result.notes.push_back("das System passt als " + systemName(static_cast<int>(fullOf->size())) +
                             " auf einen Systemschein (--systemschein)");
  }
  // The Systemschein plays each row once and has its own note above, so the list of repeats
  // belongs to Normalscheine alone.
  if (!doc.systemSlip && !doc.normal.duplicates.empty()) {
    const std::vector<std::string> lines = duplicateLines(doc);
    result.notes.insert(result.notes.end(), lines.begin(), lines.end());
  }
  return result;
}

std::string slipTitle(const SlipDocument& doc) {
  return doc.systemSlip ? "LOTTO 6aus49 Systemschein" : "LOTTO 6aus49 Normalschein";
}

// Pages count from 0 in the code and from 1 in the text.
std::string slipNumberText(const SlipDocument& doc, std::size_t page) {
  return "Schein " + std::to_string(page + 1) + " von " + std::to_string(doc.pages());
}

std::string drawsText(const SlipTerms& terms) {
  return std::string(daysName(terms.days)) + ", " +
         counted(static_cast<std::uint64_t>(terms.weeks), "Woche", "Wochen") + ": " +
         counted(static_cast<std::uint64_t>(drawsOf(terms)), "Ziehung", "Ziehungen");
}

// For Normalscheine the page picks the slip and must be below their number; a Systemschein ignores
// it.
std::string pageStakeText(const SlipDocument& doc, std::size_t page) {
  const SlipTerms& t = doc.terms;
  std::string text = "Einsatz: ";
  Cents total = 0;
  if (doc.systemSlip) {
    text += stakeText(doc.systemSlip->rows, t);
    total = doc.systemSlip->total;
  } else {
    const NormalSlip& slip = doc.normal.slips[page];
    text += stakeText(slip.fields.size(), t);
    total = slip.stake;
  }
  // The sum after the fee is taken from the plan, so the text agrees with the totals and adds
  // nothing up itself. Without a fee the stake text already ends in its sum.
  if (t.feePerSlip != 0) text += " + Gebühr " + euros(t.feePerSlip) + " = " + euros(total);
  return text;
}

std::vector<std::string> totalLines(const SlipDocument& doc) {
  const SlipTerms& t = doc.terms;
  std::vector<std::string> lines;
  if (doc.systemSlip) {
    lines.push_back("Gesamt: 1 Systemschein, " + drawsText(t) + ", " + euros(doc.systemSlip->total));
  } else {
    const SlipPlan& p = doc.normal;
    const int draws = drawsOf(t);
    std::string line = "Gesamt: " + counted(p.slips.size(), "Schein", "Scheine") + ", " +
                       counted(p.rowsPlayed, "Reihe", "Reihen") + " × " + euros(t.pricePerRow) + " × " +
                       counted(static_cast<std::uint64_t>(draws), "Ziehung", "Ziehungen");
    // The fee is due once per slip, so it is shown as a product of its own, such as "+ 3 × 0,50
    // €", apart from rows and draws.
    if (t.feePerSlip != 0) line += " + " + std::to_string(p.slips.size()) + " × " + euros(t.feePerSlip);
    lines.push_back(line + " = " + euros(p.total));
  }
  lines.push_back("Preis je Reihe und Ziehung " + euros(t.pricePerRow) + " (--preis), Gebühr je Schein " +
                  (t.feePerSlip == 0 ? std::string("keine") : euros(t.feePerSlip)) + " (--gebuehr)");
  return lines;
}

// Each repeat gets a line that points back to the first row like it: if rows 3, 7 and 9 are alike,
// 7 and 9 are both listed as equal to row 3.
std::vector<std::string> duplicateLines(const SlipDocument& doc) {
  const SlipPlan& p = doc.normal;
  if (p.duplicates.empty()) return {"Doppelte Reihen: keine"};
  std::vector<std::string> lines;
  for (const DuplicateRow& d : p.duplicates)
    for (std::size_t again : d.again) {
      const std::string where = placeText(p, again);
      lines.push_back("Reihe " + std::to_string(again) + (where.empty() ? " (ausgelassen)" : " (" + where + ")") +
                      " = Reihe " + std::to_string(d.first) + ":" + rowText(d.row));
    }
  // The heading goes in last although it stands first, because its number is the count of lines
  // gathered so far, 2 in a case of three equal rows.
  lines.insert(lines.begin(), "Doppelte Reihen: " + std::to_string(lines.size()) +
                                  (p.rowsLeftOut != 0 ? ", ausgelassen (--ohne-doppelte)"
                                                      : ", mitgespielt (auslassen: --ohne-doppelte)"));
  return lines;
}

// Each number takes three places, so the columns line up and a row is 18 characters wide. The text
// begins with a blank, which is why callers append it straight after a colon.
std::string rowText(const LottoRow& row) {
  std::string text;
  char cell[4];
  for (int x : row) {
    std::snprintf(cell, sizeof cell, "%3d", x);
    text += cell;
  }
  return text;
}

std::string fieldListText(const SlipField& field) {
  char head[16];
  // The field number is padded to two places, so the rows of fields 1 and 12 start in the same
  // column.
  std::snprintf(head, sizeof head, "Feld %2d:", field.number);
  return head + rowText(field.row) + "  Reihe " + std::to_string(field.place);
}

// Pads with zeros to three digits: 7 becomes "System 007".
std::string systemName(int system) {
  char name[16];
  std::snprintf(name, sizeof name, "System %03d", system);
  return name;
}

}  // namespace companion
