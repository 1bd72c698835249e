/*
 * Declares the finger follower and the player's disc, which calls Follow itself while aiming so as
 * not to measure from an old position.
 */
#pragma once

#include "engine/input/pointer.h"
#include "games/ricochetcourt/pieces.h"

namespace RicochetCourt {

// Keeps its object under the first finger.
class mouseFollow : public engine::Component {
 public:
  float zOffset = kPlayDepth;

  void Follow();

 private:
  void OnStart() override { Owner().SetPosition({Owner().Position2D(), zOffset}); }
  void OnFrame() override { Follow(); }
};

// One of the player's discs: press it, drag back and let go.
class playerController : public Unit, public engine::PressListener {
 public:
  // Shared by all discs, so one assignment allows or blocks shooting for the whole team.
  static inline bool canShoot = false;
  // Also shared: while one disc is aimed far enough to show the arrow, the selection circles of
  // all are hidden.
  static inline bool showPlayerGlow = true;

  engine::Handle<engine::Object> selectionCircle;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnPress(const engine::Pointer&) override { Aim(); }
  void OnHold(const engine::Pointer&) override { Aim(); }
  void OnRelease(const engine::Pointer& pointer) override;
  void Aim();
  void manageArrowTransform(engine::Vec3 pull);
  void ShowArrow(bool shown) const;

  engine::Handle<engine::Object> helperBegin, helperEnd, arrowPlane, shootCircle, gameController;
  // The real length of the last pull, which OnRelease tests; safeDistance is the same length
  // capped at maxDistance.
  float currentDistance = 0;
  float safeDistance = 0;
  float pwr = 0.1f;
  engine::Vec3 shootDirectionVector{0};
};

}  // namespace RicochetCourt
