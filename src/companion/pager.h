#pragma once
// Text longer than the terminal it goes to, shown through the player's pager.
#include <string>

namespace companion {

// The pager command: $PAGER, or "less -R" (which passes the reverse video on) when it is unset
// or empty.
std::string pagerCommand();

// The lines of the terminal on standard output; 0 when it does not say.
int terminalLines();

// Hands `text` to `command` (run by /bin/sh, its standard input a pipe) and waits for it to
// end. False when the pager could not be started (the shell found no such command), so that
// the caller shows the text itself; a pager that the player quits early is no failure.
bool showPaged(const std::string& text, const std::string& command);

}  // namespace companion
