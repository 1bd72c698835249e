/*
 * Chains the pipe together: when the ring enters a piece, it gets that piece's limit, and the next
 * piece is spawned where this one ends.
 */
#include "games/spiralhalo/pipe.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/player_controller.h"
#include "games/spiralhalo/spawner.h"

namespace SpiralHalo {

using namespace engine;

namespace {

// A pipe 1.5 across lets the ring shrink to 1.68.
constexpr float kClearance = 0.18f;

}  // namespace

float Pipe::RingWidth() const { return Owner().WorldScale().x + kClearance; }

void Pipe::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kPlayer)) return;
  other.Get<PlayerController>()->SetMinScale(RingWidth());
  Find<Spawner>()->Spawn(Owner().Child(0)->Position());
  // Switched off so that a second entry cannot spawn another piece.
  Get<Collider>()->SetEnabled(false);
}

}  // namespace SpiralHalo
