/*
 * Makes the folder in the constructor and deletes it in the destructor, so copies are barred: each
 * would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// A new temporary folder, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the unique name over the six X's, so it needs a string it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "ludomax-test-XXXXXX";
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
