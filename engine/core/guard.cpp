/*
 * Logs an exception that escaped a callback, under the dynamic type of the object concerned.
 */
#include "engine/core/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/log.h"

namespace engine {

void ReportFault(const Tracked* culprit, const std::exception& fault) {
  // The demangler allocates with malloc, hence std::free. Without a culprit, or if demangling
  // fails, this is null and the log says "the app".
  const std::unique_ptr<char, decltype(&std::free)> type(
      culprit ? abi::__cxa_demangle(typeid(*culprit).name(), nullptr, nullptr, nullptr) : nullptr, &std::free);
  log::Error("A callback of {} was abandoned: {}", type ? type.get() : "the app", fault.what());
}

}  // namespace engine
