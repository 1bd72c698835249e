#pragma once

#include "engine/scene/spawn.h"
#include "games/taptower/game_controller.h"

namespace TapTower::layout {

// The two ways to move the ball. The game uses the probe.
void ProbeDrive(engine::Object& ball);
void ContactDrive(engine::Object& ball);

// The ball with its skins, effects, sounds and power meter.
GameController& Ball(const engine::Template<>& drive, engine::Animator& checkpointAnimator);

}  // namespace TapTower::layout
