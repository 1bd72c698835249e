#pragma once

#include <filesystem>
#include <optional>

#include "app/window_size.h"

namespace app {

struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;  // Empty for the default settings.
  std::optional<glm::ivec2> size;
  // Set if the command line has been dealt with already: the help or the version was shown, or a fault was named.
  std::optional<int> exitCode;
};

Options ReadOptions(int count, char** arguments);

}  // namespace app
