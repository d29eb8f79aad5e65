#pragma once
// Why a file could not be read or written, in German, for the lines the programs print.
#include <string>
#include <system_error>

namespace host {

// The host's reason in German: a text of its own for every error a file, a directory, the
// drive's lock or an output can meet; any other as "Systemfehler N (ENAME)".
std::string reasonText(std::error_code failure);

}  // namespace host
