#pragma once

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "games/stairclimb/assets/manager_vars.h"

namespace StairClimb {

// Gives its object's sprite one of the background pictures, at random.
class BgTheme : public engine::Component {
 private:
  void OnWake() override {
    vars = ManagerVars::GetManagerVars();
    Get<engine::Sprite>()->art = engine::Random().Pick(vars->bgThemeSpriteList);
  }

  engine::Handle<ManagerVars> vars;
};

}  // namespace StairClimb
