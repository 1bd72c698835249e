#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The app's own files, by their path with its ending, under `resources` or `generated` beside the program.
namespace engine::resources {

bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// The paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

// Files that every run reads are not where the program looks for them, or cannot be read there. Its text is one line
// for the user, naming the folders that were looked in or the file that could not be read.
struct NotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws NotFound unless each of these is found and can be read.
void Require(std::span<const std::string_view> paths);

}  // namespace engine::resources
