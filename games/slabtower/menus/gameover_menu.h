#pragma once

#include "engine/ui/graphic.h"
#include "games/slabtower/menus/menu.h"

namespace SlabTower {

// Shows the run's result and reports it to the hub. Both its buttons reload the scene.
class GameoverMenu : public Menu {
 public:
  engine::Handle<engine::Text> _scoreText, _bestScoreText;
  engine::Handle<engine::Button> _restartButton, _homeButton;
  engine::Handle<engine::Object> _newBestBadge;

  void SetEnable() override;

 private:
  void OnStart() override;

  void SetScoreDisplay();
  void RestartButton() { ReloadInto(MenuType::Gameplay); }
  void HomeButton() { ReloadInto(MenuType::Main); }
  void ReloadInto(MenuType next);
  void AllowPresses(bool allowed);
};

}  // namespace SlabTower
