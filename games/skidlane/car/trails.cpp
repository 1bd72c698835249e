/*
 * Polls every _checkDelay seconds and switches its owner off once no trail is on screen;
 * OnDisabled then ends the loop.
 */
#include "games/skidlane/car/trails.h"

#include <algorithm>

namespace SkidLane {

using namespace engine;

Routine TrailDisabler::CheckVisibility() {
  _isCheck = true;
  while (_isCheck) {
    co_await Seconds(_checkDelay);
    if (std::ranges::none_of(_trails, [](const auto& trail) { return trail->IsOnScreen(); })) Owner().SetActive(false);
  }
}

}  // namespace SkidLane
