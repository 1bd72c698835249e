/*
 * Declares the builders that turn a bare object into a piece of the game; each adds components or
 * children without looking for existing ones, so an object should pass through its builder once.
 */
#pragma once

#include "engine/render/shadow.h"
#include "games/puddlehop/run/player_controller.h"

namespace PuddleHop::layout {

PlayerController& Ball(engine::Object& object);
// Belongs on the object that carries the model, as Liveliness switches the two together.
engine::Shadow& BallShadow(engine::Object& object);

// A pad to look at, and a pad to play on.
void LilyPad(engine::Object& object, engine::SharedMaterial material);
PathController& Platform(engine::SharedMaterial material, engine::Object& object);
CoinController& Coin(engine::Object& object);
ObstacleController& Obstacle(engine::Object& object);

FadingGroundController& Ghost(engine::Object& object);
TextMeshController& BonusText(engine::Object& object);
engine::Particles& ColorSplash(engine::Object& object);
engine::Particles& CoinBurst(engine::Object& object);

}  // namespace PuddleHop::layout
