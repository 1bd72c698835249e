#pragma once

#include <vector>
#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace SpiralHalo {

// Builds the pipe, one piece ahead of the ring.
class Spawner : public engine::Component {
 public:
  std::vector<engine::Template<>> obstacles;
  engine::Template<> endLine;
  engine::Template<> token;
  int tokenFrequency = 3;  // one piece in this many has a token
  bool scoreReached = false;

  void Spawn(engine::Vec3 spawnPos);
  void SpawnToken(engine::Vec3 spawnPos);
};

}  // namespace SpiralHalo
