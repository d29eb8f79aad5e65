#include "companion/german_cli.h"

#include <memory>

namespace {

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
  auto formatter = std::make_shared<CLI::Formatter>();
  formatter->label("Usage", "Aufruf");
  formatter->label("OPTIONS", "OPTIONEN");
  formatter->label("SUBCOMMAND", "BEFEHL");
  formatter->label("SUBCOMMANDS", "BEFEHLE");
  formatter->label("Options", "Optionen");
  formatter->label("Positionals", "Argumente");
  formatter->label("Subcommands", "Befehle");
  formatter->label("REQUIRED", "(nötig)");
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

std::string germanParseError(const CLI::ParseError& e) {
  const std::string message = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) return "unerwartete Angabe: " + named(message);
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    if (message.starts_with("A subcommand")) return "kein Befehl angegeben";
    return "fehlende Angabe: " + beforeSuffix(message, " is required");
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e)) return "kein gültiger Wert: " + named(message);
  if (dynamic_cast<const CLI::ValidationError*>(&e)) return "ungültiger Wert: " + message;
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) return "falsche Zahl von Werten: " + message;
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return "Angaben schließen sich aus: " + message;
  return "falscher Aufruf: " + message;
}
