#pragma once

#include "engine/ui/graphic.h"
#include "games/slabtower/menus/menu.h"

namespace SlabTower {

// The score and the pause button, over the run.
class GameplayMenu : public Menu {
 public:
  engine::Handle<engine::Text> _scoreText;
  engine::Handle<engine::Button> _pauseButton;

  void SetEnable() override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void UpdateScore();
  void PauseButtonPressed();
};

}  // namespace SlabTower
