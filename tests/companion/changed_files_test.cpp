// Files that change under the companion or are larger than any file of their kind: refused in
// one German line, never read whole, never taken for what they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companion/services/system_source.h"
#include "companion/tool_errors.h"
#include "companion/tool_fixture.h"
#include "core/history/year_files.h"

namespace fs = std::filesystem;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A row file replaced or rewritten between two passes of an analysis stops it: the rows the
// first pass counted are no longer those the next would read.
TEST(ChangedRowFile, EveryPassReadsTheFileTheFirstOneCounted) {
  struct Case {
    const char* what;
    void (*change)(const fs::path&);
  };
  const Case cases[] = {
      {"replaced by another file",
       [](const fs::path& f) {
         std::ofstream(f.string() + ".neu") << "1 2 3 4 5 6\n";
         fs::rename(f.string() + ".neu", f);
       }},
      {"rewritten in place, longer", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "7 8 9 10 11 12\n"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive drive;
    const fs::path file = drive.root() / "reihen.txt";
    std::ofstream(file) << "1 2 3 4 5 6\n1 2 3 4 5 7\n";
    SystemChoice choice;
    choice.rowFile = file.string();
    const ChosenSystem system = loadSystem(choice, drive.root());
    std::size_t read = 0;
    system.rows([&](RowBatch batch) { read += batch.size(); });
    EXPECT_EQ(read, 2u);
    c.change(file);
    try {
      system.rows([](RowBatch) {});
      ADD_FAILURE() << "the changed file was read";
    } catch (const ToolFailure& e) {
      EXPECT_EQ(std::string(e.what()),
                "--reihen: " + file.string() + " während der Auswertung geändert; keine Auswertung");
    }
  }
}

// A year file larger than any year file is refused unread (here a sparse 64 MiB file): named,
// the others read.
TEST(HugeYearFile, IsRefusedUnreadAndNamed) {
  TempDrive drive;
  drive.file("samstag/1995", " 3 \r\n 7 \r\n 9 \r\n 11 \r\n 17 \r\n 21 \r\n");
  drive.file("samstag/1994", "");
  fs::resize_file(drive.dir("samstag") / "1994", 64 << 20);
  const ToolResult r = runToolOn(drive, {"export"});
  EXPECT_TRUE(has(r.err, "samstag/1994: nicht lesbar (Dateigröße über der erlaubten Grenze)")) << r.err;
  EXPECT_TRUE(has(r.out, "samstag;1995;1;3;7;9;11;17;21")) << r.out;
  EXPECT_EQ(r.status, kDoneInPart);
}

}  // namespace
