#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "state/program_error.h"
#include "state/text_files.h"
#include "support/fixture.h"

namespace {

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ProgramError& e) {
    return e.number;
  }
  return 0;
}

// Names that are no regular file are refused at once, never waited on.
TEST(TextFiles, SpecialFilesAreRefusedWithoutBlocking) {
  TempDrive drive;
  auto dir = drive.dir("erfindung");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_symlink(drive.dir("samstag"), dir / "link");

  EXPECT_EQ(errorOf([&] { ReportFile f(dir, "pipe"); }), errors::kBadFileName);
  EXPECT_EQ(errorOf([&] { ReportFile f(dir, "sub"); }), errors::kBadFileName);
  EXPECT_EQ(errorOf([&] { ReportFile f(dir, "link"); }), errors::kBadFileName);
  EXPECT_NE(errorOf([&] { readTextFile(dir / "pipe"); }), 0);
  EXPECT_EQ(errorOf([&] { readTextFile(dir / "missing"); }), errors::kFileNotFound);
}

TEST(TextFiles, AppendContinuesAtEndOfFileMark) {
  TempDrive drive;
  drive.file("samstag/1994", std::string(" 3 \r\n\x1a junk", 11));
  appendRecord(drive.dir("samstag") / "1994", " 7 \r\n");
  EXPECT_EQ(drive.read("samstag/1994"), " 3 \r\n 7 \r\n");
}

}  // namespace
