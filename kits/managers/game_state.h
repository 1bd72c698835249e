#pragma once

namespace kits {

// The stages of a run in the games whose scene is loaded afresh for each one.
enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver };

}  // namespace kits
