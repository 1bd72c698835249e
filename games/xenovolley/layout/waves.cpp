/*
 * Reads the enemy waves from a JSON table among the game's resources. LoadWaves fetches and parses
 * the text, and ReadList turns each entry of one named list into a wave with its enemy templates,
 * path and timing. A missing table or a JSON fault is logged and gives an empty list.
 */
#include "games/xenovolley/layout/waves.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "games/xenovolley/layout/fleet.h"

namespace XenoVolley::layout {
namespace {

constexpr std::string_view kTable = "xenovolley/waves.json";

std::vector<Wave> ReadList(const nlohmann::json& table, std::string_view list) {
  std::vector<Wave> waves;
  // A missing list or required field throws here, and LoadWaves catches it. One bad entry
  // therefore costs the whole list, not just its own wave.
  for (const auto& entry : table.at(list)) {
    WaveConfigSO wave;
    for (const std::string name : entry.at("enemies")) wave.enemyPrefabs.push_back(EnemyTemplate(name));
    for (const auto& point : entry.at("path")) wave.pathPrefab.emplace_back(point.at(0), point.at(1));
    wave.moveSpeed = entry.at("speed");
    // An entry may leave out "gap" and "variance", and the wave then keeps the defaults of
    // WaveConfigSO.
    wave.timeBetweenSpawns = entry.value("gap", wave.timeBetweenSpawns);
    wave.spawnTimeVariance = entry.value("variance", wave.spawnTimeVariance);
    waves.push_back(std::make_shared<WaveConfigSO>(std::move(wave)));
  }
  return waves;
}

}  // namespace

// Without a table, no wave comes: the rest of the scene is built all the same.
std::vector<Wave> LoadWaves(std::string_view list) {
  const auto text = engine::resources::Read(kTable);
  if (!text) {
    engine::log::Error("The wave table {} is missing", kTable);
    return {};
  }
  try {
    std::vector<Wave> waves = ReadList(nlohmann::json::parse(*text), list);
    if (waves.empty()) engine::log::Error("The list \"{}\" of the wave table {} holds no waves", list, kTable);
    return waves;
  } catch (const nlohmann::json::exception& fault) {
    engine::log::Error("The list \"{}\" of the wave table {} cannot be read: {}", list, kTable, fault.what());
    return {};
  }
}

}  // namespace XenoVolley::layout
