#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace PistolSpin {

// The trigger of something that the pistol can touch once. Its parent is the whole thing, and holds the animation.
class Pickup : public engine::Component {
 protected:
  void PlayOnParent(std::string_view clip);
  engine::Routine Vanish(std::string_view clip);

 private:
  void OnTriggerBegin(engine::Collider& other) final;
  virtual void OnTaken() = 0;
};

class Coin : public Pickup {
 public:
  static inline int coinCount = 0;  // of this run

 private:
  void OnTaken() override;
};

// A full magazine.
class Bullet : public Pickup {
 private:
  void OnTaken() override { StartRoutine(Vanish("BulletDestroy")); }
};

// A booster: one kick straight up.
class Speed : public Pickup {
 private:
  void OnTaken() override;
};

// Stops the pistol dead, and breaks.
class Blocker : public Pickup {
 public:
  static constexpr char kBreakClip[] = "Break";

 private:
  void OnTaken() override;
};

}  // namespace PistolSpin
