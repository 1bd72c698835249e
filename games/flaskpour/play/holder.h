#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/spawn.h"
#include "games/flaskpour/levels/level.h"
#include "games/flaskpour/play/liquid.h"
#include "games/flaskpour/toolbox/simple_coroutine.h"

namespace flaskpour {

// The drawing layers of the tubes.
enum SortLayer { Default, Front };

inline constexpr float kEffectVolume = 0.35f;

// One tube. Its object lies at the middle of its base.
class Holder : public engine::Component {
 public:
  int _maxValue = 4;
  engine::Template<Liquid> _liquidPrefab;
  engine::Handle<engine::Object> _content;
  engine::Handle<engine::Object> _leftSideDeliverPoint, _rightSideDeliverPoint;
  engine::Vec2 _transferNearOffset{0};
  engine::Handle<engine::Sprite> _liquidLine;  // one unit long, hanging from its object
  engine::Handle<engine::Speaker> _audio;
  engine::Sound _liquidTransferClip, _popClip, _putClip;

  void Init(const std::vector<LiquidData>& liquidDatas);
  void AddLiquid(int groupId, float value);

  int MAXValue() const { return _maxValue; }
  const std::vector<engine::Handle<Liquid>>& Liquids() const { return _liquids; }
  engine::Handle<Liquid> TopLiquid() const { return _liquids.empty() ? nullptr : _liquids.back(); }
  float CurrentTotal() const;
  bool IsFull() const { return engine::RoundToInt(CurrentTotal()) >= _maxValue; }
  engine::Vec2 GetTopPoint() const;

  bool Initialized() const { return initialized_; }
  engine::Vec3 OriginalPoint() const { return originalPoint_; }
  engine::Vec2 PendingPoint() const { return pendingPoint_; }
  bool IsPending() const { return isPending_; }
  bool IsFront() const { return _isFront; }
  void SetIsFront(bool isFront);
  // The tube that this one's stream is falling into, if any.
  engine::Handle<Holder> Receiver() const { return receiver_; }

  // Lift and put down.
  void StartPending();
  void ClearPending();

  bool CanPourInto(const Holder& holder) const;
  // What such a pour would move.
  LiquidData PortionFor(const Holder& holder) const;
  engine::Routine MoveAndTransferLiquid(engine::Handle<Holder> holder, Action onLiquidTransferComplete);
  // Moves units of the top colour at once, whatever they land on.
  void HandOver(Holder& holder, float amount);

  void MoveTo(engine::Vec2 point, float speed, Action onFinished = {});
  static void PlayClipIfCan(const engine::Sound& clip, float volume = kEffectVolume);

 private:
  struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
  };

  static float GetSpeedForDistance(float distance);
  void StopMoveIfAlready() { _moveCoroutine.Stop(); }
  engine::Routine MoveToEnumerator(engine::Vec2 toPoint, float speed);
  engine::Routine Travel(engine::Vec2 toPoint);
  engine::Routine MoveNearToHolderForTransfer(const Holder& holder);
  engine::Routine ReturnToOriginalPoint() { return Travel(originalPoint_); }
  engine::Routine Tilt(Pose from, Pose to);
  engine::Routine Flow(engine::Handle<Holder> holder, engine::Vec3 lip);
  void StartStream(Holder& holder, engine::Vec3 lip, float amount);
  void StopStream();
  void SettleTop();

  std::vector<engine::Handle<Liquid>> _liquids;  // from the bottom up
  engine::RoutineHandle _moveCoroutine;
  engine::Handle<Holder> receiver_;
  engine::Vec3 originalPoint_{0};
  engine::Vec2 pendingPoint_{0};
  bool initialized_ = false;
  bool isPending_ = false;
  bool _isFront = false;
};

}  // namespace flaskpour
