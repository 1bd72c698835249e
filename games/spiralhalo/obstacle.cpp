/*
 * Gives a row of beads the saved look, and swaps it for a particle effect when it breaks.
 */
#include "games/spiralhalo/obstacle.h"

#include "engine/render/model.h"
#include "engine/scene/find.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/saved.h"

namespace SpiralHalo {

using namespace engine;

void Obstacle::ChangeSkin() {
  const Mesh& mesh = skins[saved::Look()];
  for (Object* child : Owner().ChildList()) child->Get<Model>()->mesh = mesh;
}

void Obstacle::DestroyChildren() {
  // Throws if the library holds no effect under this path.
  Spawn(Find<EffectLibrary>()->effects.at(kObstacleParticle), {.position = Owner().Position()});
  Owner().Destroy();
}

}  // namespace SpiralHalo
