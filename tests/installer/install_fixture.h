#pragma once
// Drives the installer's steps on a scripted console and records every screen it shows.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "console/scripted_console.h"
#include "installer/installer.h"

// The diskette the build assembles.
inline std::filesystem::path builtDiskette() { return std::filesystem::path(QUINTOB2_BIN_DIR) / ".." / "diskette"; }

class RecordingConsole : public ScriptedConsole {
 public:
  void present(const Screen& screen) override {
    ScriptedConsole::present(screen);
    shown.push_back(screen);
  }
  std::vector<Screen> shown;  // shown[k - 1] is the screen after step k
};

struct InstallRun {
  std::vector<std::string> run(const std::filesystem::path& driveA, const std::filesystem::path& driveC) {
    return runInstaller(console, {driveA, driveC}, [this](const Screen& s) {
      atKeyWait = s;
      ++keyWaits;
    });
  }
  RecordingConsole console;
  Screen atKeyWait;
  int keyWaits = 0;
};

// Every entry below a folder with its type, size and modification time.
inline std::map<std::string, std::string> listing(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    auto time = fs::last_write_time(e.path()).time_since_epoch().count();
    std::string size = e.is_regular_file() ? std::to_string(e.file_size()) : "dir";
    entries[fs::relative(e.path(), root).string()] = size + " " + std::to_string(time);
  }
  return entries;
}
