#include "games/xenovolley/layout/waves.h"

#include <nlohmann/json.hpp>

#include "engine/storage/resources.h"
#include "games/xenovolley/layout/fleet.h"

namespace XenoVolley::layout {

std::vector<Wave> LoadWaves(std::string_view list) {
  const auto table = nlohmann::json::parse(engine::resources::Read("xenovolley/waves.json").value());
  std::vector<Wave> waves;
  for (const auto& entry : table.at(list)) {
    WaveConfigSO wave;
    for (const std::string name : entry.at("enemies")) wave.enemyPrefabs.push_back(EnemyTemplate(name));
    for (const auto& point : entry.at("path")) wave.pathPrefab.emplace_back(point.at(0), point.at(1));
    wave.moveSpeed = entry.at("speed");
    wave.timeBetweenSpawns = entry.value("gap", wave.timeBetweenSpawns);
    wave.spawnTimeVariance = entry.value("variance", wave.spawnTimeVariance);
    waves.push_back(std::make_shared<WaveConfigSO>(std::move(wave)));
  }
  return waves;
}

}  // namespace XenoVolley::layout
