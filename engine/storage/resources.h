#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The app's own files, by their path with its ending, under `resources` or `generated` beside the program.
namespace engine::resources {

bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// The paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::resources
