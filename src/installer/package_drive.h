#pragma once
// The installer of the Debian package: its drive A: is the diskette's copy under the package's
// share folder, and after the copy the installed companion brings in the package's draw record.
#include <filesystem>
#include <optional>
#include <string>

#include "installer/installer.h"

namespace installer {

// The records the package ships on its drive A:, beside quintob2/: the draws, then their
// Zusatzzahlen and prize quotas.
constexpr const char* kDrawRecordName = "ziehungen-6aus49.csv";
constexpr const char* kQuotaRecordName = "quoten-6aus49.csv";

// Drive A: of an installer started from `installerFolder` without QUINTOB2_DRIVE_A: that folder
// on a diskette (quintob2/ beside the installer); for an installer in <prefix>/games with no
// quintob2/ beside it, the package's <prefix>/share/games/quintoballe when that holds one;
// else the folder itself.
std::filesystem::path defaultDriveA(const std::filesystem::path& installerFolder);

// The installed companion <C>/quintob2/quintob2-werkzeug imports <A>/ziehungen-6aus49.csv and then
// <A>/quoten-6aus49.csv into drive C:, its lines going to the installer's output. A record that
// is not there (a diskette has neither) runs nothing. Answers the line that says what failed, if
// anything did.
std::optional<std::string> importDrawRecord(const InstallDrives& drives);

}  // namespace installer
