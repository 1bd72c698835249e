#pragma once

#include "engine/render/model.h"
#include "kits/motion/easy_type.h"

namespace PuddleHop {

// One platform. It goes back to its pool when the zone behind the camera reaches it.
class PathController : public engine::Component {
 public:
  engine::Handle<engine::Object> centerPoint;
  // Where a coin or an obstacle goes.
  engine::Handle<engine::Object> leftPoint;
  engine::Handle<engine::Object> rightPoint;

  // Slides between -amount and amount. Both numbers must be above 0.
  void Move(float amount, float speed, kits::LerpType lerpType);
  bool IsMoving() const { return moving.IsRunning(); }
  void MoveToCenter(float time);
  void ChangeGroundColor(engine::Color targetColor, float time);
  // The disc spreads and fades after a perfect landing.
  engine::Routine FadingCenterPoint();

 private:
  void OnWake() override;
  void OnTriggerBegin(engine::Collider& other) override;

  void Recycle();
  engine::Routine MovingLeftAndRight(float amount, float speed, kits::LerpType lerpType);
  engine::Routine ChangingGroundColor(engine::Color targetColor, float time);

  engine::Handle<engine::Model> groundRender;
  engine::Handle<engine::Model> centerPointRender;
  engine::Color groundOriginalColor;
  engine::Color centerPointOriginalColor;
  engine::RoutineHandle moving;
};

}  // namespace PuddleHop
