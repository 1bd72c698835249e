#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace winghoop {

// A note that rises and fades whenever it is switched on, and then switches itself off.
class scorePopupUI : public engine::Component {
 public:
  engine::Handle<engine::Group> _cg;
  engine::Handle<engine::Text> _popupText;  // none for a fixed wording
  float _tweenDuration = 0.4f;

  void SetEnable(int score);

 private:
  void OnWake() override;
  void OnEnabled() override;
  void Hide();

  engine::Handle<engine::Box> _rect;
  engine::Vec2 _defaultPos{0};
};

}  // namespace winghoop
