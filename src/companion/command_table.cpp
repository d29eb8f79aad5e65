#include "companion/command_table.h"

namespace {

constexpr ToolCommand kCommands[] = {
    {"pruefen", "Jahresdateien prüfen, die das Programm nicht ganz lesen kann", declarePruefen},
    {"import", "Ziehungen eines Archivs in die Jahresdateien bringen", declareImport},
    {"export", "Alle Ziehungen als ziehung;jahr;woche;z1..z6 ausgeben", declareExport},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kCommands; }
