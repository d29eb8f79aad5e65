#include "companion/command_table.h"

namespace {

constexpr ToolCommand kCommands[] = {
    {"pruefen", "Jahresdateien prüfen, die das Programm nicht ganz lesen kann", declarePruefen},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kCommands; }
