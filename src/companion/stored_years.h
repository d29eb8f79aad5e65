#pragma once
// The stored history of the run's drive for the commands that read the stored draws
// (statistik, rueckblick, export, pruefen, gewinn), and the one German line that names each
// problem found while reading it, the same in every command.
#include <string>

#include "companion/tool.h"
#include "core/history/stored_history.h"

namespace companion {

// The stored history of the run's installed program directory.
core::StoredHistory storedHistory(const ToolRun& run, const core::HistoryRequest& request = {});

// "samstag/1995: nicht lesbar (keine gewöhnliche Datei)",
// "samstag/1993: Zeile 2: hier hört das Programm auf zu lesen (0 Ziehungen gelesen)",
// "ziehungsdaten.csv: nicht lesbar (keine Berechtigung)".
std::string problemText(const core::HistoryProblem& problem);

// A draw directory or a year file that could not be read at all.
bool unreadable(const core::HistoryProblem& problem);

// "samstag/1995", "samstag/1995 Nr 3".
std::string yearName(core::DrawType type, int year);

// What only pruefen names: a missing draw directory (the commands that count say it their way),
// a bad line or a stale entry of the date file, a year file that is a symbolic link.
bool checkOnly(const core::HistoryProblem& problem);

// For the commands that count the stored draws: an unreadable directory or year file ends the
// run (a ToolFailure naming it), a missing directory is wrong use when `missingIsWrong`, and
// every other problem but those checkOnly names goes to standard error and makes the status 1.
void reportProblems(ToolRun& run, const core::StoredHistory& history, bool missingIsWrong);

}  // namespace companion
