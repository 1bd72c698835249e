#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"

namespace hub::look {

// Fades and grows its object into view, in real time, whenever it is switched on or its canvas is enabled. It owns the
// object's group alpha, and its scale too unless `fromScale` is 1.
class Entrance : public engine::Component, public engine::Appearing {
 public:
  explicit Entrance(float startScale) : fromScale(startScale) {}

  float seconds = 0.22f;
  float delay = 0;
  float fromScale;

  void Replay();
  bool IsAppearing() const override { return IsCanvasShown() && elapsed_ <= delay + seconds; }

 private:
  void OnEnabled() override { Replay(); }
  void OnLateFrame() override;
  bool IsCanvasShown() const;
  void Pose(float progress) const;

  float elapsed_ = 0;
  bool wasShown_ = true;
};

// Gives an object an entrance, and the group that it needs.
Entrance& EaseIn(engine::Object& object, float fromScale = 0.8f);

}  // namespace hub::look
