#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// The data folder is no folder, or nothing can be written in it. Its text is one line for the user.
struct UnusableDataFolder : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Another copy of the app runs on the data folder, on a folder inside it or on one around it. One line for the user.
struct AnotherCopyRunning : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files that the app writes, by their names within the data folder: the preferences, the desktop's own and each
// game's.
std::vector<std::string> FilesOfTheApp();

// Keeps other copies of the app off a data folder for as long as it lives, or the process does: off the folder itself,
// off every folder inside it and off every folder around it, so that no copy ever works among another one's files.
class DataLock {
 public:
  // Makes the folder if need be. Throws AnotherCopyRunning if another copy is in the way, and UnusableDataFolder if
  // saves cannot be kept there, which it tells by writing and removing a file of its own, or if it may not read the
  // folder, which the lock needs. A folder that cannot be locked for any other reason is only logged. Once locked, the
  // folder is cleared of what killed writes of the files left beside them, and of nothing else.
  explicit DataLock(const std::filesystem::path& folder, const std::vector<std::string>& files = FilesOfTheApp());
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

 private:
  void Release();

  int descriptor_ = -1;
  std::vector<int> foldersAround_;  // Each holds a shared lock, which a copy on that folder could not have.
};

}  // namespace app
