#pragma once

#include <functional>
#include <string>
#include "games/ricochetcourt/global_game_manager.h"
#include "games/ricochetcourt/master_level_manager.h"
#include "games/ricochetcourt/pause_manager.h"

namespace RicochetCourt::layout {

void BuildInitScene();
void BuildGameScene();

// `cameraGlide` takes the camera from the menu's view (0) to the play view (1).
void Screens(GlobalGameManager& game, PauseManager& pause, const std::function<void(float)>& cameraGlide);
void AuthoredLevels(MasterLevelManager& levels);

inline engine::Art OwnArt(const std::string& name) { return engine::Art::Load("ricochetcourt/" + name); }

}  // namespace RicochetCourt::layout
