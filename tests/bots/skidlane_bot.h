#pragma once

#include "tools/playtest/driver/player.h"

namespace skidlane {

// Takes corner after corner by press and release until the condition holds, the finger up, or the car crashes.
void DriveUntil(playtest::Player& player, const playtest::Player::Condition& done);

// From the main menu.
void OpenShop(playtest::Player& player);
// Drags the shop's row on by one skin, and lets it settle.
void ShowNextSkin(playtest::Player& player);

}  // namespace skidlane
