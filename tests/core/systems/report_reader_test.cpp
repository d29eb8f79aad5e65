// Reports read back as the program's save routines wrote them, and files that are no report.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../../fuzz/report_reader_invariants.h"
#include "app/menus.h"
#include "core/systems/report_reader.h"
#include "core/systems/rows176_system.h"
#include "support/file_size_limit.h"
#include "support/full_system_rows.h"
#include "support/fuzz_corpus.h"
#include "support/report_fixture.h"
#include "support/rows_fixture.h"

using namespace console;
using namespace core;
using namespace state;
using namespace app;

namespace {

// Eight numbers give 28 sixes, which is where the row counts and line numbers below come from.
const std::vector<int> kSet{3, 7, 12, 19, 25, 31, 40, 44};

TEST(ReportReader, ReadsBackEveryFormTheProgramAppendsToOneFile) {
  Scenario s;
  saveFullReport(s, kSet, "alle");
  saveReducedReport(s, kSet, 5, "alle");
  save176Report(s, 1, "alle");
  saveFullReport(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "alle");
  const std::string bytes = s.drive.read("erfindung/alle");

  const ReportReading reading = readReports(bytes);
  // The reports are indexed below, so a failed reading has to end the test here.
  ASSERT_TRUE(reading.ok()) << "line " << reading.faultLine << ": " << reading.fault;
  ASSERT_EQ(reading.reports.size(), 4u);
  const auto& full = reading.reports[0];
  const auto& reduced = reading.reports[1];
  const auto& rows176 = reading.reports[2];
  const auto& big = reading.reports[3];

  EXPECT_EQ(full.kind, ReportKind::FullSystem);
  EXPECT_EQ(full.systemNumbers, kSet);
  EXPECT_EQ(full.statedRows, 28);
  EXPECT_EQ(full.guaranteeText, "100");
  EXPECT_EQ(full.rows, fullSystemOf(kSet));
  EXPECT_EQ(full.values.even, 3);
  EXPECT_EQ(full.values.high, 4);
  // Decades are split by the tens digit: 3 7, 12 19, 25, 31, 40 44. The end digits below are
  // counted from 0, so the two zeros stand for 6 and 8.
  EXPECT_EQ(full.values.decades, (std::array<int, 5>{2, 2, 1, 1, 2}));
  EXPECT_EQ(full.values.endDigits, (std::array<int, 10>{1, 1, 1, 1, 1, 1, 0, 1, 0, 1}));

  EXPECT_EQ(reduced.kind, ReportKind::ReducedSystem);
  EXPECT_EQ(reduced.statedRows, 3);
  // 3 of 28 rows are 10.7 percent. The leading blank is part of the text as read; the reader does
  // not trim it.
  EXPECT_EQ(reduced.guaranteeText, " 10.7");
  const auto all = fullSystemOf(kSet);
  EXPECT_EQ(reduced.rows, (std::vector<LottoRow>{all[4], all[12], all[20]}));  // accepted rows 5, 13, 21

  EXPECT_EQ(rows176.kind, ReportKind::Rows176);
  EXPECT_TRUE(rows176.systemNumbers.empty());
  const Rows176Table listed = listed176Rows(1);
  EXPECT_EQ(rows176.rows, std::vector<LottoRow>(listed.begin(), listed.end()));
  // The numbers of a row stay in the order in which the file lists them; this row is not
  // ascending.
  EXPECT_EQ(rows176.rows.front(), (LottoRow{12, 43, 21, 20, 49, 24}));

  // Fifteen numbers have 5005 sixes.
  EXPECT_EQ(big.statedRows, 5005);
  EXPECT_EQ(big.rows.size(), 5005u);

  // Counted only, the rows of one report are read again from the bytes, as kept.
  const ReportReading counted = readReports(bytes, ReportRows::Counted);
  ASSERT_EQ(counted.reports.size(), 4u);
  for (std::size_t i = 0; i < counted.reports.size(); ++i) {
    const SystemReport& r = counted.reports[i];
    // In this mode a report carries only its row count, so the original bytes are needed again to
    // get at the rows.
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.rowCount, reading.reports[i].rows.size());
    std::vector<LottoRow> again;
    readReportRows(bytes, r, [&](const LottoRow& row) { again.push_back(row); });
    EXPECT_EQ(again, reading.reports[i].rows) << "report " << i + 1;
  }

  // The byte ranges follow each other and cover the file.
  EXPECT_EQ(full.begin, 0u);
  for (std::size_t i = 1; i < reading.reports.size(); ++i)
    EXPECT_EQ(reading.reports[i].begin, reading.reports[i - 1].end);
  EXPECT_EQ(big.end, bytes.size());
  EXPECT_EQ(reduced.firstLine, 1 + 21 + 28);
}

// A save that fails on a full disk leaves the header and the pages written before: read back
// as they are, with fewer rows than the header counts.
TEST(ReportReader, ReadsWhatAFailedSaveLeft) {
  const std::vector<int> set = {1, 2, 5, 9, 10, 13, 21, 22, 28, 30, 33, 38, 41, 46, 49};
  Scenario s;
  defineSet(s.program, set);
  s.keys({"4"}).text("voll").keys({"\r"});  // the script ends at the fault message
  {
    // 20000 bytes are fewer than four for each of the 5005 rows, so the save must break off
    // partway. The inner block ends the limit before the file is read back.
    FileSizeLimit limit(20000);
    s.runMenus(static_cast<int>(Menu::FullSystem));
  }
  const ReportReading reading = readReports(s.drive.read("erfindung/voll"));
  ASSERT_TRUE(reading.ok()) << "line " << reading.faultLine << ": " << reading.fault;
  ASSERT_EQ(reading.reports.size(), 1u);
  const SystemReport& r = reading.reports[0];
  EXPECT_EQ(r.statedRows, 5005);
  // Both bounds are needed: with no rows the prefix comparison below would pass without checking
  // anything, and with all 5005 the save would not have failed.
  ASSERT_GT(r.rows.size(), 0u);
  ASSERT_LT(r.rows.size(), 5005u);
  const auto all = fullSystemOf(set);
  EXPECT_EQ(r.rows, std::vector(all.begin(), all.begin() + static_cast<long>(r.rows.size())));
}

TEST(ReportReader, EndsAtTheEndOfFileMark) {
  Scenario s;
  saveReducedReport(s, kSet, 1, "b");
  const std::string bytes = s.drive.read("erfindung/b");
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows: written as one, the a of "alter" would become part of the escape.
  const ReportReading reading = readReports(bytes +
                                            "\x1a"
                                            "alter Text\r\n");
  ASSERT_TRUE(reading.ok()) << reading.fault;
  ASSERT_EQ(reading.reports.size(), 1u);
  // The report ends before the mark; neither the mark nor the old text behind it belongs to the
  // range.
  EXPECT_EQ(reading.reports[0].end, bytes.size());
}

TEST(ReportReader, NamesTheLineWhereAFileStopsBeingAReport) {
  Scenario s;
  saveFullReport(s, kSet, "v");
  save176Report(s, 2, "r");
  const std::string full = s.drive.read("erfindung/v");
  const std::string rows = s.drive.read("erfindung/r");
  // Changes the first occurrence in a copy, so the saved bytes serve for several cases. If the
  // pattern is not found, replace throws std::out_of_range, so a case cannot silently test an
  // unchanged file.
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    std::string bytes;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"", 1, "keinen Bericht"},
      {"Liebe Anna,\r\n", 1, "leere Zeile"},
      {"\r\nLiebe Anna,\r\n", 2, "kein Bericht des Programms"},
      {replaced(full, "\t 2 :", "\t 3 :"), 23, "Reihe 2 erwartet"},
      {replaced(full, "\t 44 \r\n", "\t 50 \r\n"), 24, "keine gültige Reihe"},
      {replaced(full, "SYSTEMZAHLEN :\r\n 3 ", "SYSTEMZAHLEN :\r\n 9 "), 9, "Systemzahlen"},
      {full + "\r\nnoch was\r\n", 51, "kein Bericht des Programms"},
      {rows.substr(0, rows.rfind("\r\n", rows.size() / 2) + 2), 0, "endet zu früh"},
      {replaced(rows, " 9 :", " 10 :"), 13, "Reihe 9 erwartet"},
      {full + "\r\n" + std::string(kLongestReportLine + 1, ' '), 51, "länger als 1024 Zeichen"},
      {replaced(full, "SYSTEMZAHLEN :", "SYSTEMZAHLEN :" + std::string(2000, ' ')), 8, "länger als 1024 Zeichen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const ReportReading reading = readReports(c.bytes);
    EXPECT_FALSE(reading.ok());
    EXPECT_NE(reading.fault.find(c.says), std::string::npos) << reading.fault;
    if (c.line != 0) {
      EXPECT_EQ(reading.faultLine, c.line);
    }
  }
}

// The fuzzer's seed corpus, read as files: every one must give reports that hold together; the
// file the program saved in a terminal (a 176-row, a full and a reduced report) reads whole.
TEST(ReportReaderCorpus, EverySeedReadsToConsistentReports) {
  const std::vector<CorpusSeed> seeds = fuzzCorpus("report");
  for (const CorpusSeed& seed : seeds) {
    EXPECT_EQ(reportReadingFault(seed.bytes), "") << seed.name;
    if (seed.name != "three_forms") continue;
    const ReportReading r = readReports(seed.bytes);
    EXPECT_TRUE(r.ok()) << r.fault;
    ASSERT_EQ(r.reports.size(), 3u);
    EXPECT_EQ(r.reports[0].kind, ReportKind::Rows176);
    // 210 is the number of sixes in ten numbers.
    EXPECT_EQ(r.reports[1].rows.size(), 210u);
    EXPECT_EQ(r.reports[2].kind, ReportKind::ReducedSystem);
  }
  // An empty corpus would skip the loop and pass without reading a single seed.
  EXPECT_GT(seeds.size(), 0u);
}

}  // namespace
