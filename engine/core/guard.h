#pragma once

#include <exception>

#include "engine/core/handle.h"

namespace engine {

void ReportFault(const Tracked* culprit, const std::exception& fault);

// Every call from the engine into a game goes through here, so that one faulty callback cannot take the app down.
template <class Call>
void Guarded(const Tracked* culprit, Call&& call) {
  try {
    call();
  } catch (const std::exception& fault) {
    ReportFault(culprit, fault);
  }
}

}  // namespace engine
