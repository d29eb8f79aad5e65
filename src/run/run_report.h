#pragma once
// The text report of a full or reduced system: header and numbered row lines, appended to a
// file that the player names in the report directory.
#include <string>

#include "core/systems/report_form.h"
#include "run/pages.h"
#include "run/row_engine.h"
#include "state/program.h"

namespace run {

// Asks for the report name and opens the report for appending in "\quintob2\erfindung"
// (a refused name or a drive not ready asks again), then writes the 21 header lines from
// p.save's header values. Leaves the report open and activeSave at 1.
void writeSaveHeader(state::Program& p);

// The 21 header lines in code page 437.
std::string saveHeaderText(const state::Program& p);

// The name as the prompt takes it: leading blanks dropped, up to the first comma; a text in
// double quotes without them.
std::string reportNameOf(const std::string& typed);

// The steps of a save after its counting run found rows (header values set): the header, the
// writing run, closing, back to the draw directory and the closing key. A write that fails
// after the report was opened leaves what was written and tells the player.
void writeReport(state::Program& p, RunOutcome (*writingRun)(state::Program&, PageSink&));

}  // namespace run
