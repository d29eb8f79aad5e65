#include "companion/command_table.h"

namespace {

constexpr ToolCommand kCommands[] = {
    {"pruefen", "Jahresdateien prüfen, die das Programm nicht ganz lesen kann", declarePruefen},
    {"bericht", "Einen Bericht als UTF-8 mit LF zeigen", declareBericht},
    {"garantie", "Garantiematrix eines Systems, mit Lücken", declareGarantie},
    {"verteilung", "Ein System über alle 13.983.816 Ziehungen", declareVerteilung},
    {"rueckblick", "Ein System über die gespeicherten Ziehungen", declareRueckblick},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kCommands; }
