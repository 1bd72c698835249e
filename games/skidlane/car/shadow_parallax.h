#pragma once

#include "engine/render/sprite.h"

namespace SkidLane {

// Gives its object's sprite a drop shadow, which falls the same way however the object is turned.
class ShadowParallax : public engine::Component {
 public:
  static constexpr char GO_NAME[] = "[Generated] Shadow";

  engine::Vec2 offset{0};
  float depth = 0.01f;
  bool isUpdateOnEnable = false;
  bool isUpdate = false;  // for what moves
  engine::Handle<engine::Sprite> spr;

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override { _isUpdateNow = false; }
  void OnLateFrame() override;
  void PlaceShadow();

  engine::Handle<engine::Sprite> caster_;
  engine::Handle<engine::Object> _shadow;
  bool _isUpdateNow = false;
};

}  // namespace SkidLane
