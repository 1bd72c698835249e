#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

// A pistol of the carousel. It is the selected one while it touches the centre marker.
class GunUI : public engine::Component, public engine::PressListener {
 public:
  static inline bool isBuyable = false;  // the selected pistol is for sale

  engine::Art gunSprite;
  int price = 0;
  bool selected = false;
  engine::Handle<engine::Object> play;  // the main button: child 0 is its play look, and child 1 shows a price
  engine::Handle<engine::Object> gunName;

  static std::string BoughtKey(int gunNumber) { return "GunBought" + std::to_string(gunNumber); }

  void ShrinkGun() { Get<engine::Animator>()->Play("FullyShrink"); }

 private:
  void OnWake() override;
  void OnStart() override { play->Get<engine::Animator>()->Play("BuyToPlay"); }
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void OnPress(const engine::Pointer& pointer) override;

  void SetSelected(bool isSelected);
  void ShowOffer();
  engine::Routine ShowName();
};

}  // namespace PistolSpin
