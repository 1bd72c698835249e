#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files in the user's data folder, by their names within it, such as "board.json" or "Saves/Save.txt". Failures are
// logged and never thrown.
namespace engine::private_files {

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
// These two never stall the frame, and Read sees them at once. The disk holds either the old file or the new one,
// whatever happens meanwhile.
void Write(std::string_view name, std::string_view bytes);
void Remove(std::string_view name);
// Moves an unreadable file to a name of its own, so that it is never overwritten.
void SetAside(std::string_view name);
std::filesystem::path PathOf(std::string_view name);

}  // namespace engine::private_files
