#include "companion/tool.h"

#include <cerrno>
#include <memory>

#include "companion/command_table.h"
#include "companion/german_cli.h"

using namespace core;

namespace companion {

using namespace host;

namespace {

bool isCommand(const std::string& name) {
  for (const ToolCommand& command : toolCommands())
    if (name == command.name) return true;
  return false;
}

// For the shell's completion, never in the help: the commands, or one command's options and
// arguments (CLI11's names, "--von WERT" for an option that takes a value), one a line.
void listForCompletion(const CLI::App& app, const std::vector<std::string>& args, std::ostream& out) {
  if (args.size() < 2) {
    for (const ToolCommand& command : toolCommands()) out << command.name << "\n";
    return;
  }
  for (const CLI::App* sub : app.get_subcommands({}))
    if (sub->get_name() == args[1])
      for (const CLI::Option* option : sub->get_options()) {
        if (option->get_group().empty()) continue;
        out << option->get_name() << (!option->get_positional() && option->get_items_expected_min() > 0 ? " WERT" : "")
            << "\n";
      }
}

}  // namespace

int runTool(const std::vector<std::string>& args, ToolRun& run) {
  CLI::App app{
      "Werkzeug zu QUINTOBALLE V2.0: Ziehungsarchive, Berichte und Auswertungen auf "
      "Laufwerk C: (QUINTOB2_DRIVE_C, sonst $HOME).",
      kToolName};
  makeGerman(app);
  app.require_subcommand(1);
  app.add_flag("--version")->description("Die Version zeigen und beenden (vor jedem Befehl)");
  for (const ToolCommand& command : toolCommands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.summary);
    makeGerman(*sub);
    command.declare(*sub, run);
  }
  if (!args.empty() && args.front() == "--version") {
    run.out << kToolName << " " << kToolVersion << "\n";
    return kDone;
  }
  if (!args.empty() && args.front() == kCompletionListing) {
    listForCompletion(app, args, run.out);
    return kDone;
  }
  if (!args.empty() && !args.front().starts_with("-") && !isCommand(args.front())) {
    run.err << kToolName << ": unbekannter Befehl: " << args.front() << " (Hilfe: " << kToolName << " --help)\n";
    return kWrongUse;
  }
  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    CLI::App* asked = &app;
    for (CLI::App* sub : app.get_subcommands()) asked = sub;
    // A command's usage line names the program too.
    run.out << asked->help(asked == &app ? "" : kToolName);
    return kDone;
  } catch (const CLI::CallForAllHelp&) {
    run.out << app.help("", CLI::AppFormatMode::All);
    return kDone;
  } catch (const CLI::ParseError& e) {
    // One line: what is wrong, and where the help is.
    std::string help = kToolName;
    for (CLI::App* sub : app.get_subcommands()) help += " " + sub->get_name();
    run.err << kToolName << ": " << germanParseError(e, app.remaining(true)) << " (Hilfe: " << help << " --help)\n";
    return kWrongUse;
  } catch (const ToolError& e) {
    run.err << kToolName << ": " << e.what() << "\n";
    return kWrongUse;
  } catch (const ToolFailure& e) {
    run.err << kToolName << ": " << e.what() << "\n";
    return kDoneInPart;
  }
  return run.status;
}

}  // namespace companion
