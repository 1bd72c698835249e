#include "app/window/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

fs::path UsersDataFolder() {
  const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : FromEnvironment("HOME") / ".local/share") / "ludomax";
}

}  // namespace

Options ReadOptions(int count, char** arguments) {
  std::string dataFolder = UsersDataFolder();
  std::string settingsFile;
  std::string size;

  CLI::App line("Ludomax: nineteen small games in one box. The mouse is a finger, and Escape is the back key.");
  line.add_option("--data-dir", dataFolder, "Where scores and saves are kept")->type_name("DIR")->capture_default_str();
  line.add_option("--settings", settingsFile, "Settings of the build, as in settings.example.json")->type_name("FILE");
  line.add_option("--size", size, "The window's size [540x960, or less to fit the desktop]")
      ->type_name("WxH")
      ->check(CheckWindowSize);
  line.set_version_flag("--version", "Ludomax " LUDOMAX_VERSION);
  try {
    line.parse(count, arguments);
  } catch (const CLI::ParseError& outcome) {
    return {.exitCode = line.exit(outcome) == EXIT_SUCCESS ? EXIT_SUCCESS : kBadUsage};
  }
  return {.dataFolder = dataFolder, .settingsFile = settingsFile, .size = ParseWindowSize(size)};
}

}  // namespace app
