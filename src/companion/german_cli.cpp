#include "companion/german_cli.h"
#include "core/base/input_quote.h"

#include "companion/text_table.h"

#include <algorithm>
#include <memory>
#include <string_view>

using namespace core;

namespace companion {

namespace {

constexpr std::size_t kHelpColumns = 80;

// The prose of a help, the description above and the footer below, is written a paragraph a
// line and broken here to fit a terminal of 80 columns.
class GermanFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* app) const override {
    return wrappedText(Formatter::make_description(app), kHelpColumns);
  }
  std::string make_footer(const CLI::App* app) const override {
    return wrappedText(Formatter::make_footer(app), kHelpColumns);
  }
};

// What follows the last ": " of an English message names the argument; else the message itself.
std::string named(const std::string& message) {
  std::size_t colon = message.rfind(": ");
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

std::string beforeSuffix(const std::string& message, const std::string& suffix) {
  if (message.size() > suffix.size() && message.ends_with(suffix))
    return message.substr(0, message.size() - suffix.size());
  return message;
}

}  // namespace

void makeGerman(CLI::App& app) {
  auto formatter = std::make_shared<GermanFormatter>();
  formatter->label("Usage", "Aufruf");
  formatter->label("OPTIONS", "OPTIONEN");
  formatter->label("SUBCOMMAND", "BEFEHL");
  formatter->label("SUBCOMMANDS", "BEFEHLE");
  formatter->label("Options", "Optionen");
  formatter->label("Positionals", "Argumente");
  formatter->label("Subcommands", "Befehle");
  // ASCII only: the help's columns count bytes.
  formatter->label("REQUIRED", "(Pflicht)");
  formatter->label("TEXT", "TEXT");
  formatter->label("INT", "ZAHL");
  formatter->label("UINT", "ZAHL");
  formatter->label("FLOAT", "ZAHL");
  formatter->label("Excludes", "Nicht mit");
  formatter->label("Needs", "Braucht");
  formatter->column_width(28);
  app.formatter(formatter);
  app.option_defaults()->group("Optionen");
  app.set_help_flag("-h,--help", "Diese Hilfe zeigen und beenden");
  app.group("Befehle");
  app.footer("");
}

// CLI11's messages name the option with the value given: room for both, not for a huge value.
constexpr std::size_t kQuotedOption = 80;

std::string germanParseError(const CLI::ParseError& e, const std::vector<std::string>& extras) {
  const std::string message = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    // CLI11's message joins them back to front: named as they were given.
    std::string given;
    for (const std::string& extra : extras) given += (given.empty() ? "" : " ") + extra;
    return "unerwartete Angabe: " + quotedInput(extras.empty() ? named(message) : given, kQuotedOption);
  }
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    if (message.starts_with("A subcommand")) return "kein Befehl angegeben";
    return "fehlende Angabe: " + beforeSuffix(message, " is required");
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e))
    return "kein gültiger Wert: " + quotedInput(named(message), kQuotedOption);
  if (dynamic_cast<const CLI::ValidationError*>(&e)) return "ungültiger Wert: " + quotedInput(message, kQuotedOption);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // The option's name comes first in CLI11's message ("--zahlen: 1 required TEXT missing").
    const std::string option = message.substr(0, message.find(':'));
    if (message.ends_with("missing")) return option + ": der Wert fehlt";
    if (message.find("At Most") != std::string::npos) return option + ": nur einmal erlaubt";
    return "falsche Zahl von Werten bei " + option;
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&e))
    return "Angaben schließen sich aus: " + quotedInput(message, kQuotedOption);
  return "falscher Aufruf: " + quotedInput(message, kQuotedOption);
}

}  // namespace companion
