/*
 * Replaces getaddrinfo for the whole process, so that lookups of one name block on a condition
 * variable while the others pass through to the C library. The objects hold no data of their own:
 * the flag, the count and the mutex are shared by the process, so releasing one object releases
 * the lookups of any other. A blocked lookup goes on once the flag is cleared, and then reports
 * failure.
 */
#include "tests/platform/support/quiet_names.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace testing_support {
namespace {

constexpr char kQuietName[] = "board.quiet.test";

struct Lookups {
  std::mutex mutex;
  std::condition_variable changed;
  bool quiet = false;
  int underWay = 0;
};

Lookups& State() {
  static Lookups lookups;
  return lookups;
}

}  // namespace

QuietNames::QuietNames() {
  const std::lock_guard lock(State().mutex);
  State().quiet = true;
}

QuietNames::~QuietNames() {
  // Release takes the same mutex, which is not recursive, so it has to finish before the lock
  // below is taken.
  Release();
  std::unique_lock lock(State().mutex);
  State().changed.wait(lock, [] { return State().underWay == 0; });
}

std::string QuietNames::Host() const { return std::string(kQuietName) + ":443"; }

int QuietNames::LookupsUnderWay() const {
  const std::lock_guard lock(State().mutex);
  return State().underWay;
}

void QuietNames::Release() {
  const std::lock_guard lock(State().mutex);
  State().quiet = false;
  State().changed.notify_all();
}

}  // namespace testing_support

// Stands in for the C library's own, which it calls for every other name.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) noexcept {
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  // RTLD_NEXT finds the definition after this one; calling getaddrinfo by name would come straight
  // back here.
  static const auto library = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
  if (name == nullptr || std::strcmp(name, testing_support::kQuietName) != 0)
    return library(name, service, hints, found);

  auto& lookups = testing_support::State();
  std::unique_lock lock(lookups.mutex);
  ++lookups.underWay;
  lookups.changed.wait(lock, [&] { return !lookups.quiet; });
  --lookups.underWay;
  // Wakes the destructor, which waits for the count to reach zero.
  lookups.changed.notify_all();
  return EAI_AGAIN;
}
