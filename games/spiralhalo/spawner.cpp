/*
 * Places the next piece of pipe, sometimes with a token, until scoreReached turns the next one
 * into the end line.
 */
#include "games/spiralhalo/spawner.h"

#include "engine/core/random.h"

namespace SpiralHalo {

using namespace engine;

namespace {

constexpr float kTokenRange = 10;
constexpr float kTokenZ = -1.5f;

}  // namespace

void Spawner::Spawn(Vec3 spawnPos) {
  if (scoreReached) {
    engine::Spawn(endLine, {.position = spawnPos});
    return;
  }
  engine::Spawn(Random().Pick(obstacles), {.position = spawnPos});
  if (Random().Int(0, tokenFrequency) == 0) SpawnToken(spawnPos);
}

void Spawner::SpawnToken(Vec3 spawnPos) {
  // A piece that starts at height 30 has its token between 30 and 40.
  engine::Spawn(token, {.position = Vec3(0, spawnPos.y + Random().Float(0, kTokenRange), kTokenZ)});
}

}  // namespace SpiralHalo
