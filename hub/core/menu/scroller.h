#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"

namespace hub {

// On the menu's scroll bar: shows it from the start of a touch until a while after its end.
class Scroller : public engine::Component {
 public:
  static constexpr char kShownFlag[] = "ScrollEnabled";

  static inline engine::Handle<Scroller> Instance;

  engine::Handle<engine::ScrollBar> ScrollbarComponent;
  engine::Handle<engine::Animator> scrollAnim;
  float timer = 0;
  bool isUp = true;

 private:
  void OnWake() override;
  void OnStart() override { scrollAnim->SetFlag(kShownFlag, false); }
  void OnFrame() override;
};

}  // namespace hub
