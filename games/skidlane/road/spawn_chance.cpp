/*
 * Turns weights into a plain uniform draw by listing an index as often as its weight and picking
 * one slot.
 */
#include "games/skidlane/road/spawn_chance.h"

#include "engine/core/random.h"

namespace SkidLane {

using namespace engine;

void SpawnChance::InitSpawnChances(Objects objects) {
  _objects = std::move(objects);
  _spawnChances.clear();
  for (int index = 0; index < std::ssize(_objects); ++index) {
    // Weights 1, 3, 0 give the list 0, 1, 1, 1: index 1 comes up three times in four, index 2
    // never.
    _spawnChances.insert(_spawnChances.end(), _objects[index]->spawnChance(), index);
  }
}

int SpawnChance::GetItemId() {
  _randomLast = Random().Int(0, static_cast<int>(_spawnChances.size()));
  return _spawnChances[_randomLast];
}

int SpawnChance::GetItemIdNext() {
  if (++_randomLast >= std::ssize(_objects)) _randomLast = 0;
  return _randomLast;
}

}  // namespace SkidLane
