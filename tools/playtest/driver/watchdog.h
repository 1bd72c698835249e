#pragma once

namespace playtest {

// Aborts the process, with a message, if it lives for longer than any frame could take.
class Watchdog {
 public:
  Watchdog();
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace playtest
