// The real installer from the built diskette on a terminal (tmux at 80 x 25), then the
// installed program on the drive it made.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "install_fixture.h"
#include "support/fixture.h"
#include "support/tmux_pane.h"

namespace fs = std::filesystem;

namespace {

TEST(InstallTerminal, InstallsThenTheProgramStartsOnTheInstalledDrive) {
  if (!tmuxPresent()) GTEST_SKIP() << "tmux is not installed";
  TempDrive c(false);
  const std::string env = "ASAN_OPTIONS=detect_leaks=0 QUINTOB2_DRIVE_C=" + shellWord(c.root().string()) + " ";
  TmuxPane pane(env + shellWord((builtDiskette() / "installer").string()) + "; " + env +
                    shellWord((c.root() / "quintob2" / "quintob2").string()) + "; sleep 30",
                80, 25);

  EXPECT_TRUE(pane.waitFor("** Installation beendet **", 15)) << pane.text();
  EXPECT_NE(pane.row(10).find("** Installation beendet **"), std::string::npos) << pane.text();
  EXPECT_NE(pane.row(14).find("QUINTOB2 von ihr Festplatte gestartet."), std::string::npos) << pane.text();
  EXPECT_TRUE(fs::is_regular_file(c.dir("samstag") / "2030"));

  // The key that ends the installer is left for the program: it is the answer to its first
  // question.
  pane.keys("1");
  EXPECT_TRUE(pane.waitFor("BILDSCHIRM", 15)) << pane.text();
  EXPECT_TRUE(pane.waitFor("bitte ? 1", 15)) << pane.text();
  EXPECT_NE(pane.row(12).find("bitte ? 1"), std::string::npos) << pane.text();
  pane.keys("Enter");
  EXPECT_TRUE(pane.waitFor("Q U I N T O B A L L E", 15)) << pane.text();
  pane.keys("Space");
  EXPECT_TRUE(pane.waitFor("Mittw.B", 15)) << pane.text();
  const std::string s = pane.text();
  EXPECT_NE(pane.row(1).find("DIRECTORY"), std::string::npos) << s;
  EXPECT_NE(pane.row(3).find("0 Ende"), std::string::npos) << s;
  EXPECT_NE(pane.row(6).find("3 Mittw.B"), std::string::npos) << s;
  EXPECT_NE(s.find("SAMSTAG"), std::string::npos) << s;
}

TEST(InstallTerminal, WithoutATerminalOneLineAndAFailure) {
  TempDrive c(false);
  const fs::path err = c.root() / "stderr";
  int status = std::system(("QUINTOB2_DRIVE_C=" + shellWord(c.root().string()) + " " +
                            shellWord((builtDiskette() / "installer").string()) + " </dev/null >/dev/null 2>" +
                            shellWord(err.string())).c_str());
  EXPECT_NE(status, 0);
  std::ifstream in(err);
  std::string first, rest;
  std::getline(in, first);
  std::getline(in, rest, '\0');
  EXPECT_NE(first.find("Terminal"), std::string::npos) << first;
  EXPECT_TRUE(rest.empty()) << rest;
  EXPECT_FALSE(fs::exists(c.root() / "quintob2"));
}

}  // namespace
