#pragma once

#include <string>
#include <vector>

#include "engine/render/model.h"
#include "engine/scene/spawn.h"
#include "games/taptower/tower/tags.h"
#include "games/taptower/utilities/singleton_pattern.h"

namespace TapTower {

// Builds the tower under its own object when it wakes.
class StackGenerator : public Veltrane::Utilities::SingletonPattern::StaticInstance<StackGenerator> {
 public:
  std::vector<engine::Template<>> pileStacks;  // each makes a ring, whose children are its slices
  engine::SharedMaterial colorBad;
  engine::SharedMaterial colorGood;
  engine::SharedMaterial checkpointMat;
  engine::Handle<engine::Object> checkpointPipe;
  engine::Handle<engine::Object> checkpointCylinder;

  int minStack = 100;
  int maxStack = 200;  // excluded
  int GeneratedStackAmount = 0;
  float spacing = 0.51f;   // 0 to 1
  float stepAngle = 0.8f;  // 0 to 2 degrees

  // Top first. A ring's handle empties a little after it is smashed.
  const std::vector<engine::Handle<engine::Object>>& Rings() const { return _parentStacks; }

  // Other ways to deal the slices: exactly one bad slice anywhere in each ring, or none at all.
  void AssignRandomMaterial();
  void AssignOnlyGood();
  void ClearStacks();

 private:
  void OnWake() override;
  void StackRings();
  void DealSlices(engine::Object& ring) const;
  void MarkChildren(engine::Object& ring, int badIndex) const;
  void Mark(engine::Model& slice, bool isBad) const;
  void PlaceCheckpoint() const;

  std::string _goodStackTag = tags::kGood;
  std::string _badStackTag = tags::kBad;
  std::vector<engine::Handle<engine::Object>> _parentStacks;
  engine::Template<> _stackPrefab;
};

}  // namespace TapTower
