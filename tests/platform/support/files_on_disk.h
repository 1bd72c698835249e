#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace testing_support {

// Each name within a folder, without following links, with what stands there: a file's bytes, a link's target, or
// the kind of thing it is.
inline std::map<std::string, std::string> PictureOf(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> picture;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string& seen = picture[entry.path().lexically_relative(folder).string()];
    switch (entry.symlink_status().type()) {
      case fs::file_type::regular:
        seen = "file " + (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        break;
      case fs::file_type::symlink: seen = "link to " + fs::read_symlink(entry.path()).string(); break;
      case fs::file_type::directory: seen = "folder"; break;
      case fs::file_type::fifo: seen = "fifo"; break;
      case fs::file_type::socket: seen = "socket"; break;
      default: seen = "something else"; break;
    }
  }
  return picture;
}

// Runs a call in a child process, which is killed once the seconds given are up, so that a call which blocks fails a
// test instead of hanging it. Says how the child ended: "exited 0", or "killed by signal 14" when the time ran out.
inline std::string EndInChild(const std::function<int()>& call, unsigned seconds = 10) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(seconds);
    ::_exit(call());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return "not started";
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exited " + std::to_string(WEXITSTATUS(status));
}

// While it lasts, a file that this process writes cannot grow past a few bytes, and a longer write fails as it would on
// a full disk, whoever runs the test.
class FileSizeLimit {
 public:
  static constexpr rlim_t kBytes = 4;

  FileSizeLimit() : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{.rlim_cur = kBytes, .rlim_max = old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int);
};

}  // namespace testing_support
