#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>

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

// From its making on, every sync of a file that this process asks for waits until Release(): a disk that takes its
// time. The hold stays on the process for good, so it belongs in a child process (see EndInChild).
class SlowDisk {
 public:
  SlowDisk() {
    sock_filter steps[] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                           BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 0, 1),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
    const sock_fprog program{.len = std::size(steps), .filter = steps};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const long listener = ::syscall(
        SYS_seccomp, SECCOMP_SET_MODE_FILTER,
        SECCOMP_FILTER_FLAG_NEW_LISTENER | SECCOMP_FILTER_FLAG_TSYNC | SECCOMP_FILTER_FLAG_TSYNC_ESRCH, &program);
    if (listener >= 0) std::thread(&SlowDisk::Answer, static_cast<int>(listener), state_).detach();
  }
  ~SlowDisk() { Release(); }
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;

  // Whether a sync came and is being held, waiting a few seconds for one.
  bool HoldsASync() const {
    for (int look = 0; look < 5'000 && state_->held == 0; ++look)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return state_->held > 0;
  }
  // Lets every sync go on, now and later.
  void Release() {
    state_->released = true;
    state_->released.notify_all();
  }

 private:
  struct State {
    std::atomic<int> held = 0;
    std::atomic<bool> released = false;
  };

  static void Answer(int listener, std::shared_ptr<State> state) {
    while (true) {
      seccomp_notif request{};
      if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
        if (errno == EINTR || errno == ENOENT) continue;
        return;
      }
      ++state->held;
      state->released.wait(false);
      seccomp_notif_resp answer{.id = request.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
      ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace testing_support
