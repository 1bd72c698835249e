/*
 * Finds the program's own files in two root folders beside the executable. Exists, Read and
 * Require go through Locate, which takes the first root that has the file, so one in `resources`
 * hides its namesake in `generated`. List searches both roots itself and merges them. A missing
 * file gives an empty answer everywhere but in Require, which throws.
 */
#include "engine/storage/resources.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/one_line.h"
#include "platform/files.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

const std::array<fs::path, 2>& Roots() {
  static const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  static const std::array roots{home / "resources", home / "generated"};
  return roots;
}

// Paths can come from the settings and from servers, so none may lead out of the roots.
bool StaysInside(const fs::path& path) {
  // Folds the dots without asking the disk: "a/../b" becomes "b" and passes, "a/../../b" becomes
  // "../b" and is refused. The empty path is tested first, since it has no first part to look at.
  return path.is_relative() && (path.empty() || *path.lexically_normal().begin() != "..");
}

std::optional<fs::path> Locate(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  std::error_code ignored;
  for (const fs::path& root : Roots()) {
    if (fs::is_regular_file(root / path, ignored)) return root / path;
  }
  return std::nullopt;
}

}  // namespace

bool Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> Read(std::string_view path) {
  const auto file = Locate(path);
  return file ? platform::ReadFile(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and keeps one of each when both roots hold the same name.
  std::set<std::string> paths;
  std::error_code ignored;
  for (const fs::path& root : Roots()) {
    // With an error code, a folder that one root lacks gives an empty loop and no exception.
    for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file(ignored)) paths.insert(folder / entry.path().filename());
    }
  }
  return {paths.begin(), paths.end()};
}

void Require(std::span<const std::string_view> paths) {
  for (const std::string_view path : paths) {
    const auto file = Locate(path);
    if (!file) {
      throw NotFound(fmt::format("cannot find the resources beside the program: {} is in neither {} nor {}", path,
                                 OnOneLine(Roots()[0].native()), OnOneLine(Roots()[1].native())));
    }
    // Found but closed to this user, it would be as good as missing once the run reads it.
    if (::access(file->c_str(), R_OK) != 0) {
      throw NotFound(fmt::format("cannot read the resources beside the program: {}: {}", OnOneLine(file->native()),
                                 std::strerror(errno)));
    }
  }
}

}  // namespace engine::resources
