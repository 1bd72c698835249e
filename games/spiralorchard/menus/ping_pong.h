#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/box.h"

namespace spiralorchard {

// Slides the hint's hand to and fro.
class HandPingPong : public engine::Component {
 public:
  float _duration = 1;
  engine::Vec2 _to{0};  // from its place
  engine::Ease _easeType = engine::Ease::InOutSine;

 private:
  void OnWake() override;
  void OnEnabled() override;

  engine::Handle<engine::Box> _rect;
  engine::Vec2 _defaultPos{0};
};

// Swells and shrinks its object for ever, also while the game is paused.
class PingPong : public engine::Component {
 public:
  float _duration = 0.2f;
  bool _useOriginalScale = true;
  engine::Vec3 _from{1};
  engine::Vec3 _to{1};
  engine::Ease _easeType = engine::Ease::InOutSine;

 private:
  void OnStart() override;
};

}  // namespace spiralorchard
