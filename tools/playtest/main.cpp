/*
 * Turns a command line into one run of the playtest tool. CLI11 checks what was typed and writes
 * it into a CommandLine, ToOptions makes Options of that, and Run picks the function by the
 * subcommand's name. Parsing has to come first, because the later steps rely on its checks and do
 * not repeat them. The process ends with 0 on success, 2 for a command line that was refused, and
 * EXIT_FAILURE when the run itself fails.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/needed_resources.h"
#include "app/window_size.h"
#include "engine/core/log.h"
#include "hub/core/language/game_multi_lang.h"
#include "tools/playtest/commands/commands.h"

namespace playtest {
namespace {

constexpr int kBadUsage = 2;

// What was typed, before it is made into Options.
struct CommandLine {
  // These initial values are the defaults, and capture_default_str copies them into the help. The
  // subcommands share the fields, which works because just one of them is accepted per run.
  std::uint64_t seed = 1;
  std::string size = "540x960";
  std::string dataFolder;
  std::string settingsFile;
  std::string language;
  std::vector<std::string> stored;
  bool verbose = false;

  std::string game;
  std::string shotsFolder;
  float minutes = 2;
  int rounds = 1;
};

// CLI11 takes an empty result as approval and anything else as the error message. "KEY=" passes,
// and stores an empty text.
std::string CheckAssignment(const std::string& text) { return text.find('=') == text.npos ? "not KEY=VALUE" : ""; }

// The options keep references to the fields of line, so it must outlive the parsing. The command
// returned belongs to tool.
CLI::App& AddCommand(CLI::App& tool, CommandLine& line, std::string name, std::string purpose) {
  CLI::App& command = *tool.add_subcommand(std::move(name), std::move(purpose));
  command.add_option("--seed", line.seed, "The same seed gives the same run")->capture_default_str();
  command.add_option("--size", line.size, "WxH of the window")->check(app::CheckWindowSize)->capture_default_str();
  command.add_option("--data", line.dataFolder, "The data folder, in place of a fresh one");
  command.add_option("--settings", line.settingsFile, "Settings of the build");
  command.add_option("--language", line.language, "Stored before the start")->check(CLI::IsMember({"En", "Fa"}));
  // Without allow_extra_args(false) a vector option would swallow the words after it. In "bot
  // --set A=1 GAME", GAME has to remain the positional argument.
  command.add_option("--set", line.stored, "KEY=VALUE, a preference stored before the start")
      ->check(CheckAssignment)
      ->allow_extra_args(false);
  command.add_flag("--verbose", line.verbose, "Log more than warnings and errors");
  return command;
}

void AddCommands(CLI::App& tool, CommandLine& line) {
  CLI::App& bot = AddCommand(tool, line, "bot", "Plays a game to its goal");
  bot.add_option("GAME", line.game, "A registry name")->required();
  bot.add_option("--shots", line.shotsFolder, "A folder for pictures of every screen and of the action");

  CLI::App& monkey = AddCommand(tool, line, "monkey", "Abuses a game at random");
  monkey.add_option("GAME", line.game, "A registry name, or all")->required();
  monkey.add_option("--minutes", line.minutes, "Of game time")->check(CLI::PositiveNumber)->capture_default_str();

  CLI::App& bench = AddCommand(tool, line, "bench", "Times the bot's play");
  bench.add_option("GAME", line.game, "A registry name, or all")->required();

  CLI::App& tour = AddCommand(tool, line, "tour", "Opens, plays and leaves every game, to show leaks");
  tour.add_option("--rounds", line.rounds, "How often")->check(CLI::PositiveNumber)->capture_default_str();

  AddCommand(tool, line, "script", "Answers commands on standard input, one a line");
  tool.require_subcommand(1);
}

// The type follows from the spelling: "3" becomes an int, "3.5" a float, and the rest stays text,
// including "true". Text that is not JSON yields a discarded value instead of an exception, and so
// falls through to the last return.
engine::prefs::Value ParseValue(const std::string& text) {
  const Json number = Json::parse(text, nullptr, false);
  if (number.is_number_integer()) return number.get<int>();
  if (number.is_number_float()) return number.get<float>();
  return text;
}

Options ToOptions(const CommandLine& line) {
  // The size can be dereferenced because CheckWindowSize has already passed it during parsing.
  Options options{.seed = line.seed, .size = *app::ParseWindowSize(line.size), .dataFolder = line.dataFolder};
  if (!line.settingsFile.empty()) options.settings = platform::LoadSettings(line.settingsFile);
  // Stored before the assignments below, so a --set of the same key overrides --language.
  if (!line.language.empty()) options.stored[hub::GameMultiLang::kLanguageKey] = line.language;
  for (const std::string& assignment : line.stored) {
    // Only the first "=" splits: "a=b=c" stores "b=c" under "a". There is one to find, thanks to
    // CheckAssignment.
    const std::size_t equals = assignment.find('=');
    options.stored[assignment.substr(0, equals)] = ParseValue(assignment.substr(equals + 1));
  }
  return options;
}

bool Run(const std::string& command, const CommandLine& line) {
  const Options options = ToOptions(line);
  if (command == "bot") return RunBot(options, line.game, line.shotsFolder);
  if (command == "tour") return RunTour(options, line.rounds);
  if (command == "script") return RunScript(options);
  // Only bench and monkey get this far, the parser having refused unknown names.
  return ForEachGame(line.game, [&](std::string_view game) {
    return command == "bench" ? RunBench(options, game) : RunMonkey(options, game, line.minutes);
  });
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
  CLI::App tool(
      "Plays the real app with no window. Answers are JSON, one object a line; the log goes to standard error.");
  playtest::CommandLine line;
  playtest::AddCommands(tool, line);
  try {
    tool.parse(count, arguments);
  } catch (const CLI::ParseError& outcome) {
    // A request for help arrives as a ParseError too, with a code of 0. The library's various
    // error codes are folded into one.
    return tool.exit(outcome) == EXIT_SUCCESS ? EXIT_SUCCESS : playtest::kBadUsage;
  }

  if (!line.verbose) engine::log::SetThreshold(engine::log::Level::Warning);
  // There is a front element because require_subcommand(1) makes the parsing fail without one.
  const std::string command = tool.get_subcommands().front()->get_name();
  const bool succeeded = playtest::Attempt([&] {
    app::CheckResources();
    return playtest::Run(command, line);
  });
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
