#include "app/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "engine/core/log.h"
#include "platform/files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The file that the check of a folder makes and removes again: this and six letters or digits, as mkstemp spells them.
constexpr std::string_view kProbePrefix = ".write-test-";
constexpr std::size_t kProbeLetters = 6;

std::string Reason(int error) {
  if (error == ENOTDIR) return "part of its path is not a folder";
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// The folder's name as it can be shown on one line: control characters are spelt out.
std::string Shown(const fs::path& folder) {
  std::string shown;
  for (const char letter : folder.native()) {
    const auto code = static_cast<unsigned char>(letter);
    if (letter == '\n') {
      shown += "\\n";
    } else if (code < 0x20 || code == 0x7f) {
      shown += fmt::format("\\x{:02x}", code);
    } else {
      shown += letter;
    }
  }
  return shown;
}

// Permissions alone cannot tell, since they mean nothing to root or on a read-only disk.
int TryWritingIn(const fs::path& folder) {
  std::string probe = folder / fmt::format("{}{}", kProbePrefix, std::string(kProbeLetters, 'X'));
  const int file = ::mkostemp(probe.data(), O_CLOEXEC);
  if (file < 0) return errno;
  int failure = ::write(file, "\n", 1) == 1 ? 0 : errno;
  ::close(file);
  // A copy that has just locked the folder may have cleared it away as a leftover.
  if (::unlink(probe.c_str()) != 0 && errno != ENOENT && !failure) failure = errno;
  return failure;
}

void CheckCanHoldSaves(const fs::path& folder) {
  if (folder.empty()) throw UnusableDataFolder("no folder was named for the data");
  const auto refuse = [&](std::string_view reason) {
    throw UnusableDataFolder(fmt::format("cannot keep data in {}: {}", Shown(folder), reason));
  };

  std::error_code failure;
  const fs::file_status status = fs::status(folder, failure);
  if (fs::exists(status) && !fs::is_directory(status))
    refuse(fs::is_regular_file(status) ? "it is a file" : "it is not a folder");
  if (!fs::exists(status) && fs::is_symlink(fs::symlink_status(folder, failure)))
    refuse("it is a link to something that is not there");
  fs::create_directories(folder, failure);
  if (failure) refuse(Reason(failure.value()));
  if (const int error = TryWritingIn(folder)) refuse(Reason(error));
}

bool IsProbe(std::string_view name) {
  const auto isLetter = [](char letter) {
    return ('a' <= letter && letter <= 'z') || ('A' <= letter && letter <= 'Z') || ('0' <= letter && letter <= '9');
  };
  const std::string_view letters = name.substr(std::min(name.size(), kProbePrefix.size()));
  return name.starts_with(kProbePrefix) && letters.size() == kProbeLetters && std::ranges::all_of(letters, isLetter);
}

// What a start does with a file that a killed write may have left. The rename is what makes a write count: a temporary
// beside its file (a plain file, not a link) is a newer copy that never counted, and goes; so do an empty one and the
// check's probe. A temporary with bytes and no file beside it may be the only copy of a first write, cut off between
// its sync and its rename: it is moved to a spare name, since the next write of the file would truncate it where it
// lies. A link holds nothing of ours and is removed itself; what it points to is never looked at.
enum class Leftover { None, Remove, Keep };

Leftover Judge(const fs::directory_entry& entry, bool inTopFolder) {
  std::error_code failure;
  const fs::file_status status = entry.symlink_status(failure);
  if (failure || (!fs::is_regular_file(status) && !fs::is_symlink(status))) return Leftover::None;

  const std::string name = entry.path().filename().string();
  if (inTopFolder && IsProbe(name)) return Leftover::Remove;
  if (!name.ends_with(platform::kTemporarySuffix) || name.size() == platform::kTemporarySuffix.size())
    return Leftover::None;
  if (fs::is_symlink(status)) return Leftover::Remove;

  const std::string file = entry.path().string();
  const std::string written = file.substr(0, file.size() - platform::kTemporarySuffix.size());
  if (fs::is_regular_file(fs::symlink_status(written, failure))) return Leftover::Remove;
  return entry.file_size(failure) == 0 && !failure ? Leftover::Remove : Leftover::Keep;
}

// A folder within that another copy has locked is its data folder, where its writes may be under way.
bool IsLockedByAnotherCopy(const fs::directory_entry& entry) {
  std::error_code ignored;
  if (!fs::is_directory(entry.symlink_status(ignored))) return false;
  const int descriptor = ::open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(descriptor);
  return locked;
}

// Runs while the folder is locked and before anything is written, so that no write of ours is under way.
void ClearUnfinishedWrites(const fs::path& folder) {
  std::vector<std::pair<fs::path, Leftover>> found;
  std::error_code failure;
  // Links to folders are not followed, so nothing outside the folder is looked through.
  fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied, failure);
  for (; !failure && entries != fs::recursive_directory_iterator(); entries.increment(failure)) {
    if (IsLockedByAnotherCopy(*entries)) {
      entries.disable_recursion_pending();
      engine::log::Info("Left {} alone, since another copy keeps its data there",
                        Shown(entries->path().lexically_relative(folder)));
      continue;
    }
    if (const Leftover leftover = Judge(*entries, entries.depth() == 0); leftover != Leftover::None)
      found.emplace_back(entries->path(), leftover);
  }
  if (failure)
    engine::log::Warning("Could not look through {} for unfinished writes: {}", Shown(folder), failure.message());

  for (const auto& [path, leftover] : found) {
    const std::string name = Shown(path.lexically_relative(folder));
    if (leftover == Leftover::Remove) {
      if (::unlink(path.c_str()) == 0) {
        engine::log::Info("Removed {}, left by a write that did not finish", name);
      } else {
        engine::log::Warning("Could not remove {}, left by a write that did not finish: {}", name, Reason(errno));
      }
    } else if (const std::optional<fs::path> spare = platform::MoveToSpareName(path)) {
      engine::log::Info("Kept {} as {}, since it may hold the only copy of a write that did not finish", name,
                        Shown(spare->filename()));
    } else {
      engine::log::Warning("Could not move {} to a spare name: {}", name, Reason(errno));
    }
  }
}

}  // namespace

DataLock::DataLock(const fs::path& folder) {
  CheckCanHoldSaves(folder);

  // The folder itself carries the lock, which leaves nothing behind.
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    ClearUnfinishedWrites(folder);
    return;
  }

  if (errno == EWOULDBLOCK) {
    ::close(descriptor_);
    throw std::runtime_error(fmt::format("another copy is already running on the data folder {}", Shown(folder)));
  }
  engine::log::Warning("Could not lock the data folder {}, so what unfinished writes left in it stays: {}",
                       folder.string(), std::generic_category().message(errno));
}

DataLock::~DataLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace app
