#pragma once

#include "games/orbmeld/screens/ui_manager.h"
#include "games/orbmeld/shooter/ball_shooter.h"

namespace orbmeld::layout {

// Every screen of the game, wired to the new screen manager.
UIManager_OM& Screens(BallShooter_OM& shooter);

// Lifts a counter's pill out of the dark room.
void Brighten(engine::Text& counter);

// Has every button that is under the object so far play the game's click.
void GiveClicks(engine::Object& root, UIManager_OM& ui);

}  // namespace orbmeld::layout
