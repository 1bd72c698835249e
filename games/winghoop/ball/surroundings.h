#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace winghoop {

// Follows the ball sideways, and never up or down.
class CameraFollow : public engine::Component {
 public:
  engine::Handle<engine::Object> _target;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  float _offsetX = 0;
  std::uint32_t teleportsSeen_ = 0;
};

// An endless strip of ground: as the ball reaches the foremost piece, the rearmost leaps ahead of it.
class GroundLoop : public engine::Component {
 public:
  engine::Handle<engine::Object> _player;
  std::vector<engine::Handle<engine::Sprite>> _renderers;

 private:
  void OnStart() override;
  void OnFrame() override;

  float groundWidth = 0;
  std::size_t lastGroundIndex = 0;
};

// A floor or a ceiling, which the ball must not touch.
class Platform : public engine::Component {
 public:
  engine::Event<> OnGameOver;

 private:
  void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace winghoop
