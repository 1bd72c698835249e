/*
 * Holds the tower's choices: ring templates in three lists, and the platform materials with the
 * one now in use. The rotator joins the lists that a stage allows and draws the material, and the
 * safe segments then read that material through shared data.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/model.h"
#include "engine/scene/spawn.h"

namespace spiralorchard {

using RingList = std::vector<engine::Template<>>;

// The ring templates, by difficulty.
struct ObstacleVariantData {
  RingList _obstacleEasyList, _obstacleMediumList, _obstacleHardList;

  const RingList& GetEasyList() const { return _obstacleEasyList; }
  const RingList& GetMediumList() const { return _obstacleMediumList; }
  const RingList& GetHardList() const { return _obstacleHardList; }
};

// The platform materials, of which each tower wears one.
struct GameData {
  std::vector<engine::SharedMaterial> _materialList;
  // Empty until SetRandomSelectedMaterial runs, so that call must come before any segment starts.
  engine::SharedMaterial _selectedMaterial;

  void SetRandomSelectedMaterial() { _selectedMaterial = engine::Random().Pick(_materialList); }
  const engine::SharedMaterial& GetSelectedMaterial() const { return _selectedMaterial; }
};

}  // namespace spiralorchard
