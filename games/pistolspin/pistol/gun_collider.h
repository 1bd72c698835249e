#pragma once

#include "engine/scene/component.h"

namespace PistolSpin {

// What one copy of the pistol does about the triggers that it enters.
class GunCollider : public engine::Component {
 public:
  static constexpr float kCopyDistance = 5.64f;

  // Of the run, whichever copy took them.
  static inline int boosterCount = 0;
  static inline int bulletCount = 0;
  static inline bool boosterUsed = false;  // since the no-booster challenge last looked

  engine::Handle<engine::Object> clonePos;

 private:
  void OnStart() override { boosterCount = bulletCount = 0; }
  void OnTriggerBegin(engine::Collider& other) override;

  void JumpBesideClone(float offset);
  void TakeBooster();
  void TakeMagazine();
  void HitBlocker();
};

}  // namespace PistolSpin
