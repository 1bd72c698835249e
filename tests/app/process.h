#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/platform/support/scratch_folder.h"

namespace testing_support {

// A shell command that runs beside the test, in a folder of its own, and is ended with it.
class Process {
 public:
  explicit Process(const std::string& command, const std::string& input = {});
  ~Process();

  void Signal(int signal) const;
  // Its exit code, or 128 plus the signal that ended it.
  int Wait();

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  ScratchFolder folder_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

// The path of a program of this build.
std::string Built(std::string_view program);
std::string ContentsOf(const std::filesystem::path& file);
// Polls in real time, with patience enough for the sanitizers on a busy machine.
bool Eventually(const std::function<bool()>& condition);

}  // namespace testing_support
