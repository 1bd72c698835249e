/*
 * Groups the tunable values, sounds and object templates that the game is given from outside.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/scene/spawn.h"
#include "games/wonderrail/components.h"

namespace WonderRail {

// Must stay an aggregate: the layout sets some fields by name, and those initialisers have to
// follow the order of declaration.
struct GameSettings {
  float BallInitialSpeed = 5;
  // Qualified because the field hides the type of the same name.
  WonderRail::GameMode GameMode = WonderRail::GameMode::Normal;
  int Level = 1;
  bool RandomCrystals = false;
  engine::Color BackgroundColor1{1, 0, 0, 1};
  engine::Color BackgroundColor2{0, 0, 1, 1};
  // Seconds for one way, so there and back takes 10; it is a divisor and must not be 0.
  float BackgroundChangeDuration = 5;
  float CameraLerpRate = 5;
  engine::LayerMask CrystalMask = 0;
};

struct AudioSettings {
  engine::Sound BallHitCrystalSound;
  float BallHitCrystalVolume = 1;
  engine::Sound GameStartSound;
  engine::Sound BallFallSound;
  engine::Sound BallTurnSound;
  engine::Sound NextLevelSound;
};

// Filled by position in layout::Prefabs, so the order of the fields matters.
struct PrefabsSettings {
  engine::Template<BallView> BallPrefab;
  engine::Template<BlockPartView> BlockPartPrefab;
  engine::Template<BlockView> BlockPrefab;
  engine::Template<CrystalView> CrystalPrefab;
};

}  // namespace WonderRail
