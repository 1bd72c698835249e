#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace SkidLane {

// The shop's screen: the selected skin's name and price, and the button that buys or uses it.
class ShopGUI : public engine::Component {
 public:
  static inline engine::Handle<ShopGUI> instance;

  engine::Handle<engine::Text> selectedItemText, selectedItemPriceText, specialPointsText;
  engine::Handle<engine::Object> unlockButton, playButton;
  engine::Handle<engine::Image> bottomSpecialPointImage;

  void OnBackButtonClick();
  void onUnlockButtonClick();
  void onPlayButtonClick();

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnLateFrame() override;
};

// A button that pays a random number of stars, once.
class GetCoinsButton : public engine::Component {
 public:
  int minCoinsToReward = 0;
  int maxCoinsToReward = 0;  // not included

  void OnClick();
  void OnVideoWatched();

 private:
  engine::Handle<engine::Button> _button;
};

}  // namespace SkidLane
