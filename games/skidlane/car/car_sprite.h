#pragma once

#include "engine/render/sprite.h"

namespace SkidLane {

// Dresses the car in the skin in use.
class CarSprite : public engine::Component {
  void OnStart() override { spriteRend = Get<engine::Sprite>(); }
  void OnLateFrame() override;

  engine::Handle<engine::Sprite> spriteRend;
};

}  // namespace SkidLane
