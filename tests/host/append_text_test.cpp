#include "host/append_text.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/file_size_limit.h"
#include "support/fixture.h"

using namespace host;

namespace fs = std::filesystem;

namespace {

// The text of a DOS file: what stands before its first end-of-file mark.
std::string textOf(const std::string& bytes) { return bytes.substr(0, bytes.find('\x1a')); }

// A process killed in the middle of an append leaves the file's text as it was, and the next
// append goes where the killed one would have gone.
TEST(TextAppend, AnAppendKilledBeforeItCountsLeavesTheTextAsItWas) {
  struct Case {
    const char* what;
    std::string before;
  };
  const Case cases[] = {{"a new file", ""},
                        {"an old file", "alt\r\n"},
                        {"an old file with its mark", std::string("alt\r\n\x1a") + std::string(100, '-')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive drive;
    if (!c.before.empty()) drive.file("erfindung/r", c.before);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::error_code failed;
      TextAppend append = TextAppend::open(drive.dir("erfindung"), "r", failed);
      if (failed || append.write("kopf\r\n") || append.write(" 1 :\t 1 ")) _exit(1);
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(textOf(drive.read("erfindung/r")), textOf(c.before));
    ASSERT_FALSE(appendTextRecord(drive.dir("erfindung") / "r", "neu\r\n"));
    EXPECT_EQ(drive.read("erfindung/r"), textOf(c.before) + "neu\r\n");
  }
}

// A record that cannot be written (the disk full, a size limit) leaves no trace: an old file
// byte for byte, no new file, not even an empty one.
TEST(TextAppend, AFailedRecordLeavesNoTrace) {
  for (const char* before : {static_cast<const char*>(nullptr), "alt\r\n\x1a rest"}) {
    SCOPED_TRACE(before ? "an old file" : "a new name");
    TempDrive drive;
    if (before) drive.file("erfindung/r", before);
    {
      FileSizeLimit limit(before ? 8 : 0);
      EXPECT_TRUE(appendTextRecord(drive.dir("erfindung") / "r", std::string(100, 'n')));
    }
    if (before)
      EXPECT_EQ(drive.read("erfindung/r"), before);
    else
      EXPECT_TRUE(fs::is_empty(drive.dir("erfindung")));
  }
}

// Until it is committed, a reader of the file sees none of the append; an abandoned one is
// put back.
TEST(TextAppend, TheTextCountsOnlyOnceCommitted) {
  TempDrive drive;
  drive.file("erfindung/r", "alt\r\n");
  std::error_code failed;
  {
    TextAppend append = TextAppend::open(drive.dir("erfindung"), "r", failed);
    ASSERT_FALSE(failed);
    ASSERT_FALSE(append.write("verworfen\r\n"));
    EXPECT_EQ(textOf(drive.read("erfindung/r")), "alt\r\n");
  }
  EXPECT_EQ(drive.read("erfindung/r"), "alt\r\n");
  TextAppend append = TextAppend::open(drive.dir("erfindung"), "r", failed);
  ASSERT_FALSE(append.write("neu\r\n"));
  ASSERT_FALSE(append.write("mehr\r\n"));
  EXPECT_EQ(textOf(drive.read("erfindung/r")), "alt\r\n");
  ASSERT_FALSE(append.commit());
  EXPECT_EQ(drive.read("erfindung/r"), "alt\r\nneu\r\nmehr\r\n");
}

}  // namespace
