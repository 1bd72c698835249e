#pragma once

#include "games/slabtower/menus/menu.h"

namespace SlabTower {

// Asks whether to quit the app.
class ExitMenu : public Menu {
 public:
  engine::Handle<engine::Button> _yesButton, _noButton;

  void SetEnable() override;

 private:
  void OnStart() override;

  void YesButtonPressed();
  void NoButtonPressed();
};

}  // namespace SlabTower
