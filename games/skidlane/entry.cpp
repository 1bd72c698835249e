/*
 * Hands the hub the game's name, its one scene and a reward callback that adds special points and
 * always reports success.
 */
#include "games/skidlane/entry.h"

#include "games/skidlane/layout/scene.h"
#include "games/skidlane/run/score_handler.h"

namespace skidlane {

using namespace SkidLane;

hub::GameEntry Entry() {
  const auto creditReward = [](int amount) {
    ScoreHandler::AddSpecialPoints(amount);
    return true;
  };
  return {.name = "SkidLane", .scenes = {{"SkidLane", BuildScene}}, .creditReward = creditReward};
}

}  // namespace skidlane
