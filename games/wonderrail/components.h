#pragma once

#include "engine/scene/component.h"
#include "games/wonderrail/ecs/ecs_world.h"

namespace WonderRail {

enum class GameState { Title, Playing, GameOver, GameEnd };
enum class GameMode { Easy, Normal, Hard, Holes };

// Records of the entity world.

struct BallComponent {
  std::optional<int> PreviousHitEntity;
  engine::Vec3 Direction{0};  // zero until the first tap
  float Speed = 0;
};

struct BlockComponent {
  std::optional<PackedEntity> Crystal;
};

struct CrystalComponent {};

struct FallingComponent {
  float FallingDelay = 0;  // counts on below zero
  bool Falling = false;
};

struct GameStateComponent {
  GameState State = GameState::Title;
  float GameOverTimer = 0;
};

struct PlayerStatComponent {
  int Score = 0;
  int HighScore = 0;  // as it stood when the run began
  int Level = 0;
};

struct ViewLinkComponent {
  engine::Handle<engine::Object> View;
  engine::Handle<engine::Object> Transform;
};

// Events, which last one frame.

struct BallPassedComponent {};
struct BallHitComponent {};
struct PlayerLevelUpComponent {};

// The scene's side.

struct EntityLinkView : engine::Component {
  PackedEntity Entity;
};

struct BallView : engine::Component {};
struct BlockView : engine::Component {};
struct BlockPartView : engine::Component {};
struct CrystalView : engine::Component {};
struct CameraView : engine::Component {};

inline constexpr int kPartLayer = 8;
inline constexpr int kCrystalLayer = 9;

inline engine::Object& ViewOf(EcsWorld& world, int entity) { return *world.Get<ViewLinkComponent>(entity).View; }

}  // namespace WonderRail
