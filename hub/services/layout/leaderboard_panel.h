#pragma once

namespace hub::Leaderboard {

// The board's canvas, disabled: period toggles, a card with the rows and the player's own, and a close button.
void AddLeaderboardPanel();

}  // namespace hub::Leaderboard
