#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/press_guard.h"

namespace kits {

enum class AnimationTypes { Fade, Move, Scale };

// Animates one element of a menu in and out. Its place is the one that it has when it wakes.
class TweenUI : public engine::Component, public engine::Appearing {
 public:
  struct TweenStat {
    AnimationTypes _animationType = AnimationTypes::Fade;
    engine::Vec3 _from{0};  // an alpha in x, an offset from the element's place, or a scale
    engine::Vec3 _to{0};
    engine::Ease _easeType = engine::Ease::OutQuad;
    float _duration = 0.2f;
    float _delay = 0;
    engine::Tween _tweenObj;
  };

  TweenStat _onEnable;
  TweenStat _onDisable;
  bool _ignoreTimeScale = false;
  bool _setOnEnable = false;  // plays the show tween by itself whenever its object is switched on
  bool locksButton = true;    // the element's own button takes no presses while it comes or goes

  void HandleOnEnable();
  void HandleOnDisable();
  float GetOnDisableDuration() const { return _onDisable._delay + _onDisable._duration; }
  void ResetTweenValue();
  bool IsAppearing() const override { return _onEnable._tweenObj.IsRunning(); }

 protected:
  void OnWake() override;
  void OnEnabled() override;

 private:
  void HandleTween(TweenStat& stat);
  engine::Tween Fade(const TweenStat& stat);
  engine::Tween Move(const TweenStat& stat);
  engine::Tween Scale(const TweenStat& stat);
  void CancelOwnTweens() const;
  void LockButton(bool locked);

  engine::Handle<engine::Group> _cg;
  engine::Handle<engine::Button> _btn;
  engine::Handle<engine::Box> _rect;
  engine::Vec2 _defaultPos{0};
};

}  // namespace kits
