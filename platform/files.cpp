#include "platform/files.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kReadChunkBytes = 16 * 1024;
// As many as mkstemp puts in place of its Xs.
constexpr std::size_t kUniqueLetters = 6;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  ~Descriptor() {
    if (IsOpen()) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return ::fsync(number_) == 0; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(number_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, kReadChunkBytes> chunk;
    while (const ssize_t count = ::read(number_, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
  }

 private:
  int number_;
};

std::string LastFailure() { return std::generic_category().message(errno); }

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

bool IsTemporaryOf(std::string_view name, std::string_view fileName) {
  if (fileName.empty() || !name.starts_with(fileName)) return false;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(kTemporarySuffix)) return false;
  name.remove_prefix(kTemporarySuffix.size());
  const auto isLetter = [](char letter) {
    return ('a' <= letter && letter <= 'z') || ('A' <= letter && letter <= 'Z') || ('0' <= letter && letter <= '9');
  };
  return name.empty() ||
         (name.size() == 1 + kUniqueLetters && name[0] == '-' && std::ranges::all_of(name.substr(1), isLetter));
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  const fs::path temporary = path.string() += kTemporarySuffix;
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
    spdlog::warn("Could not write {}: {}", path.string(), LastFailure());
    ::unlink(temporary.c_str());
    return false;
  }

  // The new name outlasts a power cut only once the folder is synced too.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) directory.Sync();
  return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;

  std::optional<std::string> bytes = file.IsOpen() ? file.ReadAll() : std::nullopt;
  if (!bytes) spdlog::warn("Could not read {}: {}", path.string(), LastFailure());
  return bytes;
}

bool SetAside(const fs::path& path) {
  if (!Exists(path)) return true;

  const std::optional<fs::path> spare = MoveToSpareName(path);
  if (!spare) {
    spdlog::warn("Could not set {} aside: {}", path.string(), LastFailure());
    return false;
  }
  spdlog::warn("{} cannot be used and was set aside as {}", path.string(), spare->filename().string());
  return true;
}

std::optional<fs::path> MoveToSpareName(const fs::path& path) {
  fs::path spare = path.string() + ".bad";
  for (int copy = 2; Exists(spare); ++copy) spare = fmt::format("{}.bad{}", path.string(), copy);
  if (::rename(path.c_str(), spare.c_str()) != 0) return std::nullopt;
  return spare;
}

}  // namespace platform
