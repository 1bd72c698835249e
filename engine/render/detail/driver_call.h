#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// The graphics driver is unloaded without freeing what it takes as it starts and as it first draws. While one of these
// lives, the leak checker does not hold that against us.
#ifdef __SANITIZE_ADDRESS__
using DriverCall = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverCall {};
#endif

}  // namespace engine
