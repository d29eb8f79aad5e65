#include "companion/command_table.h"

namespace {

constexpr ToolCommand kCommands[] = {
    {"pruefen", "Jahresdateien prüfen, die das Programm nicht ganz lesen kann", declarePruefen},
    {"bericht", "Einen Bericht des Berichtsverzeichnisses als UTF-8 zeigen", declareBericht},
    {"garantie", "Garantiematrix eines Systems: t Richtige wenn m gezogen, mit Lücken", declareGarantie},
    {"verteilung", "Ein System über alle 13.983.816 Ziehungen: beste Reihe und Chancen", declareVerteilung},
    {"rueckblick", "Ein System über die Ziehungen der Jahresdateien nachgespielt", declareRueckblick},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kCommands; }
