#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace flaskpour {

// Scales the sprite on its object, evenly, until it covers the main camera's view.
class FillScreen : public engine::Component {
 private:
  void OnWake() override {
    _renderer = Get<engine::Sprite>();
    _camera = engine::Camera::Main();
  }

  void OnFrame() override {
    const engine::Vec2 needed = 2.f * _camera->HalfView() / _renderer->size;
    Owner().SetLocalScale(std::max(needed.x, needed.y));
  }

  engine::Handle<engine::Sprite> _renderer;
  engine::Handle<engine::Camera> _camera;
};

}  // namespace flaskpour
