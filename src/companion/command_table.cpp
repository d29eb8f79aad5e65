#include "companion/command_table.h"

using namespace core;

namespace companion {

namespace {

constexpr ToolCommand kCommands[] = {
    {"pruefen", "Jahresdateien nennen, die nicht ganz lesbar sind", declarePruefen},
    {"import", "Ziehungen eines Archivs in die Jahresdateien bringen", declareImport},
    {"export", "Alle Ziehungen ausgeben: ziehung;jahr;woche;z1..z6", declareExport},
    {"bericht", "Einen Bericht als UTF-8 mit LF zeigen", declareBericht},
    {"garantie", "Garantiematrix eines Systems, mit Lücken", declareGarantie},
    {"verteilung", "Ein System über alle 13.983.816 Ziehungen", declareVerteilung},
    {"rueckblick", "Ein System über die gespeicherten Ziehungen", declareRueckblick},
    {"gewinn", "Was ein System gewonnen hätte, in Euro", declareGewinn},
    {"kontrolle", "Gewinnreihen eines Systems in der neuesten Ziehung", declareKontrolle},
    {"statistik", "Häufigkeit und Lücken der Zahlen, Klassen, Test", declareStatistik},
    {"verkuerzen", "Wenige Reihen mit Garantie \"T wenn M\" bauen", declareVerkuerzen},
    {"schein", "Reihen auf Lottoscheinen: Text, PDF oder PNG", declareSchein},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kCommands; }

}  // namespace companion
