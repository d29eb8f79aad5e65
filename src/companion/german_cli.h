#pragma once
// CLI11 in German: the help's headings and the parse errors' messages.
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace companion {

void makeGerman(CLI::App& app);
// `extras`: the arguments nobody took, in the order given (for the message of an ExtrasError).
std::string germanParseError(const CLI::ParseError& e, const std::vector<std::string>& extras = {});

}  // namespace companion
