/*
 * Draws one hue on waking and hands out colours that differ just in saturation and value, so they
 * match.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace TapTower {

// Picks the hue of this tower and its sky.
class ColorGenerator : public engine::Component {
 public:
  static inline engine::Handle<ColorGenerator> Instance;

  engine::Color GetColor(float s, float v) const { return engine::Color::FromHsv(_hue, s, v); }

 private:
  static constexpr int kHueSteps = 10;

  void OnWake() override {
    // The upper bound is excluded, so the draw is 0 to 10: a 3 gives the hue 0.3.
    if (BecomeInstance(Instance)) _hue = static_cast<float>(engine::Random().Int(0, kHueSteps + 1)) / kHueSteps;
  }

  float _hue = 0;
};

}  // namespace TapTower
