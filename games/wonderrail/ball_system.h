/*
 * Declares the service that moves the ball. The container ticks it ahead of GameSystem, which
 * passes presses on through ChangeDirection. It owns none of what it refers to, so the world,
 * settings and sounds must outlive it.
 */
#pragma once

#include "games/wonderrail/audio_player.h"
#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/settings.h"

namespace WonderRail {

// Moves and turns the ball, and finds what it rolls over.
class BallSystem : public Service {
 public:
  BallSystem(EcsWorld& world, const GameSettings& settings, AudioPlayer& audio, const AudioSettings& sounds)
      : world_(world), settings_(settings), audio_(audio), sounds_(sounds) {}

  void Tick() override;
  void Update(int ball);
  void ChangeDirection(int ball);
  bool CheckEntityUnder(engine::Vec3 position, int& hitEntity);
  bool CheckCollisionWithCrystal(engine::Vec3 position, int& hitEntity);

 private:
  void FeelTrack(int ball);
  int LiveEntityOf(engine::Handle<engine::Object> object) const;

  EcsWorld& world_;
  const GameSettings& settings_;
  AudioPlayer& audio_;
  const AudioSettings& sounds_;
};

}  // namespace WonderRail
