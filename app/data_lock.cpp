#include "app/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/core/log.h"

namespace app {

DataLock::DataLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  // The folder itself carries the lock, which therefore works on a read-only disk and leaves nothing behind.
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

  if (errno == EWOULDBLOCK) {
    ::close(descriptor_);
    throw std::runtime_error(fmt::format("another copy is already running on the data folder {}", folder.string()));
  }
  engine::log::Warning("Could not lock the data folder {}: {}", folder.string(),
                       std::generic_category().message(errno));
}

DataLock::~DataLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace app
