#include "platform/files.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
// Makes a file that was not there, and fails on anything that is, a link included, rather than open it.
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t kReadChunkBytes = 16 * 1024;
// As many as mkstemp puts in place of its Xs.
constexpr std::size_t kUniqueLetters = 6;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const fs::path& path, int flags) : Descriptor(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  ~Descriptor() {
    if (IsOpen()) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return ::fsync(number_) == 0; }
  bool IsPlainFile() const {
    struct stat seen {};
    return ::fstat(number_, &seen) == 0 && S_ISREG(seen.st_mode);
  }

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

bool IsPlainFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(fs::symlink_status(path, ignored));
}

// Makes the file that a write fills before renaming it, and names it in `temporary`. It is always a new file, so that
// no link, fifo, device or other name of a file is written through: "NAME.tmp", after removing a leftover of an earlier
// write there, or else "NAME.tmp-" and six letters or digits, which leaves alone whatever else stands at "NAME.tmp".
Descriptor MakeTemporary(const fs::path& path, fs::path& temporary) {
  temporary = path.string() += kTemporarySuffix;
  const auto create = [&] { return ::open(temporary.c_str(), kNewFile, kOwnerOnly); };
  int number = create();
  bool taken = number < 0 && errno == EEXIST;
  // A leftover is removed rather than written into, so that another name of that file keeps its bytes.
  if (taken && IsPlainFile(temporary) && ::unlink(temporary.c_str()) == 0) {
    number = create();
    taken = number < 0 && errno == EEXIST;
  }
  if (!taken) return Descriptor(number);

  std::string unique = temporary.string() + "-XXXXXX";
  number = ::mkostemp(unique.data(), O_CLOEXEC);
  temporary = unique;
  return Descriptor(number);
}

// A file of the app's own is read only if it is a plain file, opened without waiting, so that a fifo or a device in its
// place neither blocks nor feeds the read for ever. A file that the user names may be a pipe, which is read to its end.
enum class Source { PlainFileOnly, AnyFile };

std::optional<std::string> Read(const fs::path& path, Source source) {
  const int waiting = source == Source::PlainFileOnly ? O_NONBLOCK : 0;
  const Descriptor file(path, O_RDONLY | O_NOCTTY | waiting);
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;

  if (file.IsOpen() && source == Source::PlainFileOnly && !file.IsPlainFile()) {
    spdlog::warn("Could not read {}: it is not a plain file", path.string());
    return std::nullopt;
  }
  std::optional<std::string> bytes = file.IsOpen() ? file.ReadAll() : std::nullopt;
  if (!bytes) spdlog::warn("Could not read {}: {}", path.string(), LastFailure());
  return bytes;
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

  fs::path temporary;
  const Descriptor file = MakeTemporary(path, temporary);
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
    spdlog::warn("Could not write {}: {}", path.string(), LastFailure());
    if (file.IsOpen()) ::unlink(temporary.c_str());
    return false;
  }

  // The new name outlasts a power cut only once the folder is synced too.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) directory.Sync();
  return true;
}

std::optional<std::string> ReadFile(const fs::path& path) { return Read(path, Source::PlainFileOnly); }

std::optional<std::string> ReadGivenFile(const fs::path& path) { return Read(path, Source::AnyFile); }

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
