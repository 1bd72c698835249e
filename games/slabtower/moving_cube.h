#pragma once

#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/spawn.h"
#include "engine/text/world_text.h"

namespace SlabTower {

enum class MoveDirection { X, Z };

// One slab, whose local scale is its size. It slides to and fro until it is stopped on the tower, or misses it.
class MovingCube : public engine::Component {
 public:
  static constexpr float kPerfectWithin = 0.2f;

  static inline engine::Handle<MovingCube> CurrentCube;  // the one that the next tap stops
  static inline engine::Handle<MovingCube> LastCube;     // the top of the tower
  static inline engine::Event<bool> OnSlabTower;         // whether the drop was perfect

  SlabTower::MoveDirection MoveDirection = MoveDirection::X;
  float _maxDistance = 8;
  engine::Handle<engine::Model> _renderer;
  engine::Handle<engine::Model> _base;  // only the starting slab has one
  engine::Template<engine::Sprite> _perfectVfx;
  engine::Template<engine::WorldText> perfectText;
  engine::Template<engine::Model> _fallingCubePrefab;

  void SetSpeed(float speed) { _moveSpeed = speed; }
  // True if the slab has missed the tower.
  bool Stop();
  // How far it is from the top slab, along its axis.
  float GetHangover() const;
  // The index of that axis in a vector.
  int Axis() const { return MoveDirection == MoveDirection::X ? 0 : 2; }

 private:
  void OnEnabled() override;
  void OnFrame() override;

  void BecomeFoundation();
  static engine::Color GetRandomColor();

  void SnapOntoTower();
  void TriggerPrefectVFX();
  void SplitCubeOnX(float hangover, float direction) { SplitCube(0, hangover, direction); }
  void SplitCubeOnZ(float hangover, float direction) { SplitCube(2, hangover, direction); }
  void SplitCube(int axis, float hangover, float direction);
  void SpawnDropCube(float fallingBlockPosition, float fallingBlockSize);

  static inline float _colorHVal = 0;  // drawn anew by each scene's starting slab

  float _moveSpeed = 8;
  int _inversDir = 1;
};

}  // namespace SlabTower
