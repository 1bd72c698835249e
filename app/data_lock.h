#pragma once

#include <filesystem>

namespace app {

// Keeps other copies of the app off a data folder for as long as it lives, or the process does.
class DataLock {
 public:
  // Makes the folder if need be. Throws std::runtime_error if another copy has it; a folder that cannot be locked for
  // any other reason is only logged, since the games can be played without saving.
  explicit DataLock(const std::filesystem::path& folder);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace app
