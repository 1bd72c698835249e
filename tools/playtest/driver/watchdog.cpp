/*
 * Sets an alarm for the object's lifetime: unless the destructor cancels it within 30 seconds,
 * Bark aborts the process.
 */
#include "tools/playtest/driver/watchdog.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace playtest {
namespace {

// Generous, for the sanitizers on a busy machine.
constexpr unsigned kLongestFrameSeconds = 30;

// Runs as a signal handler, hence the bare write and abort, which are async-signal-safe.
void Bark(int) {
  constexpr std::string_view kMessage = "playtest: a frame never ended\n";
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kMessage.data(), kMessage.size());
  std::abort();
}

}  // namespace

Watchdog::Watchdog() {
  std::signal(SIGALRM, Bark);
  ::alarm(kLongestFrameSeconds);
}

// A process has a single alarm, so watchdogs must not overlap.
Watchdog::~Watchdog() { ::alarm(0); }

}  // namespace playtest
