#include "app/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/core/log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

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
  std::string probe = folder / ".write-test-XXXXXX";
  const int file = ::mkostemp(probe.data(), O_CLOEXEC);
  if (file < 0) return errno;
  int failure = ::write(file, "\n", 1) == 1 ? 0 : errno;
  ::close(file);
  if (::unlink(probe.c_str()) != 0 && !failure) failure = errno;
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

}  // namespace

DataLock::DataLock(const fs::path& folder) {
  CheckCanHoldSaves(folder);

  // The folder itself carries the lock, which leaves nothing behind.
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

  if (errno == EWOULDBLOCK) {
    ::close(descriptor_);
    throw std::runtime_error(fmt::format("another copy is already running on the data folder {}", Shown(folder)));
  }
  engine::log::Warning("Could not lock the data folder {}: {}", folder.string(),
                       std::generic_category().message(errno));
}

DataLock::~DataLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace app
