/*
 * Declares what a tile with levels can do, a component base that works out the maximum test, and
 * the die's own version backed by a list of looks. The level is an index into that list, so the
 * colour and overlay follow from it directly.
 */
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/art.h"
#include "engine/scene/component.h"

namespace PipMeld {

class ICanLevelUp {
 public:
  virtual int CurrentLevel() const = 0;
  virtual void SetCurrentLevel(int level) = 0;
  virtual int MaxLevel() const = 0;
  virtual engine::Event<>& OnLevelChanged() = 0;
  virtual void LevelUp() = 0;
  virtual bool HasMaxLevel() const = 0;

 protected:
  // Protected and not virtual, so nothing can be deleted through this interface.
  ~ICanLevelUp() = default;
};

class LevelUpBehaviour : public engine::Component, public ICanLevelUp {
 public:
  bool HasMaxLevel() const override { return CurrentLevel() == MaxLevel(); }
};

// The look of one level.
struct DiceLevel {
  engine::Color Color;
  engine::Art overlay;
};

// A die's level. A new die takes any level up to the highest made in this run.
class DiceLevelBehaviour : public LevelUpBehaviour {
 public:
  // Needs at least one entry, since level 0 is an index into it. Three entries make MaxLevel 2.
  std::vector<DiceLevel> diceLevels;

  int CurrentLevel() const override { return currentLevel; }
  void SetCurrentLevel(int level) override;
  int MaxLevel() const override { return static_cast<int>(diceLevels.size()) - 1; }
  engine::Event<>& OnLevelChanged() override { return levelChanged_; }
  void LevelUp() override;

  engine::Color Color() const { return diceLevels[currentLevel].Color; }
  const engine::Art& Overlay() const { return diceLevels[currentLevel].overlay; }

 private:
  void OnStart() override;

  int currentLevel = 0;
  engine::Event<> levelChanged_;
};

}  // namespace PipMeld
