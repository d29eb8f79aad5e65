// The tables our searches found: each proven by a plain count over every m-set of its numbers,
// taken by the builder, and a damaged table refused with what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/builder/stored_tables.h"
#include "core/builder/system_builder.h"
#include "support/plain_holes.h"

using namespace core;

namespace {

TEST(StoredTables, EachGivesItsGuaranteeAndTheBuilderTakesIt) {
  for (const StoredTable& table : storedTables()) {
    SCOPED_TRACE(table.foundBy);
    std::vector<RowBits> rows = table.rows;
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(plainHoles(rows, table.v, table.t, table.m), 0u);

    BuildRequest request;
    for (int x = 1; x <= table.v; ++x) request.numbers.push_back(x);
    request.t = table.t;
    request.m = table.m;
    request.steps = 1;
    const BuiltSystem built = buildSystem(request);
    EXPECT_LE(built.rows.size(), rows.size());
    // The way names the search: "Tabelle aus einer Suche (Tabu-Suche)" and the like, or the
    // program over orbits.
    if (built.rows.size() == rows.size() && built.method.starts_with("Tabelle")) {
      const bool named = built.method.starts_with("Tabelle aus einer Suche (") ||
                         built.method.starts_with("Tabelle aus einem ganzzahligen Programm (Bahnen unter x zu ax+b");
      EXPECT_TRUE(named && built.method.ends_with(")")) << built.method;
    }
  }
}

TEST(StoredTables, ADamagedTableIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"0 1 2 3 4 5\n", "a row before the search line"},
      {"# cover_search x\n0 1 2 3 4 5\n", "no case"},
      {"# cover_search 7 3 3 -1 1 1 tabu\n0 1 2 3 4 7\n", "row \"0 1 2 3 4 7\""},
      {"# cover_search 7 3 3 -1 1 1 tabu\n0 1 2 3 4 4\n", "row"},
      {"# cover_search 7 3 3 -1 1 1 tabu\n0 1 2 3 4\n", "row"},
      {"# cover_search 7 3 3 -1 1 1 tabu\n0 1 2 3 4 5 x\n", "row"},
      {"# cover_search 7 3 3 -1 1 1 tabu\n", "no rows"},
      {"# cover_search --from - 7 3 3 -1 1 1 tabu\n0 1 2 3 4 5\n", "no program before"},
  };
  for (const Case& c : cases) {
    try {
      readStoredTable(c.text);
      ADD_FAILURE() << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  const StoredTable read = readStoredTable("# a comment\n# cover_search 7 3 4 -5 1 2 tabu\n\n0 1 2 3 4 5\n");
  EXPECT_EQ(read.foundBy, "cover_search 7 3 4 -5 1 2 tabu");
  EXPECT_EQ(read.v, 7);
  EXPECT_EQ(read.t, 3);
  EXPECT_EQ(read.m, 4);
  EXPECT_EQ(read.rows, std::vector<RowBits>{0b111111});
  EXPECT_EQ(readStoredTable("# orbit_ilp 8 4 4 7 1\n0 1 2 3 4 5\n").v, 8);
  const StoredTable chained =
      readStoredTable("# orbit_ilp 8 4 4 7 1\n# cover_search --from - 8 4 4 -5 1 2 tabu\n0 1 2 3 4 5\n");
  EXPECT_EQ(chained.startedFrom, "orbit_ilp 8 4 4 7 1");
  EXPECT_EQ(chained.foundBy, "cover_search --from - 8 4 4 -5 1 2 tabu");
  EXPECT_EQ(chained.v, 8);
}

}  // namespace
