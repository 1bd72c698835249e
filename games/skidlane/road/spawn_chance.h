#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace SkidLane {

// An original that is drawn by weight.
class SpawnChanceGameobject : public engine::Component {
 public:
  int _spawnChance = 1;

  int spawnChance() const { return _spawnChance; }
};

// A weighted draw. At least one weight must be above 0.
class SpawnChance {
 public:
  using Objects = std::vector<engine::Handle<SpawnChanceGameobject>>;

  explicit SpawnChance(Objects objects = {}) { InitSpawnChances(std::move(objects)); }

  void InitSpawnChances(Objects objects);
  int GetItemId();
  // Another index to try, whatever its weight.
  int GetItemIdNext();

 private:
  Objects _objects;
  std::vector<int> _spawnChances;  // each index, as often as its weight
  int _randomLast = 0;
};

}  // namespace SkidLane
