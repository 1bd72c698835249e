#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

// Asks for the player's name at the first start.
class StartMenu : public engine::Component {
 public:
  engine::Handle<engine::Animator> mainMenu;
  engine::Handle<engine::Text> usernameTxt;

  void ChooseName();

 private:
  void OnStart() override;
};

}  // namespace PistolSpin
