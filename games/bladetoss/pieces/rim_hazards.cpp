/*
 * Throws a hazard outwards from the target's centre when the stage is finished, with the force and
 * spin its subclass chose. The collider goes off first, so the flying piece hits nothing.
 */
#include "games/bladetoss/pieces/rim_hazards.h"

#include "engine/scene/find.h"
#include "games/bladetoss/pieces/motion.h"
#include "games/bladetoss/pieces/target_controller.h"

namespace BladeToss {

using namespace engine;

void RimHazard::OnStart() {
  target = Find<TargetController>()->Owner();
  rigid = Get<Body2D>();
  collider = Get<Collider2D>();
}

void RimHazard::OnGameStateChanged(GameState state) {
  if (state != GameState::FinishState) return;
  const Vec2 center = target->Position2D();
  collider->SetEnabled(false);
  Scatter(*rigid, force_ * Radial(center, *this), center, spin_);
}

}  // namespace BladeToss
