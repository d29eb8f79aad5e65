#pragma once
// Money and the player's Superzahl for the commands that count winnings (gewinn, kontrolle).
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "core/history/draw_quotas.h"
#include "core/history/winnings.h"

namespace companion {

// "1.234,50 €", "-3,00 €".
std::string euroText(core::Quota cents);
// The same for CSV: "1234.50".
std::string euroCsv(core::Quota cents);

// "1,20", "1.20", "0" as euro cents; other text is a ToolError naming `option`.
core::Quota centsOf(const std::string& text, const char* option);

// --superzahl N and --losnummer NNNNNNN (whose last digit is the Superzahl) on a command.
struct PlayerSuperzahl {
  std::optional<int> superzahl;
  std::string ticket;
};
void declarePlayerSuperzahl(CLI::App& command, PlayerSuperzahl& p);
// The player's Superzahl; wrong or contradicting input is a ToolError.
std::optional<int> playerSuperzahl(const PlayerSuperzahl& p);

// "2 × 4, 1 × 3+ZZ": the classes of `rows`, best first, by their short names; empty for none.
std::string classesText(const core::PrizeRows& rows);

// Why a win's amount is not known.
constexpr const char* kJackpotText = "Jackpot, Betrag unbekannt";
constexpr const char* kNoQuotaText = "ohne Quote";

}  // namespace companion
