#pragma once

#include "games/spiralorchard/tower/ball.h"
#include "games/spiralorchard/tower/tower_data.h"

namespace spiralorchard {

// A ring, whose children are its segments. It scores once: when it is smashed, or when the ball is well below it.
class GroundSet : public engine::Component {
 public:
  static inline engine::Event<int> OnPieceDestroyed;

  float _targetOffset = 2;
  engine::Vec3 _forcePower{0};  // both in a segment's own frame
  engine::Vec3 _torquePower{0};
  float _destroyCountdown = 2;

  // The segments keep their own material unless one is given.
  void DestroyPiece(const engine::SharedMaterial& targetMat = nullptr);
  bool IsShattered() const { return _isDestroy; }

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void Fling(engine::Object& segment) const;

  bool _isDestroyed = false;  // passed
  bool _isDestroy = false;    // shattered
  engine::Handle<Ball> _target;
  int _maxScore = 4;
};

// A safe segment, in the tower's colour.
class Piece : public engine::Component {
 public:
  std::shared_ptr<const GameData> _data;
  engine::Handle<engine::Model> _renderer;

 private:
  void OnStart() override { _renderer->material = _data->GetSelectedMaterial(); }
};

// A deadly segment.
class Obstacle : public engine::Component {
  void OnContactBegin(const engine::Contact& contact) override;
};

// The last ring.
class FinishSet : public engine::Component {
 public:
  static inline engine::Event<> OnLevelComplete;

 private:
  void OnTriggerBegin(engine::Collider& other) override;

  bool _levelComplete = false;
};

}  // namespace spiralorchard
