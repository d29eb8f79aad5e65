// gewinn on a small drive: the money of a small system over draws of every era, against a plain
// count of its rows against each draw and the quota records, with a carried-over jackpot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "companion/text_table.h"
#include "companion/tool_fixture.h"
#include "core/history/draw_calendar.h"
#include "core/history/draw_directories.h"
#include "core/history/draw_file_format.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr int kPlayer = 5;  // the player's Superzahl
enum Era { kFour, kZusatz, kSuper91, kZusatz99, kNine };

struct FixtureDraw {
  int year, week;
  Draw drawn;
  int zusatzzahl;  // 0: none
  int superzahl;   // -1: none
  Era era;
  const char* currency;
  // Per class in the quota file's order (6+SZ ... 2+SZ); -1 for a class the era did not have.
  std::array<long, 12> quotas;
};

constexpr long N = -1;
const std::vector<FixtureDraw> kDraws = {
    {1960, 1, {1, 2, 3, 4, 5, 9}, 6, -1, kZusatz, "DM", {N, 50000000, 1000000, N, 300000, N, N, 5000, N, N, 300, N}},
    {1995,
     1,
     {1, 2, 3, 10, 11, 12},
     4,
     kPlayer,
     kSuper91,
     "DM",
     {300000000, 90000000, 2000000, N, 400000, N, N, 9000, 4000, N, 1100, N}},
    {2005,
     1,
     {1, 2, 3, 4, 13, 14},
     5,
     1,
     kZusatz99,
     "EUR",
     {0, 80000000, 800000, N, 300000, 20000, N, 4000, 2500, N, 1000, N}},
    // nobody won 6 + SZ: the system's row is "Jackpot, Betrag unbekannt"
    {2013,
     18,
     {1, 2, 3, 4, 5, 6},
     0,
     kPlayer,
     kNine,
     "EUR",
     {0, 50000000, N, 700000, 250000, N, 14000, 3500, N, 1700, 900, 500}},
    {2021,
     1,
     {1, 2, 7, 8, 20, 30},
     0,
     3,
     kNine,
     "EUR",
     {0, 60000000, N, 800000, 300000, N, 15000, 4000, N, 2000, 1000, 600}},
};

// The class of a row by plain rules of each era: 0 = 6+SZ ... 11 = 2+SZ, -1 none.
int classOf(Era era, int hits, bool zz, bool sz) {
  switch (era) {
    case kFour: return hits == 6 ? 1 : hits == 5 ? 4 : hits == 4 ? 7 : hits == 3 ? 10 : -1;
    case kZusatz: return hits == 6 ? 1 : hits == 5 ? (zz ? 2 : 4) : hits == 4 ? 7 : hits == 3 ? 10 : -1;
    case kSuper91:
      return hits == 6 ? (sz ? 0 : 1) : hits == 5 ? (zz ? 2 : 4) : hits == 4 ? 7 : hits == 3 ? (zz ? 8 : 10) : -1;
    case kZusatz99:
      return hits == 6   ? (sz ? 0 : 1)
             : hits == 5 ? (zz ? 2 : 4)
             : hits == 4 ? (zz ? 5 : 7)
             : hits == 3 ? (zz ? 8 : 10)
                         : -1;
    case kNine:
      return hits == 6         ? (sz ? 0 : 1)
             : hits == 5       ? (sz ? 3 : 4)
             : hits == 4       ? (sz ? 6 : 7)
             : hits == 3       ? (sz ? 9 : 10)
             : hits == 2 && sz ? 11
                               : -1;
  }
  return -1;
}

// Each fixture draw in its calendar week (earlier weeks of its year hold draws that win nothing),
// its Superzahl in the date file and its quotas in the quota file.
void writeDrive(const TempDrive& drive) {
  std::string dates = "ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6\n";
  std::string quotas =
      "ziehung;datum;z1;z2;z3;z4;z5;z6;zusatzzahl;waehrung;6+SZ;6;5+ZZ;5+SZ;5;4+ZZ;4+SZ;4;3+ZZ;3+SZ;3;2+SZ\n";
  for (const FixtureDraw& f : kDraws) {
    std::string year;
    for (int week = 1; week < f.week; ++week) year += drawRecord(Draw{40, 41, 42, 43, 44, 45});
    drive.file("samstag/" + std::to_string(f.year), year + drawRecord(f.drawn));
    const std::string day = isoDate(*drawDay(kSamstag, f.year, f.week));
    std::string numbers;
    for (int x : f.drawn) numbers += ";" + std::to_string(x);
    if (f.superzahl >= 0)
      dates += "samstag;" + std::to_string(f.year) + ";" + std::to_string(f.week) + ";" + day + ";" +
               std::to_string(f.superzahl) + numbers + "\n";
    quotas += "samstag;" + day + numbers + ";" + (f.zusatzzahl ? std::to_string(f.zusatzzahl) : "") + ";" + f.currency;
    for (long q : f.quotas) quotas += ";" + (q < 0 ? std::string() : std::to_string(q));
    quotas += "\n";
  }
  drive.file("ziehungsdaten.csv", dates);
  drive.file("ziehungsquoten.csv", quotas);
}

std::string euros(long cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld.%02ld", cents / 100, cents % 100);
  return text;
}

// "-1.234,50 €"
std::string euroText(long cents) {
  std::string whole = std::to_string(std::labs(cents) / 100);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ".");
  char rest[8];
  std::snprintf(rest, sizeof rest, ",%02ld €", std::labs(cents) % 100);
  return (cents < 0 ? "-" : "") + whole + rest;
}

TEST(Gewinn, TheMoneyOfASmallSystemIsThatOfAPlainCountOfItsRowsAgainstEachDraw) {
  TempDrive drive;
  writeDrive(drive);
  // The 28 rows of the full system of 1-8, each draw against each row.
  std::array<long, 12> rows{}, cents{}, jackpots{};
  long wonFrom2002 = 0;
  for (const FixtureDraw& f : kDraws)
    for (int out1 = 1; out1 <= 8; ++out1)
      for (int out2 = out1 + 1; out2 <= 8; ++out2) {
        int hits = 0;
        bool zz = false;
        for (int x = 1; x <= 8; ++x) {
          if (x == out1 || x == out2) continue;
          hits += std::count(f.drawn.begin(), f.drawn.end(), x) != 0 ? 1 : 0;
          zz = zz || x == f.zusatzzahl;
        }
        const int c = classOf(f.era, hits, zz, f.superzahl == kPlayer);
        if (c < 0) continue;
        const auto i = static_cast<std::size_t>(c);
        ASSERT_GE(f.quotas[i], 0) << "a class the era has";
        ++rows[i];
        const long quota =
            std::string(f.currency) == "DM" ? std::lround(static_cast<double>(f.quotas[i]) / 1.95583) : f.quotas[i];
        if (quota == 0)
          ++jackpots[i];
        else
          cents[i] += quota;
        if (f.year >= 2002) wonFrom2002 += quota;
      }
  const char* names[] = {"6+SZ", "6", "5+ZZ", "5+SZ", "5", "4+ZZ", "4+SZ", "4", "3+ZZ", "3+SZ", "3", "2+SZ"};
  std::string table = "gewinnklasse;reihen;betrag_euro;jackpot_betrag_unbekannt;ohne_quote\n";
  long won = 0;
  for (std::size_t c = 0; c < 12; ++c) {
    table += std::string(names[c]) + ";" + std::to_string(rows[c]) + ";" + euros(cents[c]) + ";" +
             std::to_string(jackpots[c]) + ";0\n";
    won += cents[c];
  }
  ASSERT_EQ(jackpots[0], 1);
  const std::vector<std::string> system = {"--zahlen", "1,2,3,4,5,6,7,8", "--superzahl", std::to_string(kPlayer)};
  std::vector<std::string> args = {"gewinn"};
  args.insert(args.end(), system.begin(), system.end());
  args.push_back("--csv");
  const ToolResult csv = runToolOn(drive, args);
  EXPECT_EQ(csv.status, kDone) << csv.err;
  EXPECT_EQ(csv.out, table);

  // As text: the sum, the jackpot apart, the stake of the draws from 2002 at their prices with a
  // fee, and the balance over them.
  args = {"gewinn", "--zahlen", "1,2,3,4,5,6,7,8", "--losnummer", "1234565", "--gebuehr", "0,50"};
  const ToolResult text = runToolOn(drive, args);
  EXPECT_EQ(text.status, kDone) << text.err;
  // 2005 and 2013 to April at 0,75 € a row, 4 May 2013 at 1,00 €, 2021 at 1,20 €; 0,50 € a draw.
  const long stake = (1 + 17) * (28 * 75 + 50) + (28 * 100 + 50) + (28 * 120 + 50);
  for (const std::string& part :
       {"Gewonnen: " + euroText(won) + " (DM-Quoten umgerechnet zu 1,95583 DM je Euro)\n",
        std::string("Dazu 1 Gewinn \"Jackpot, Betrag unbekannt\""), std::string("Superzahl 5\n"),
        "Einsatz: " + euroText(stake) + " für 20 Ziehungen", std::string("für 2 Ziehungen"),
        std::string("04.05.2013  2013/18  86.100,00 €  1 × 6+SZ Jackpot, 12 × 5+SZ"),
        "Bilanz: " + euroText(wonFrom2002 - stake) + " (über die Ziehungen mit Einsatz), ohne die"})
    EXPECT_TRUE(has(text.out, part)) << part << "\n" << text.out;

  // Each draw with its day, Superzahl, Zusatzzahl, classes, amount and stake; the jackpot apart.
  args.push_back("--einzeln");
  args.push_back("--csv");
  const ToolResult single = runToolOn(drive, args);
  EXPECT_TRUE(
      single.out.starts_with("datum;jahr;nr;zahlen;superzahl;zusatzzahl;gewinne;betrag_euro;einsatz_euro;unbekannt\n"))
      << single.out;
  EXPECT_TRUE(has(single.out,
                  "\n2013-05-04;2013;18;1 2 3 4 5 6;5;;1 × 6+SZ, 12 × 5+SZ, 15 × 4+SZ;86100.00;28.50;"
                  "1 × 6+SZ: Jackpot, Betrag unbekannt\n"))
      << single.out;
  // As text the words of the amounts not known stand under their heading, from its left edge.
  args.pop_back();
  const ToolResult lines = runToolOn(drive, args);
  const std::size_t heading = lines.out.find("Betrag unbekannt\n");
  const std::size_t jackpot = lines.out.find("1 × 6+SZ: Jackpot, Betrag unbekannt\n");
  ASSERT_NE(heading, std::string::npos) << lines.out;
  ASSERT_NE(jackpot, std::string::npos) << lines.out;
  const auto column = [&](std::size_t at) {
    return textColumns(
        std::string_view(lines.out).substr(lines.out.rfind('\n', at) + 1, at - lines.out.rfind('\n', at) - 1));
  };
  EXPECT_EQ(column(heading), column(jackpot)) << lines.out;
}

// Draws whose stake or quotas no source holds are said to be so, with no stake of 0,00 € and no
// balance over none.
TEST(Gewinn, StakeBefore2002AndQuotasOfMittwochBAreNamedAsUnknown) {
  TempDrive drive;
  writeDrive(drive);
  drive.file("mittwb/1999", drawRecord(Draw{1, 2, 3, 4, 5, 6}));
  const std::vector<std::string> system = {"gewinn", "--zahlen", "1,2,3,4,5,6,7,8"};
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = system;
    args.insert(args.end(), extra.begin(), extra.end());
    ToolResult r = runToolOn(drive, args);
    std::replace(r.out.begin(), r.out.end(), '\n', ' ');
    return r;
  };
  for (const std::vector<std::string>& span : {std::vector<std::string>{"--bis", "2001"}, {"--ziehung", "mittwb"}}) {
    const ToolResult r = run(span);
    EXPECT_EQ(r.status, kDone) << r.err;
    EXPECT_TRUE(has(r.out, "Einsatz: nicht bekannt, für ")) << r.out;
    EXPECT_TRUE(has(r.out, " vor 2002 kennt das Werkzeug den Preis je Reihe nicht; ohne Einsatz keine Bilanz"))
        << r.out;
    EXPECT_FALSE(has(r.out, "Bilanz:")) << r.out;
  }
  const ToolResult b = run({"--ziehung", "mittwb"});
  EXPECT_TRUE(has(b.out,
                  "Dazu 28 Gewinne ohne bekannte Quote (von Mittwoch B sind keine Quoten und Zusatzzahlen "
                  "überliefert)."))
      << b.out;
  EXPECT_TRUE(has(b.err, "nicht gezählt (von Mittwoch B sind keine Quoten und Zusatzzahlen überliefert)\n")) << b.err;
  EXPECT_FALSE(has(b.out + b.err, "Quotenarchiv")) << b.out << b.err;
}

TEST(Gewinn, WrongUseIsOneLine) {
  TempDrive drive;
  writeDrive(drive);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--superzahl", "10"}, "--superzahl: 10 ist keine Superzahl (0 bis 9)"},
      {{"--losnummer", "12345"}, "--losnummer: \"12345\" ist keine Losnummer (sieben Ziffern)"},
      {{"--losnummer", "1234567", "--superzahl", "3"},
       "--superzahl 3 ist nicht die letzte Ziffer der Losnummer 1234567"},
      {{"--gebuehr", "viel"}, "--gebuehr: \"viel\" ist kein Betrag in Euro (etwa 0,50)"},
      {{"--ziehung", "sonntag"}, "--ziehung: \"sonntag\" ist keine Ziehungsart"},
      {{"--von", "2030"}, "keine Ziehungen (samstag) von 2030 bis Ende"},
  };
  for (const auto& [extra, says] : cases) {
    std::vector<std::string> args = {"gewinn", "--zahlen", "1,2,3,4,5,6,7,8"};
    args.insert(args.end(), extra.begin(), extra.end());
    const ToolResult r = runToolOn(drive, args);
    EXPECT_EQ(r.status, kWrongUse) << says;
    EXPECT_TRUE(has(r.err, says)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The weekly check: each winning row of the draw with its class and what it paid; the latest
// stored draw unless --datum names another.
TEST(Kontrolle, EachWinningRowWithItsClassAndAmount) {
  TempDrive drive;
  writeDrive(drive);
  const ToolResult latest = runToolOn(drive, {"kontrolle", "--zahlen", "1,2,3,4,5,6,7,8", "--superzahl", "5"});
  EXPECT_EQ(latest.status, kDone) << latest.err;
  EXPECT_TRUE(has(latest.out, "Ziehung samstag 2021/1 vom 02.01.2021: 1 2 7 8 20 30, Superzahl 3;")) << latest.out;
  EXPECT_TRUE(has(latest.out, "\n22 Gewinnreihen unter 28 Reihen: 400,00 €\n")) << latest.out;

  const ToolResult jackpot =
      runToolOn(drive, {"kontrolle", "--zahlen", "1,2,3,4,5,6,7,8", "--superzahl", "5", "--datum", "04.05.2013"});
  EXPECT_EQ(jackpot.status, kDone) << jackpot.err;
  for (const char* part : {"\n    1  1 2 3 4 5 6         6  6 + Superzahl  Jackpot, Betrag unbekannt\n",
                           "\n    2  1 2 3 4 5 7         5  5 + Superzahl  7.000,00 €\n",
                           "\n28 Gewinnreihen unter 28 Reihen: 86.100,00 €, dazu 1 Gewinn \"Jackpot, Betrag"})
    EXPECT_TRUE(has(jackpot.out, part)) << part << "\n" << jackpot.out;
  const ToolResult csv = runToolOn(
      drive, {"kontrolle", "--zahlen", "1,2,3,4,5,6,7,8", "--superzahl", "5", "--datum", "04.05.2013", "--csv"});
  EXPECT_TRUE(
      csv.out.starts_with("reihe;zahlen;richtige;gewinnklasse;betrag_euro;unbekannt\n"
                          "1;1 2 3 4 5 6;6;6+SZ;;Jackpot, Betrag unbekannt\n2;1 2 3 4 5 7;5;5+SZ;7000.00;\n"))
      << csv.out;
  const ToolResult none = runToolOn(drive, {"kontrolle", "--zahlen", "1,2,3,4,5,6,7,8", "--datum", "05.05.2013"});
  EXPECT_EQ(none.status, kWrongUse);
  EXPECT_TRUE(has(none.err, "keine Ziehung samstag am 05.05.2013 gespeichert")) << none.err;

  // A Wednesday checked without --ziehung: the message names the draw type held that day.
  drive.file("mittwa/2021", drawRecord(Draw{1, 2, 3, 4, 5, 6}));
  const std::string wednesday = germanDate(*drawDay(kMittwa, 2021, 1));
  const ToolResult other = runToolOn(drive, {"kontrolle", "--zahlen", "1,2,3,4,5,6,7,8", "--datum", wednesday});
  EXPECT_EQ(other.status, kWrongUse);
  EXPECT_TRUE(
      has(other.err, "keine Ziehung samstag am " + wednesday + " gespeichert (an dem Tag: mittwa, --ziehung mittwa)\n"))
      << other.err;
}

}  // namespace
