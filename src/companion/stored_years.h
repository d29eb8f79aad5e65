#pragma once
// The year files of one draw type as the program reads them, for the commands that count the
// stored draws (rueckblick, statistik): a draw directory or year file that cannot be read ends
// the command with status 1; a year file the program stops reading early gets a note.
#include <filesystem>
#include <string>
#include <vector>

#include "core/history/year_files.h"

namespace companion {

// readYearFiles, with an unreadable directory a ToolFailure.
std::vector<core::YearFileRead> readStoredYears(const std::filesystem::path& dir, int firstYear);

// A ToolFailure naming `where` ("samstag/1995") when the file could not be read.
void requireReadable(const core::YearFileRead& file, const std::string& where);

// "samstag/1993: Zeile 2: hier hört das Programm auf zu lesen, 0 Ziehungen gezählt"; empty when
// the program reads the file to the end.
std::string partlyReadNote(const core::YearFileRead& file, const std::string& where);

}  // namespace companion
