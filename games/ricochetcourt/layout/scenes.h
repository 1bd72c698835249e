#pragma once

#include <string>
#include "games/ricochetcourt/global_game_manager.h"
#include "games/ricochetcourt/master_level_manager.h"
#include "games/ricochetcourt/pause_manager.h"

namespace RicochetCourt::layout {

void BuildInitScene();
void BuildGameScene();

void Screens(GlobalGameManager& game, PauseManager& pause);
void AuthoredLevels(MasterLevelManager& levels);

inline engine::Art OwnArt(const std::string& name) { return engine::Art::Load("ricochetcourt/" + name); }

}  // namespace RicochetCourt::layout
