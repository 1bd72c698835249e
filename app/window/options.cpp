#include "app/window/options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cstdlib>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// As the environment says, or else as the account says, as when a service starts the app without a HOME. Never a
// relative path, which would keep the saves wherever the app happened to be started.
fs::path HomeFolder() {
  if (fs::path given = FromEnvironment("HOME"); given.is_absolute()) return given;
  passwd account{};
  passwd* found = nullptr;
  std::array<char, 16384> text{};
  if (::getpwuid_r(::getuid(), &account, text.data(), text.size(), &found) != 0 || !found || !found->pw_dir) return {};
  const fs::path listed = found->pw_dir;
  return listed.is_absolute() ? listed : fs::path();
}

// Empty when there is nowhere to keep it, which the app then refuses.
fs::path UsersDataFolder() {
  const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
  if (chosen.is_absolute()) return chosen / "ludomax";
  const fs::path home = HomeFolder();
  return home.empty() ? fs::path() : home / ".local/share/ludomax";
}

}  // namespace

Options ReadOptions(int count, char** arguments) {
  std::string dataFolder = UsersDataFolder();
  std::string settingsFile;
  std::string size;

  CLI::App line("Ludomax: nineteen small games in one box. The mouse is a finger, and Escape is the back key.");
  line.add_option("--data-dir", dataFolder, "A folder of its own, where scores and saves are kept")
      ->type_name("DIR")
      ->capture_default_str();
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
