/*
 * Runs a shell command as a child process whose input, output and errors are files in a scratch
 * folder, so a test can read them while the child still runs. The first wait stores the exit
 * status, which later calls reuse and which stops further signals. The free helpers find programs
 * beside the test, read files and poll.
 */
#include "tests/app/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/files.h"

namespace testing_support {

using namespace std::chrono_literals;

Process::Process(const std::string& command, const std::string& input) {
  platform::WriteFile(folder_ / "input", input);
  // With exec the command replaces the shell, so id_ is the process that signals reach.
  const std::string line =
      fmt::format("cd '{}' && exec env {} <input >output 2>errors", folder_.Path().string(), command);
  id_ = ::fork();
  if (id_ < 0) throw std::runtime_error("could not start " + command);
  if (id_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    ::_exit(EXIT_FAILURE);
  }
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // After a wait the id may belong to another process, so nothing is sent.
  if (!status_) ::kill(id_, signal);
}

int Process::Wait() {
  if (!status_) ::waitpid(id_, &status_.emplace(), 0);
  return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

std::string Process::Output() const { return ContentsOf(folder_ / "output"); }
std::string Process::Errors() const { return ContentsOf(folder_ / "errors"); }

std::string Built(std::string_view program) {
  return fmt::format("'{}'", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string());
}

std::string ContentsOf(const std::filesystem::path& file) { return platform::ReadFile(file).value_or(""); }

bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

}  // namespace testing_support
