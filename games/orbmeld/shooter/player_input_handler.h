#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace orbmeld {

class BoardStateHandler_OM;

// Turns touches on the input surface into drags between points of the world, while the board runs.
class PlayerInputHandler_OM : public engine::Component, public engine::PressListener {
 public:
  engine::Handle<BoardStateHandler_OM> boardStateHandler;
  engine::Event<engine::Vec3 /*start*/> OnStartDragging;
  engine::Event<engine::Vec3 /*start*/, engine::Vec3 /*current*/> OnDragging;
  engine::Event<engine::Vec3 /*start*/, engine::Vec3 /*end*/> OnEndDragging;

 private:
  void OnWake() override;
  void OnPress(const engine::Pointer& pointer) override;
  void OnHold(const engine::Pointer& pointer) override;
  void OnRelease(const engine::Pointer& pointer) override;

  engine::Vec3 startPosition{0};
  bool gameStartFlag = false;
};

}  // namespace orbmeld
