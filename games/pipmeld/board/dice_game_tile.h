#pragma once

#include "engine/render/sprite.h"
#include "games/pipmeld/board/dice_level.h"
#include "games/pipmeld/board/dice_movement.h"
#include "games/pipmeld/board/game_tile.h"

namespace PipMeld {

// A die: a tile that has a level and can move, each through a behaviour of its own.
class DiceGameTile : public GameTile, public ICanLevelUp, public ICanMoveTo {
 public:
  engine::Handle<LevelUpBehaviour> levelUpBehaviour;
  engine::Handle<MoveToBehaviour> moveToBehaviour;

  int CurrentLevel() const override { return levelUpBehaviour->CurrentLevel(); }
  void SetCurrentLevel(int level) override { levelUpBehaviour->SetCurrentLevel(level); }
  int MaxLevel() const override { return levelUpBehaviour->MaxLevel(); }
  engine::Event<>& OnLevelChanged() override { return levelUpBehaviour->OnLevelChanged(); }
  void LevelUp() override { levelUpBehaviour->LevelUp(); }
  bool HasMaxLevel() const override { return levelUpBehaviour->HasMaxLevel(); }

  bool IsMoving() const override { return moveToBehaviour->IsMoving(); }
  void MoveTo(engine::Vec3 target) override { moveToBehaviour->MoveTo(target); }
  void MoveTo(engine::Vec3 target, float duration) override { moveToBehaviour->MoveTo(target, duration); }
};

// Shows a die's level, and hides the die when it pops.
class DiceRenderer : public engine::Component {
 public:
  engine::Handle<engine::Sprite> spriteRenderer;
  engine::Handle<engine::Sprite> overlay;

 private:
  void OnWake() override;
  void ShowLevel();
  void Hide();

  engine::Handle<DiceGameTile> diceGameTile;
  engine::Handle<DiceLevelBehaviour> diceLevelBehaviour;
};

}  // namespace PipMeld
