#pragma once

#include "engine/scene/component.h"
#include "games/xenovolley/waves/wave_config.h"

namespace XenoVolley {

class EnemySpawner;

// Flies an enemy along its wave's path. At the end it leaves, and scores nothing.
class Pathfinder : public engine::Component {
 public:
  void SetCurrentWave(Wave wave) { waveConfig = std::move(wave); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  engine::Handle<EnemySpawner> enemySpawner;
  Wave waveConfig;
  std::vector<engine::Vec2> waypoints;
  std::size_t waypointIndex = 0;
};

}  // namespace XenoVolley
