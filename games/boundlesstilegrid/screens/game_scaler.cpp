/*
 * Fits the camera's half-height to the window's shape and keeps the tray pieces at the matching
 * height. OnWake does this once, and OnFrame again whenever the window's size changes.
 */
#include "games/boundlesstilegrid/screens/game_scaler.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/boundlesstilegrid/board/board_manager.h"

namespace BoundlessTileGrid {

using namespace engine;

ScreenOrientation GameScaler::Orientation() { return screen::Size(); }

float GameScaler::HalfHeight() {
  const float aspect = screen::Size().y / screen::Size().x;
  // An aspect of 2 gives 2 * 5.35 = 10.7, and one of 1.3 gives 1.3 * 6.5 = 8.45.
  return aspect * (aspect > TABLET_ASPECT_RATIO ? HALF_WIDTH : TABLET_HALF_WIDTH);
}

float GameScaler::ScreenToWorld(float y) { return y / screen::Size().y * HalfHeight() * 2; }

float GameScaler::GetBlockY() {
  return (Camera::Main()->Owner().Position().y - HalfHeight() - 0.5f) * 0.5f + ins->trayLift;
}

void GameScaler::OnWake() {
  Manager::OnWake();
  StartRoutine(SetGameScale(0));
}

void GameScaler::OnFrame() {
  constexpr float kSecondsToSettle = 0.1f;
  if (screenOrientation != Orientation()) StartRoutine(SetGameScale(kSecondsToSettle));
}

Routine GameScaler::SetGameScale(float s) {
  // Noted before the wait, or OnFrame would start another routine in each frame until the wait
  // ended.
  screenOrientation = Orientation();
  co_await Seconds(s);
  Camera::Main()->halfHeight = HalfHeight();
  for (const auto& piece : BoardManager::ins->blocks) {
    if (!piece) continue;
    piece->basePosition.y = GetBlockY();
    piece->Owner().SetPosition2D({piece->Owner().Position().x, GetBlockY()});
    // One on its way would otherwise end at the old height.
    if (piece->IsMoving() && s > 0) piece->Move(s, piece->basePosition);
  }
}

}  // namespace BoundlessTileGrid
