#include "app/data_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "app/built_games.h"
#include "engine/core/log.h"
#include "engine/core/one_line.h"
#include "engine/storage/preferences_file.h"
#include "platform/desktop/desktop.h"
#include "platform/files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The file that a start makes and removes again, to be sure that the folder takes writes: this and six letters or
// digits, as mkstemp spells them. It is made only while the folder is locked, so that no other copy meets it.
constexpr std::string_view kProbePrefix = ".ludomax-write-test-";
// What earlier versions named it, which they made before they held the lock.
constexpr std::string_view kEarlierProbePrefix = ".write-test-";
constexpr std::size_t kProbeLetters = 6;
constexpr char kProbeByte = '\n';

std::string Reason(int error) {
  if (error == ENOTDIR) return "part of its path is not a folder";
  if (error == ELOOP) return "part of its path is a link";
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// A name as it can be shown on one line, whatever bytes it holds.
std::string Shown(const fs::path& name) { return engine::OnOneLine(name.native()); }

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }
  int Release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

void CheckCanBeMade(const fs::path& folder) {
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
}

// Permissions alone cannot tell, since they mean nothing to root or on a read-only disk.
void CheckCanHoldSaves(const fs::path& folder) {
  std::string probe = folder / fmt::format("{}{}", kProbePrefix, std::string(kProbeLetters, 'X'));
  const int file = ::mkostemp(probe.data(), O_CLOEXEC);
  int failure = file < 0 ? errno : 0;
  if (file >= 0) {
    if (::write(file, &kProbeByte, 1) != 1) failure = errno;
    ::close(file);
    if (::unlink(probe.c_str()) != 0 && !failure) failure = errno;
  }
  if (failure) throw UnusableDataFolder(fmt::format("cannot keep data in {}: {}", Shown(folder), Reason(failure)));
}

// A copy on a folder holds its lock alone, and every copy in a folder inside it shares it: so a copy can start neither
// inside nor around a running one, with no moment between the look and the lock. Copies side by side share the locks
// of the folders above them.
void LockFoldersAround(const fs::path& folder, std::vector<int>& held) {
  std::error_code failure;
  const fs::path real = fs::canonical(folder, failure);
  if (failure) {
    engine::log::Warning("Could not tell where the data folder {} lies, so a copy may start around it: {}",
                         Shown(folder), failure.message());
    return;
  }
  for (fs::path around = real; around.has_relative_path();) {
    around = around.parent_path();
    Descriptor descriptor(::open(around.c_str(), kFolderFlags));
    if (descriptor && ::flock(descriptor.Number(), LOCK_SH | LOCK_NB) == 0) {
      held.push_back(descriptor.Release());
    } else if (descriptor && errno == EWOULDBLOCK) {
      throw AnotherCopyRunning(
          fmt::format("cannot keep data in {}: it lies inside {}, where another copy keeps its data", Shown(folder),
                      Shown(around)));
    } else {
      engine::log::Info("Could not lock {} around the data folder, so a copy may start on it: {}", Shown(around),
                        Reason(errno));
    }
  }
}

bool IsProbe(std::string_view name, std::string_view prefix) {
  const auto isLetter = [](char letter) {
    return ('a' <= letter && letter <= 'z') || ('A' <= letter && letter <= 'Z') || ('0' <= letter && letter <= '9');
  };
  const std::string_view letters = name.substr(std::min(name.size(), prefix.size()));
  return name.starts_with(prefix) && letters.size() == kProbeLetters && std::ranges::all_of(letters, isLetter);
}

// Whether a plain file holds no more than the probe writes, so that a file of the same name with anything else in it,
// which is not ours, stays.
bool HoldsAtMostAProbe(int folder, const char* name, const struct stat& status) {
  if (!S_ISREG(status.st_mode) || status.st_size > 1) return false;
  if (status.st_size == 0) return true;
  const Descriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  char byte = 0;
  return file && ::read(file.Number(), &byte, 1) == 1 && byte == kProbeByte;
}

// What a start does with a file that a killed write of ours may have left. The rename is what makes a write count: a
// temporary beside its file (a plain file, not a link) is a newer copy that never counted, and goes; so do an empty one
// and the probe. A temporary with bytes and no file beside it may be the only copy of a first write, cut off between
// its sync and its rename: it is moved to a spare name, since the next write of the file would truncate it where it
// lies. A link holds nothing of ours and is removed itself; what it points to is never looked at. Anything else by such
// a name is not ours, and stays.
enum class Leftover { None, Remove, Keep };

Leftover Judge(int folder, const char* name, const std::vector<std::string>& files, bool holdsProbes) {
  struct stat status {};
  if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return Leftover::None;
  if (holdsProbes && (IsProbe(name, kProbePrefix) || IsProbe(name, kEarlierProbePrefix)))
    return HoldsAtMostAProbe(folder, name, status) ? Leftover::Remove : Leftover::None;

  const auto file =
      std::ranges::find_if(files, [&](const std::string& file) { return platform::IsTemporaryOf(name, file); });
  if (file == files.end()) return Leftover::None;
  if (S_ISLNK(status.st_mode)) return Leftover::Remove;
  if (!S_ISREG(status.st_mode)) return Leftover::None;

  struct stat written {};
  if (::fstatat(folder, file->c_str(), &written, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(written.st_mode))
    return Leftover::Remove;
  return status.st_size == 0 ? Leftover::Remove : Leftover::Keep;
}

// "NAME.bad", or "NAME.bad2" and so on, as a file that cannot be used is set aside; never over a file that is there.
std::optional<std::string> MoveToSpareName(int folder, const std::string& name) {
  for (int copy = 1;; ++copy) {
    const std::string spare = copy == 1 ? name + ".bad" : fmt::format("{}.bad{}", name, copy);
    if (::renameat2(folder, name.c_str(), folder, spare.c_str(), RENAME_NOREPLACE) == 0) return spare;
    if (errno == EINVAL) {
      // A filesystem that cannot refuse to replace: the lock keeps other copies away between the look and the move.
      struct stat taken {};
      if (::fstatat(folder, spare.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) continue;
      if (::renameat(folder, name.c_str(), folder, spare.c_str()) == 0) return spare;
    }
    if (errno != EEXIST) return std::nullopt;
  }
}

// The folder with that name within the data folder, reached without following a link on the way.
int OpenWithin(int top, const fs::path& within) {
  int folder = ::openat(top, ".", kFolderFlags);
  for (auto part = within.begin(); folder >= 0 && part != within.end(); ++part) {
    const Descriptor outer(folder);
    folder = ::openat(outer.Number(), part->c_str(), kFolderFlags | O_NOFOLLOW);
    // A link is refused as "not a folder", since the link itself is not one: say what it is.
    struct stat status {};
    if (folder < 0 && errno == ENOTDIR && ::fstatat(outer.Number(), part->c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode))
      errno = ELOOP;
  }
  return folder;
}

// A name of ours leads to a file within the data folder, and has one spelling.
bool IsPlainName(const fs::path& name) {
  return name.is_relative() && !name.empty() &&
         std::ranges::none_of(name, [](const fs::path& part) { return part == "." || part == ".." || part.empty(); });
}

void ClearFolder(int folder, const fs::path& within, const std::vector<std::string>& files) {
  std::vector<std::pair<std::string, Leftover>> found;
  DIR* entries = ::fdopendir(::dup(folder));
  if (!entries) {
    engine::log::Warning("Could not look through {} for unfinished writes: {}", Shown(within), Reason(errno));
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (const Leftover leftover = Judge(folder, entry->d_name, files, within.empty()); leftover != Leftover::None)
      found.emplace_back(entry->d_name, leftover);
  }
  ::closedir(entries);

  for (const auto& [name, leftover] : found) {
    const std::string shown = Shown(within / name);
    if (leftover == Leftover::Remove) {
      if (::unlinkat(folder, name.c_str(), 0) == 0) {
        engine::log::Info("Removed {}, left by a write that did not finish", shown);
      } else {
        engine::log::Warning("Could not remove {}, left by a write that did not finish: {}", shown, Reason(errno));
      }
    } else if (const std::optional<std::string> spare = MoveToSpareName(folder, name)) {
      engine::log::Info("Kept {} as {}, since it may hold the only copy of a write that did not finish", shown,
                        Shown(*spare));
    } else {
      engine::log::Warning("Could not move {} to a spare name: {}", shown, Reason(errno));
    }
  }
}

// Runs while the folder is locked and before anything is written, so that no write of ours is under way. It looks only
// in the folders of the app's files, beside each of them, and in the data folder itself for the probe.
void ClearUnfinishedWrites(int top, const std::vector<std::string>& files) {
  std::map<fs::path, std::vector<std::string>> byFolder{{fs::path(), {}}};
  for (const fs::path file : files) {
    if (IsPlainName(file)) {
      byFolder[file.parent_path()].push_back(file.filename());
    } else {
      engine::log::Error("\"{}\" is not the name of a file within the data folder", Shown(file));
    }
  }
  for (const auto& [within, names] : byFolder) {
    const Descriptor folder(OpenWithin(top, within));
    if (folder) {
      ClearFolder(folder.Number(), within, names);
    } else if (errno != ENOENT) {
      engine::log::Warning("Could not look in {} for unfinished writes: {}", Shown(within), Reason(errno));
    }
  }
}

}  // namespace

std::vector<std::string> FilesOfTheApp() {
  std::vector<std::string> files{std::string(engine::prefs::kFileName), std::string(platform::kDeviceIdFile),
                                 std::string(platform::kLeaderboardFile)};
  for (const hub::GameEntry& game : BuiltGames()) files.insert(files.end(), game.files.begin(), game.files.end());
  return files;
}

DataLock::DataLock(const fs::path& folder, const std::vector<std::string>& files) {
  CheckCanBeMade(folder);
  try {
    LockFoldersAround(folder, foldersAround_);
    // The folder itself carries the lock, which leaves nothing behind.
    descriptor_ = ::open(folder.c_str(), kFolderFlags);
    // A folder that may be written but not read would let a second copy start beside this one, and each would clear
    // the other's temporaries as it wrote.
    if (descriptor_ < 0 && errno == EACCES) {
      throw UnusableDataFolder(fmt::format(
          "cannot keep data in {}: it cannot be read, so other copies could not be kept off it", Shown(folder)));
    }
    const bool locked = descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    if (!locked && descriptor_ >= 0 && errno == EWOULDBLOCK) {
      // A copy on the folder holds its lock alone; copies inside it share it.
      const bool onTheFolder = ::flock(descriptor_, LOCK_SH | LOCK_NB) != 0;
      throw AnotherCopyRunning(
          onTheFolder ? fmt::format("another copy is already running on the data folder {}", Shown(folder))
                      : fmt::format("cannot keep data in {}: another copy keeps its data in a folder inside it",
                                    Shown(folder)));
    }
    if (!locked) {
      engine::log::Warning("Could not lock the data folder {}, so what unfinished writes left in it stays: {}",
                           Shown(folder), Reason(errno));
    }
    CheckCanHoldSaves(folder);
    if (locked) ClearUnfinishedWrites(descriptor_, files);
  } catch (...) {
    Release();
    throw;
  }
}

DataLock::~DataLock() { Release(); }

void DataLock::Release() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  for (const int around : foldersAround_) ::close(around);
  foldersAround_.clear();
}

}  // namespace app
