#pragma once

#include "games/boundlesstilegrid/manager.h"

namespace BoundlessTileGrid {

// A window does not turn; it changes shape, which is the same thing to the layout.
using ScreenOrientation = engine::Vec2;

// Sizes the camera so that the board fills the width, and says where the tray lies.
class GameScaler : public Manager<GameScaler> {
 public:
  static constexpr float TABLET_ASPECT_RATIO = 1.4f;
  static constexpr float TABLET_HALF_WIDTH = 6.5f;
  static constexpr float HALF_WIDTH = 5.35f;
  static constexpr float BLOCK_SIZE = 1;
  static constexpr float BOARD_TILE_DISTANCE = 3;
  static constexpr float SCALED_BLOCK_TILE_DISTANCE = 1;
  static constexpr float SCALED_BLOCK_SCALE = 0.6f;
  static constexpr float SCORE_ICON_HEIGHT = 134;

  // Raises the tray clear of whatever covers the bottom of the screen.
  float trayLift = 0;

  static ScreenOrientation Orientation();
  // From pixels to world units.
  static float ScreenToWorld(float y);
  // Halfway between the board and the bottom of the screen.
  static float GetBlockY();

  engine::Routine SetGameScale(float s);

 private:
  static float HalfHeight();

  void OnWake() override;
  void OnFrame() override;

  ScreenOrientation screenOrientation{0};
};

}  // namespace BoundlessTileGrid
