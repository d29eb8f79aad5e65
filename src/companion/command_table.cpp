#include "companion/command_table.h"

namespace {

constexpr ToolCommand kCommands[] = {
    {"pruefen", "Jahresdateien nennen, die nicht ganz lesbar sind", declarePruefen},
    {"import", "Ziehungen eines Archivs in die Jahresdateien bringen", declareImport},
    {"export", "Alle Ziehungen ausgeben: ziehung;jahr;woche;z1..z6", declareExport},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kCommands; }
