#pragma once

#include "engine/ui/graphic.h"
#include "games/taptower/regenerator.h"

namespace TapTower {

// Shows the power meter. It must not sit under the root that it hides.
class ManaController : public engine::Component {
 public:
  engine::Handle<Regenerator> regenerator;
  engine::Handle<engine::Object> manaImageRoot;
  engine::Handle<engine::Image> manaImage;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDisabled() override;

  void Regenerator_OnManaChanged(float fraction);
  void Regenerator_OnPowerupDecrease(float fraction) { manaImage->fill = fraction; }
  void Regenerator_OnUsePowerup(bool on) { manaImage->color = on ? _powerupColor : _defaultColor; }

  engine::Color _powerupColor{1, 0, 0, 1};
  engine::Color _defaultColor;
};

}  // namespace TapTower
