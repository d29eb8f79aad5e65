// The real quintob2 in a terminal: tmux on a socket of its own, keys by send-keys, the screen
// read back by capture-pane.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/fixture.h"
#include "support/shell_output.h"

namespace {

const std::string kProgram = std::string(QUINTOB2_BIN_DIR) + "/quintob2";

bool tmuxPresent() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// One tmux server with one pane that runs quintob2, then prints its exit code and the
// terminal modes, and stays open so that they can be read.
class Terminal {
 public:
  Terminal(const std::filesystem::path& driveC, int width, int height, const std::string& environment = "") {
    static int serial = 0;
    socket_ = "quintob2-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    const std::string pane = "env QUINTOB2_DRIVE_C='" + driveC.string() + "' LC_ALL=C.UTF-8 " + environment + " '" + kProgram +
                             "'; echo \"rc=\\$?\"; stty -a; exec sleep 600";
    tmux("new-session -d -s q -x " + std::to_string(width) + " -y " + std::to_string(height) + " \"" + pane +
         "\"");
  }
  ~Terminal() { tmux("kill-server"); }

  std::string tmux(const std::string& args) const {
    return output("env TERM=xterm-256color tmux -u -L " + socket_ + " " + args + " 2>/dev/null");
  }
  void keys(const std::string& keyNames) const { tmux("send-keys -t q " + keyNames); }
  void resize(int width, int height) const {
    tmux("resize-window -t q -x " + std::to_string(width) + " -y " + std::to_string(height));
  }

  // The pane as lines of text (wrapped lines joined).
  std::vector<std::string> lines() const {
    std::vector<std::string> rows;
    std::istringstream in(tmux("capture-pane -p -J -t q"));
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
  }
  std::string text() const { return tmux("capture-pane -p -J -t q"); }
  // A screen row (1-25) as UTF-8.
  std::string row(int r) const {
    auto all = lines();
    return r - 1 < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(r - 1)] : "";
  }

  // Waits until the pane shows the text; false after the timeout.
  bool waitFor(const std::string& what, double seconds = 10) const {
    return waitUntil([&] { return text().find(what) != std::string::npos; }, seconds);
  }
  bool waitUntil(const std::function<bool()>& ready, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
  }

 private:
  std::string socket_;
};

// Code points of a UTF-8 row from column c (1-based), n of them.
std::string columns(const std::string& row, int c, int n) {
  std::string out;
  int column = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(row[i]);
    if ((b & 0xC0) != 0x80) ++column;
    if (column >= c && column < c + n) out.push_back(row[i]);
  }
  return out;
}

void expectCookedMode(const Terminal& t) {
  const std::string modes = t.text();
  EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
  EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
  EXPECT_EQ(modes.find("-echo "), std::string::npos) << modes;
}

// Display mode, introduction, up to the DIRECTORY menu.
void startToDirectory(const Terminal& t) {
  ASSERT_TRUE(t.waitFor("Ihr  wahl  bitte ?")) << t.text();
  t.keys("1 Enter");
  ASSERT_TRUE(t.waitFor("Q U I N T O B A L L E")) << t.text();
  t.keys("x");
  ASSERT_TRUE(t.waitFor("0 Ende")) << t.text();
}

TEST(Terminal, WholeRunEndsWithTheTerminalInCookedMode) {
  if (!tmuxPresent()) GTEST_SKIP() << "tmux is not installed";
  TempDrive drive;
  Terminal t(drive.root(), 80, 25);
  startToDirectory(t);

  // The clock in the DIRECTORY box runs.
  const std::string firstTime = columns(t.row(8), 68, 8);
  EXPECT_TRUE(t.waitUntil([&] { return columns(t.row(8), 68, 8) != firstTime; }, 3)) << firstTime;
  EXPECT_EQ(columns(t.row(7), 68, 8).substr(0, 2), "- ");
  EXPECT_EQ(columns(t.row(25), 1, 3), "╚══");

  // Once round the ring and back a little, each menu recognised by its first option.
  struct Step {
    const char* key;
    int column;
    std::string option;
  };
  const Step filter{"", 7, "1 Neue Systemzahl"}, full{"", 17, "1 Zeigen"}, reduced{"", 29, "1 Zeigen"},
      utility{"", 43, "1 Ziehungen ansehen"}, rows176{"", 54, "1 Selbst definieren"}, directory{"", 67, "0 Ende"};
  const std::vector<std::pair<std::string, Step>> ring = {
      {"Right", filter}, {"Right", full},    {"M", reduced},   {"Right", utility}, {"Right", rows176},
      {"Right", directory}, {"Left", rows176}, {"K", utility}, {"M", rows176},     {"Right", directory}};
  for (const auto& [key, step] : ring) {
    t.keys(key);
    const int n = static_cast<int>(step.option.size());
    EXPECT_TRUE(t.waitUntil([&, n] { return columns(t.row(3), step.column, n) == step.option; }, 5))
        << "after " << key << ":\n" << t.text();
  }

  t.keys("0");
  ASSERT_TRUE(t.waitFor("QUINTOBALLE V3.0")) << t.text();
  t.keys("Space");
  ASSERT_TRUE(t.waitFor("rc=0")) << t.text();
  expectCookedMode(t);
}

TEST(Terminal, TooSmallShowsANoticeAndTheScreenComesBack) {
  if (!tmuxPresent()) GTEST_SKIP() << "tmux is not installed";
  TempDrive drive;
  Terminal t(drive.root(), 80, 24);
  startToDirectory(t);
  // 80 x 24: everything but the bottom border row.
  EXPECT_NE(t.row(24).find("<- Menu"), std::string::npos) << t.text();
  EXPECT_EQ(t.text().find("\n╚═"), std::string::npos) << t.text();

  t.resize(70, 20);
  EXPECT_TRUE(t.waitFor("Das Fenster ist zu klein.")) << t.text();
  t.keys("0");  // nobody sees what it would do: dropped
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  t.resize(80, 25);
  EXPECT_TRUE(t.waitUntil([&] { return columns(t.row(25), 1, 2) == "╚═"; }, 5)) << t.text();
  EXPECT_NE(t.row(3).find("0 Ende"), std::string::npos) << t.text();
  EXPECT_NE(t.row(13).find("QUINTOBALLE V2.0: \\SAMSTAG"), std::string::npos) << t.text();

  // Ctrl-C ends the run at the next wait, with the terminal restored.
  t.keys("C-c");
  ASSERT_TRUE(t.waitFor("rc=130")) << t.text();
  expectCookedMode(t);
}

TEST(Terminal, TerminalTypesThatCannotShowTheScreenAreRefused) {
  if (!tmuxPresent()) GTEST_SKIP() << "tmux is not installed";
  for (const char* type : {"nonexistent-terminal", "dumb"}) {
    TempDrive drive;
    Terminal t(drive.root(), 80, 25, std::string("TERM=") + type);
    ASSERT_TRUE(t.waitFor("rc=2")) << t.text();
    EXPECT_NE(t.text().find(std::string("quintob2: das Terminal \"") + type + "\""), std::string::npos) << t.text();
    expectCookedMode(t);
  }
}

TEST(Terminal, WithoutATerminalOneLineOnStderrAndFailure) {
  TempDrive drive;
  const std::string err = (drive.root() / "stderr.txt").string();
  const std::string command = "QUINTOB2_DRIVE_C='" + drive.root().string() + "' '" + kProgram +
                              "' </dev/null >/dev/null 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::ifstream in(err);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Terminal"), std::string::npos) << lines[0];
}

}  // namespace
