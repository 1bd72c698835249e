#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

// Counts down to the next gift, for as long as the game's scene is loaded.
class Timer : public engine::Component {
 public:
  static constexpr float kGiftSeconds = 1800;

  static inline float giftTimer = 0;

  engine::Handle<engine::Text> giftTimerTxt;
  engine::Handle<engine::Object> getNow, claim, giftButton;
  engine::Handle<engine::Animator> gift;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowAvailable();
  void CountDown();
};

class GiftMenu : public engine::Component {
 public:
  static constexpr int kGiftCoins = 100;

  engine::Handle<engine::Object> giftButton;
  engine::Handle<engine::Image> giftHalo;
  engine::Handle<engine::Animator> fade;

  void Claim();
  // Grants nothing.
  void GetNow();
  void FadeOut() { fade->Play("FadeOut"); }

 private:
  engine::Routine WaitForFade();
};

}  // namespace PistolSpin
