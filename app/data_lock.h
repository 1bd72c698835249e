#pragma once

#include <filesystem>
#include <stdexcept>

namespace app {

// The data folder is no folder, or nothing can be written in it. Its text is one line for the user.
struct UnusableDataFolder : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keeps other copies of the app off a data folder for as long as it lives, or the process does.
class DataLock {
 public:
  // Makes the folder if need be, and writes and removes a file in it to be sure that saves can be kept there. Throws
  // UnusableDataFolder if they cannot, and std::runtime_error if another copy has the folder. A folder that cannot be
  // locked for any other reason is only logged. Once locked, the folder is cleared of what killed writes left in it.
  explicit DataLock(const std::filesystem::path& folder);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace app
