/*
 * Moves, scales, fades and destroys blocks over time. Each SetAnimation records its end points
 * where needed and calls Begin, after which OnFrame feeds Apply a growing fraction until Finish.
 */
#include "games/boundlesstilegrid/board/animations.h"

#include "engine/render/sprite.h"
#include "games/boundlesstilegrid/board/block.h"
#include "games/boundlesstilegrid/screens/game_scaler.h"

namespace BoundlessTileGrid {

using namespace engine;

void FractionAnimation::Begin(float seconds) {
  duration = seconds;
  fraction = 0;
  SetEnabled(true);
}

void FractionAnimation::OnFrame() {
  // Tested before advancing, so the end state stays for a frame. At 0.1 s frames and a duration of
  // 0.2 s, Apply gets 0.5 and 1, and the third frame finishes.
  if (fraction >= 1) {
    // Comes before Finish, which may destroy this component.
    SetEnabled(false);
    Finish();
    return;
  }
  fraction += time::Delta() / duration;
  Apply(Clamp01(fraction));
}

void BlockMovingAnimation::SetAnimation(float t, Vec3 d) {
  startPos = Owner().Position();
  destination = d;
  Begin(t);
}

void BlockScaleAnimation::OnWake() { block = Get<Block>(); }

void BlockScaleAnimation::SetAnimation(bool s, float t) {
  baseScale = {Owner().LocalScale(), s ? block->scaledScale : block->baseScale};
  destinationScale = {Vec3(s ? 1 : GameScaler::SCALED_BLOCK_SCALE), s ? block->baseScale : block->scaledScale};
  Begin(t);
}

void BlockScaleAnimation::Apply(float t) {
  Owner().SetLocalScale(Lerp(baseScale[0], destinationScale[0], t));
  block->ScaleTiles(Lerp(baseScale[1], destinationScale[1], t));
}

void BlockFadeAnimation::SetAnimation(float d, Color colour) {
  currentColor = Get<Sprite>()->color;
  color = colour;
  // A duration of 0 would be divided by in OnFrame, so the colour is set at once. Disabling stops
  // an earlier fade from overwriting it.
  if (d > 0) return Begin(d);
  SetEnabled(false);
  Apply(1);
}

void BlockFadeAnimation::Apply(float t) { Get<Sprite>()->color = Lerp(currentColor, color, t); }

void BlockDestroyAnimation::Apply(float t) {
  Owner().SetLocalEuler(rotation * t);
  Owner().SetLocalScale(Lerp(Vec3(1), scale, t));
}

// A dropped piece is only a holder of tiles, and goes with its last one.
void BlockDestroyAnimation::Finish() {
  // Fetched first, as the tile is gone after DestroyNow. An immediate destroy also keeps this tile
  // out of the search for remaining ones.
  const Handle<Object> holder = Owner().Parent();
  Owner().DestroyNow();
  if (holder->Get<Block>() && !holder->GetInChildren<BlockTile>()) holder->Destroy();
}

}  // namespace BoundlessTileGrid
