#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "hub/core/persistent.h"

namespace hub {

// A passing note in the active game's colours. A new one replaces the one that shows.
class ToastCanvas : public Persistent {
 public:
  static constexpr char kShownFlag[] = "isActive";
  static constexpr char kIdleState[] = "IdleToast";

  static inline engine::Handle<ToastCanvas> Instance;

  engine::Handle<engine::Animator> toastAnimator;
  engine::Handle<engine::Text> toastText;
  engine::Handle<engine::Image> Background;
  engine::Handle<engine::Image> outline;
  float defaultShowTime = 2;
  bool checkShow = false;
  float showTimer = 0;

  // A time below 1 s means the default. Errors look like any other note.
  void ShowToast(std::string note, float time, bool isError);
  void CloseToast();
  void OnToastEnd() { toastAnimator->SetFlag(kShownFlag, false); }

 private:
  void OnWake() override { KeepFirstCopy(Instance); }
  void OnStart() override { OnToastEnd(); }
  void OnFrame() override;
};

}  // namespace hub
