/*
 * Declares the tables that describe normal stages, boss stages and checkpoints, and the priced
 * skins, together with the functions that load them.
 */
#pragma once

#include <string>
#include <vector>

#include "games/bladetoss/run/state_config.h"

namespace BladeToss {

// The designer's tables, in resources/bladetoss/.

struct StageTables {
  std::vector<NormalStateConfig> stages;
  std::vector<BossStateConfig> bosses;
  std::vector<int> checkpoints;
};

struct Skin {
  std::string name;
  int price = 0;
  engine::Art sprite;
};

StageTables LoadStageTables();
std::vector<Skin> LoadSkins();

}  // namespace BladeToss
