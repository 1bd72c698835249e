#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "games/flaskpour/toolbox/simple_coroutine.h"

namespace flaskpour {

enum class ShowState { ShowAnimation, Show, HideAnimation, Hide };

// The base of every panel: it is showing while its object is on, and comes and goes by its animator.
class ShowHidable : public engine::Component {
 public:
  static constexpr std::string_view SHOW_HASH = "Show";
  static constexpr std::string_view HIDE_HASH = "Hide";

  engine::Event<ShowHidable&, bool /*shown*/> ShowStateChanged;
  engine::Handle<engine::Animator> anim;
  std::vector<engine::Handle<engine::Object>> dependObjects;

  bool Showing() const { return Owner().IsSwitchedOn(); }
  ShowState CurrentShowState() const { return currentShowState; }
  void SetCurrentShowState(ShowState state);

  // A redundant call is logged as a warning and changes nothing.
  void Show(bool animate = true, Action completed = {});
  void Hide(bool animate = true, Action completed = {});
  void Exit() { Hide(); }

 private:
  virtual void OnShowCompleted() {}
  virtual void OnHideCompleted() {}

  void OnEnabled() override { SwitchDependents(true); }
  void OnDisabled() override { SwitchDependents(false); }
  void SwitchDependents(bool on);
  void PlayThen(std::string_view state, Action then);

  ShowState currentShowState = ShowState::Hide;
  engine::Handle<SimpleCoroutine> runner_;
};

}  // namespace flaskpour
