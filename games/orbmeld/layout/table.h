#pragma once

#include "games/orbmeld/shooter/ball_shooter.h"
#include "games/orbmeld/shop/ball_set_shop.h"

// What stands still: the room, the table, and the things on it.
namespace orbmeld::layout {

void Room();
// With its four walls.
void Table();
void Slingshot(BallShooter_OM& shooter);
// The ring round the barrel.
engine::Object& ShootCircle(const BallShooter_OM& shooter);
// Lays the current set out on the empty table for as long as the title shows.
void Showpiece(engine::Object& title, BallSetManager_OM& sets);

}  // namespace orbmeld::layout
