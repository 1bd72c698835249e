/*
 * Holds the measures and rules that the layout code and the game's settings share. Constants can
 * be used directly, while GamePlay gathers those the game components need into one settings
 * object. Since meshes, colliders and settings draw on the same values, a change here moves what
 * is seen together with what is played.
 */
#pragma once

#include <array>

#include "games/orbmeld/game_play_setting.h"
#include "games/orbmeld/layout/ball_looks.h"

// The numbers that decide how the game plays.
namespace orbmeld::tuning {

inline constexpr int kFrameRate = 60;

// The inside of the walls.
inline constexpr float kHalfWidth = 2.55f;
// The field is not centred on z = 0: it runs from -4.6, on the player's side, to 4.05, a length of
// 8.65.
inline constexpr float kNearEdge = -4.6f;
inline constexpr float kFarEdge = 4.05f;
inline constexpr float kFloorHeight = -0.25f;
inline constexpr float kWallBounce = 0.95f;

// Also the scale of a ball object, whose model and collider have a radius of 1.
inline constexpr float kBallRadius = 0.25f;
inline constexpr float kBallBounce = 0.8f;
inline constexpr float kBallDrag = 0.8f;
inline constexpr float kCoinRadius = 0.26f;

inline constexpr int kInitialCoins = 0;
inline constexpr int kVideoCoins = 10;
inline constexpr int kFirstMergeTarget = 5;
inline constexpr int kFirstScoreTarget = 60;
inline constexpr float kAddedBallsSeconds = 1;

struct BallSetOffer {
  layout::BallLook look;
  const char* itemName;
  const char* titleKey;
  int price;  // 0 is free
};

// The position in this table is the set's index in the shop and on the title, so a set inserted in
// the middle shifts the index of those after it.
inline constexpr auto kBallSets = std::to_array<BallSetOffer>({
    {layout::BallLook::Marbles, "OrbMeld.Marbles", "ORBMELD_MARBLES", 0},
    {layout::BallLook::Billiards, "OrbMeld.Billiards", "ORBMELD_BILLIARDS", 10},
    {layout::BallLook::Beach, "OrbMeld.Beach", "ORBMELD_BEACH", 20},
    {layout::BallLook::Gems, "OrbMeld.Gems", "ORBMELD_GEMS", 30},
    {layout::BallLook::Fruit, "OrbMeld.Fruit", "ORBMELD_FRUIT", 40},
    {layout::BallLook::Disco, "OrbMeld.Disco", "ORBMELD_DISCO", 50},
    {layout::BallLook::Planets, "OrbMeld.Planets", "ORBMELD_PLANETS", 65},
    {layout::BallLook::Critters, "OrbMeld.Critters", "ORBMELD_CRITTERS", 80},
});

// Drags, in units of the world. The weakest shot reaches the middle of the board; the strongest comes back.
inline constexpr float kShortestDrag = 0.4f;
inline constexpr float kWeakestDrag = 1;
// Used in three places that have to agree: the limit on a shot, the limit on the force line, and
// the drag at which the slingshot's band is fully stretched.
inline constexpr float kStrongestDrag = 2.6f;
// At this rate a drag of 1 comes to 260 and one of 2.6 to 676.
inline constexpr float kForcePerUnit = 260;

// The coin's template is passed in and moved into the settings, so this header need not know how a
// coin is built.
inline GamePlaySetting_OM GamePlay(engine::Template<Coin_OM> coin) {
  return {
      .ballSetting = {.moveTime = 0.45f,
                      .moveAnimationCurve = {{0, 0}, {1, 1, engine::Ease::InOutQuad}},
                      .increaseSizeTime = 0.25f},
      .ballShooterSetting = {.minShootDistance = kShortestDrag,
                             .forceMultiplier = kForcePerUnit,
                             .minForceClamp = kWeakestDrag,
                             .maxForceClamp = kStrongestDrag},
      .aimArrowSetting = {.disableColor = engine::Color::Hex(0xFF5D73, 0.6f)},
      .forceLineSetting = {.maxSizeClamp = kStrongestDrag},
      // The coin spins about what is upright on the screen.
      .coinMovementSetting = {.bounceHeight = 0.14f, .bounceTime = 0.9f, .rotateAxis = {0, 0.57f, 0.82f}},
      .coinSpawnerSetting = {.defaultHeight = 0.04f, .coinPrefab = std::move(coin)},
      .cameraShakerSetting = {.shakeAmount = 0.1f},
  };
}

}  // namespace orbmeld::tuning
