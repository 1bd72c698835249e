#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Writes and removes files on a thread of its own, so that no frame waits for the disk. Of the changes to one file that
// are still waiting, only the latest is carried out.
class BackgroundWriter {
 public:
  // Makes a file's bytes, on the writer's thread.
  using Contents = std::function<std::string()>;

  BackgroundWriter();
  ~BackgroundWriter();

  void Write(const std::filesystem::path& file, Contents contents);
  void Remove(const std::filesystem::path& file) { Write(file, nullptr); }
  // Gives the changes that failed another try.
  void Retry();
  void WaitUntilIdle();

 private:
  using Changes = std::map<std::filesystem::path, Contents>;

  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  Changes waiting_;
  Changes failed_;
  bool busy_ = false;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace engine
