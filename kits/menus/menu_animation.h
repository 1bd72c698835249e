#pragma once

#include <functional>
#include <vector>

#include "kits/menus/tween_ui.h"

namespace kits {

// Plays the tweens of a menu's elements together. A menu on its way out takes no presses.
class MenuAnimation : public engine::Component {
 public:
  std::vector<engine::Handle<TweenUI>> _objectToAnimate;

  // Calls off a hide that is under way.
  void PlayTweenEnable();
  // Calls back when the longest hide tween is over, in scaled time.
  void PlayTweenDisable(std::function<void()> onComplete);
  bool IsHiding() const { return disableRoutine.IsRunning(); }

 private:
  void OnWake() override;
  void OnEnabled() override { group_->interactable = true; }
  engine::Routine FinishAfter(float seconds, std::function<void()> onComplete);

  engine::RoutineHandle disableRoutine;
  engine::Handle<engine::Group> group_;
};

}  // namespace kits
