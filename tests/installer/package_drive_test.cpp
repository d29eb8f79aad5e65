// The package's installer: its drive A: by where it was started from, and the import of the
// package's draw record into the fresh installation by the installed companion.
#include "installer/package_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/history/draw_quotas.h"
#include "installer/install_fixture.h"
#include "support/fixture.h"

using namespace console;
using namespace core;
using namespace state;
using namespace installer;

namespace fs = std::filesystem;

namespace {

TEST(PackageDrive, DriveAIsTheDisketteOrThePackagesShareFolder) {
  TempDrive root(false);
  const fs::path& r = root.root();
  fs::create_directories(r / "diskette/quintob2");
  fs::create_directories(r / "usr/games");
  fs::create_directories(r / "usr/share/games/quintoballe/quintob2");
  fs::create_directories(r / "opt/games");  // a games folder without the package's share folder
  fs::create_directories(r / "usr/bin");    // the share folder, but no games folder
  struct Case {
    const char* started;
    const char* driveA;
  };
  for (const Case& c : {Case{"diskette", "diskette"}, Case{"usr/games", "usr/share/games/quintoballe"},
                        Case{"opt/games", "opt/games"}, Case{"usr/bin", "usr/bin"}})
    EXPECT_EQ(defaultDriveA(r / c.started), r / c.driveA) << c.started;
}

struct Installed {
  Installed() {
    InstallRun install;
    EXPECT_TRUE(install.run(builtDiskette(), c.root()).empty());
  }
  void record(const std::string& text) const { std::ofstream(a.root() / kDrawRecordName) << text; }
  TempDrive a{false};
  TempDrive c{false};
};

TEST(PackageDrive, TheInstalledCompanionImportsTheRecord) {
  Installed i;
  i.record(
      "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
      "1996-01-06;samstag;3;6;14;19;22;32;4\n"
      "1996-01-13;samstag;3;7;20;26;29;42;1\n");
  ASSERT_EQ(i.c.read("samstag/1996"), "");
  EXPECT_EQ(importDrawRecord({i.a.root(), i.c.root()}), std::nullopt);
  EXPECT_EQ(i.c.read("samstag/1996"),
            " 3 \r\n 6 \r\n 14 \r\n 19 \r\n 22 \r\n 32 \r\n 3 \r\n 7 \r\n 20 \r\n 26 \r\n 29 \r\n 42 \r\n");
  // The quota record after the draws: its quotas go onto them.
  const std::string quotas =
      std::string(kDrawQuotasHeader) + "\nsamstag;1996-01-13;3;7;20;26;29;42;11;DM;;;;;;;;;;;1230;\n";
  std::ofstream(i.a.root() / kQuotaRecordName) << quotas;
  EXPECT_EQ(importDrawRecord({i.a.root(), i.c.root()}), std::nullopt);
  EXPECT_EQ(i.c.read("ziehungsquoten.csv"), quotas);
}

TEST(PackageDrive, NoRecordRunsNothingAndAFailedImportIsSaid) {
  Installed i;
  const InstallDrives drives{i.a.root(), i.c.root()};
  const auto before = listing(i.c.root());
  EXPECT_EQ(importDrawRecord(drives), std::nullopt);  // a diskette has no record
  EXPECT_EQ(listing(i.c.root()), before);

  i.record("datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n1996-01-06;samstag;3;6;14;19;22;99;4\n");
  const auto bad = importDrawRecord(drives);
  ASSERT_TRUE(bad.has_value());
  EXPECT_NE(bad->find("nicht vollständig übernommen (quintob2-werkzeug endete mit Status 2)"), std::string::npos)
      << *bad;
  EXPECT_EQ(listing(i.c.root()), before);

  fs::remove(i.c.root() / "quintob2/quintob2-werkzeug");
  const auto missing = importDrawRecord(drives);
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find("nicht gestartet"), std::string::npos) << *missing;
}

}  // namespace
