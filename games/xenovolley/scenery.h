#pragma once

#include "engine/core/random.h"
#include "engine/render/sprite.h"

// The camera's shake, and the two ways the backgrounds move.
namespace XenoVolley {

class CameraShake : public engine::Component {
 public:
  float shakeDuration = 1;
  float shakeMagnitude = 0.5f;

  void Play() { StartRoutine(Shake()); }
  engine::Routine Shake();

 private:
  void OnStart() override { initialPosition = Owner().Position(); }

  engine::Vec3 initialPosition{0};
  engine::Dice dice_;
};

// Slides its object down, and jumps back to where it began.
class SpriteScroller : public engine::Component {
 public:
  float scrollSpeed = 0;
  float maxScrollLength = -28;
  engine::Vec2 offset{0};  // takes no part in the slide

 private:
  void OnWake() override { initialPosition = Owner().Position2D(); }
  void OnFrame() override;

  engine::Vec2 initialPosition{0};
};

// Runs the tiling of its object's sprite.
class MaterialScroller : public engine::Component {
 public:
  engine::Vec2 scrollSpeed{0};

 private:
  void OnWake() override { _material = Get<engine::Sprite>(); }
  void OnFrame() override;

  engine::Vec2 offset{0};
  engine::Handle<engine::Sprite> _material;
};

}  // namespace XenoVolley
