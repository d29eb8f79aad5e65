#include "companion/money_texts.h"

#include <regex>

#include "companion/text_table.h"
#include "companion/tool_errors.h"
#include "core/base/input_quote.h"

using namespace core;

namespace companion {

namespace {

constexpr int kTicketDigits = 7;
constexpr Quota kCentsPerEuro = 100;

std::string twoDigits(Quota cents) { return (cents < 10 ? "0" : "") + std::to_string(cents); }

}  // namespace

std::string euroText(Quota cents) {
  const Quota magnitude = cents < 0 ? -cents : cents;
  return (cents < 0 ? "-" : "") + groupedCount(static_cast<Count>(magnitude / kCentsPerEuro)) + "," +
         twoDigits(magnitude % kCentsPerEuro) + " €";
}

std::string euroCsv(Quota cents) {
  const Quota magnitude = cents < 0 ? -cents : cents;
  return (cents < 0 ? "-" : "") + std::to_string(magnitude / kCentsPerEuro) + "." +
         twoDigits(magnitude % kCentsPerEuro);
}

Quota centsOf(const std::string& text, const char* option) {
  static const std::regex form(R"(([0-9]{1,6})(?:[,.]([0-9]{1,2}))?)");
  std::smatch match;
  if (!std::regex_match(text, match, form))
    throw ToolError(std::string(option) + ": \"" + quotedInput(text) + "\" ist kein Betrag in Euro (etwa 0,50)");
  std::string cents = match[2].str();
  if (cents.size() == 1) cents += "0";
  return std::stoll(match[1].str()) * kCentsPerEuro + (cents.empty() ? 0 : std::stoll(cents));
}

void declarePlayerSuperzahl(CLI::App& command, PlayerSuperzahl& p) {
  command.add_option("--superzahl", p.superzahl, "die eigene Superzahl (0 bis 9)")->option_text("N");
  command.add_option("--losnummer", p.ticket, "Losnummer, ihre letzte Ziffer ist die Superzahl")
      ->option_text("NNNNNNN");
}

std::optional<int> playerSuperzahl(const PlayerSuperzahl& p) {
  if (p.superzahl && (*p.superzahl < 0 || *p.superzahl > 9))
    throw ToolError("--superzahl: " + std::to_string(*p.superzahl) + " ist keine Superzahl (0 bis 9)");
  if (p.ticket.empty()) return p.superzahl;
  if (p.ticket.size() != kTicketDigits || p.ticket.find_first_not_of("0123456789") != std::string::npos)
    throw ToolError("--losnummer: \"" + quotedInput(p.ticket) + "\" ist keine Losnummer (sieben Ziffern)");
  const int fromTicket = p.ticket.back() - '0';
  if (p.superzahl && *p.superzahl != fromTicket)
    throw ToolError("--superzahl " + std::to_string(*p.superzahl) + " ist nicht die letzte Ziffer der Losnummer " +
                    p.ticket);
  return fromTicket;
}

std::string classesText(const PrizeRows& rows) {
  std::string text;
  for (std::size_t c = 0; c < kQuotaClasses; ++c) {
    if (rows[c] == 0) continue;
    text += (text.empty() ? "" : ", ") + groupedCount(rows[c]) + " × " +
            std::string(quotaClassName(static_cast<QuotaClass>(c)));
  }
  return text;
}

}  // namespace companion
