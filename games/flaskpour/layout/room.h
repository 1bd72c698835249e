#pragma once

#include "engine/render/camera.h"
#include "games/flaskpour/play/level_manager.h"

namespace flaskpour {

// The camera, and the moonlit room that fills its view.
engine::Camera& NewRoom();
// A shelf under each row that the level sets out.
void NewShelves(LevelManager& level);
// The menu's shelf of tubes.
void NewShowpiece();
void WinEffect(engine::Object& object);

}  // namespace flaskpour
