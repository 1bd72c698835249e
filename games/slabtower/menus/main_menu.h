#pragma once

#include "engine/animation/tween.h"
#include "games/slabtower/menus/menu.h"

namespace SlabTower {

// The title screen. A tap beside its buttons reaches the game, and starts the run.
class MainMenu : public Menu {
 public:
  engine::Handle<engine::Button> _settingsButton;
  engine::Handle<engine::Object> _title;

  void SetEnable() override;
  void SetDisable() override;

  void SettingsButtonPressed();
  void RateButtonPressed();
  void CreditButtonPressed();
  void OpenChallenge();

 private:
  void OnStart() override;

  engine::Tween _titleTween;
};

}  // namespace SlabTower
