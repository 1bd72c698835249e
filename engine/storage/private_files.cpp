#include "engine/storage/private_files.h"

#include <map>
#include <ranges>
#include <set>

#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/storage/background_writer.h"
#include "platform/files.h"

namespace engine::private_files {
namespace {

struct Folder : System {
  Rank Order() const override { return Rank::Storage; }

  void OnFocus(bool focused) override {
    if (!focused) writer.Retry();
  }
  void OnQuit() override { writer.WaitUntilIdle(); }

  // What this run has made of a file, whether or not the disk has it yet. No bytes: it was removed.
  std::map<std::string, std::optional<std::string>, std::less<>> changed;
  // Unreadable files that could not be moved away.
  std::set<std::string, std::less<>> stuck;
  BackgroundWriter writer;
};

Folder& TheFolder() { return SystemOf<Folder>(); }

// Each part of the name is the plain name of a folder or file: the name has one spelling, and never leads out.
bool IsWithinFolder(std::string_view name) {
  bool within = !name.empty();
  for (const auto part : std::views::split(name, '/')) {
    const std::string_view plain(part.begin(), part.end());
    within = within && !plain.empty() && plain != "." && plain != "..";
  }
  if (!within) log::Error("\"{}\" is not the name of a file within the data folder", name);
  return within;
}

bool HasDiskPlace(std::string_view name) {
  return IsWithinFolder(name) && !Engine::Current().GetSetup().dataFolder.empty() && !TheFolder().stuck.contains(name);
}

}  // namespace

bool Exists(std::string_view name) {
  const auto& changed = TheFolder().changed;
  if (const auto file = changed.find(name); file != changed.end()) return file->second.has_value();
  std::error_code ignored;
  return HasDiskPlace(name) && std::filesystem::exists(PathOf(name), ignored);
}

std::optional<std::string> Read(std::string_view name) {
  const auto& changed = TheFolder().changed;
  if (const auto file = changed.find(name); file != changed.end()) return file->second;
  if (!HasDiskPlace(name)) return std::nullopt;

  auto bytes = platform::ReadFile(PathOf(name));
  if (!bytes && Exists(name)) SetAside(name);
  return bytes;
}

void Write(std::string_view name, std::string_view bytes) {
  TheFolder().changed[std::string(name)] = bytes;
  if (HasDiskPlace(name)) TheFolder().writer.Write(PathOf(name), [copy = std::string(bytes)] { return copy; });
}

void Remove(std::string_view name) {
  TheFolder().changed[std::string(name)].reset();
  if (HasDiskPlace(name)) TheFolder().writer.Remove(PathOf(name));
}

void SetAside(std::string_view name) {
  Folder& folder = TheFolder();
  folder.writer.WaitUntilIdle();
  folder.changed[std::string(name)].reset();
  if (HasDiskPlace(name) && !platform::SetAside(PathOf(name))) folder.stuck.emplace(name);
}

std::filesystem::path PathOf(std::string_view name) { return Engine::Current().GetSetup().dataFolder / name; }

}  // namespace engine::private_files
