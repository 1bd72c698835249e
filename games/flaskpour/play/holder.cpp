/*
 * Animates a tube and moves liquid between tubes, each kept as a stack of single-colour runs. A
 * pour is one chain of routines: travel beside the receiver, tilt, flow, tilt back, travel home.
 * Flow changes both top runs step by step, and SettleTop then makes them whole or removes an
 * emptied one. HandOver makes such a transfer at once, without animation. Init has to come first,
 * since it records the resting and lifted points that later moves use.
 */
#include "games/flaskpour/play/holder.h"

#include <stdexcept>

#include "games/flaskpour/toolbox/audio_manager.h"

namespace flaskpour {

using namespace engine;

namespace {

constexpr Vec2 kLift{0, 0.5f};
// In the receiver's own space, so five units above its base.
constexpr Vec3 kPourPoint{0, 5, 0};
constexpr float kTiltAngle = 82;
constexpr float kTravelSpeed = 5;
constexpr float kLeastDistance = 0.001f;
constexpr float kDregs = 0.05f;
constexpr float kUnitsAtFullVolume = 5;

// In whole moves per second.
constexpr float kLiftRate = 5;
// Caps a journey at a third of a second: a distance of 2 gives 5 / 2 = 2.5, which is raised to 3.
constexpr float kLeastTravelRate = 3;
constexpr float kTiltRate = 2;
constexpr float kFlowRate = 2;

Routine Progress(float rate, SimpleCoroutine::OnValue apply) {
  return SimpleCoroutine::MoveTowardsEnumerator(0, 1, std::move(apply), {}, rate);
}

}  // namespace

void Holder::Init(const std::vector<LiquidData>& liquidDatas) {
  // A second call would stack more liquid and could take a lifted position for the resting one.
  if (initialized_) return;
  for (const auto& [groupId, value] : liquidDatas) AddLiquid(groupId, value);
  pendingPoint_ = Owner().Position2D() + kLift;
  originalPoint_ = Owner().Position();
  initialized_ = true;
}

void Holder::AddLiquid(int groupId, float value) {
  // The new run starts where the present ones end, so it joins the list after its position has
  // been worked out.
  Liquid& liquid = Spawn(_liquidPrefab, {.parent = _content, .position = Vec3(GetTopPoint(), 0)});
  liquid.SetIsBottomLiquid(_liquids.empty());
  liquid.SetGroupId(groupId);
  liquid.SetValue(value);
  _liquids.emplace_back(liquid);
}

float Holder::CurrentTotal() const {
  float total = 0;
  for (const Handle<Liquid>& liquid : _liquids) total += liquid->Value();
  return total;
}

Vec2 Holder::GetTopPoint() const {
  float height = 0;
  for (const Handle<Liquid>& liquid : _liquids) height += liquid->Size();
  return Owner().ToWorld({0, height, 0});
}

void Holder::SetIsFront(bool isFront) {
  _isFront = isFront;
  for (const Handle<Sprite>& sprite : Owner().GetAllInChildren<Sprite>(Search::All)) {
    // The stream's sprite keeps its own layer.
    if (sprite != _liquidLine) sprite->sortLayer = isFront ? Front : Default;
  }
}

void Holder::StartPending() {
  if (isPending_) throw std::logic_error("The tube is lifted already");
  isPending_ = true;
  SetIsFront(true);
  MoveTo(pendingPoint_, kLiftRate);
  PlayClipIfCan(_popClip);
}

void Holder::ClearPending() {
  isPending_ = false;
  SetIsFront(false);
  MoveTo(originalPoint_, kLiftRate);
  PlayClipIfCan(_putClip);
}

void Holder::PlayClipIfCan(const Sound& clip, float volume) { AudioManager::PlayClipIfCan(clip, volume); }

bool Holder::CanPourInto(const Holder& holder) const {
  if (holder.IsFull() || !TopLiquid()) return false;
  return !holder.TopLiquid() || holder.TopLiquid()->GroupId() == TopLiquid()->GroupId();
}

LiquidData Holder::PortionFor(const Holder& holder) const {
  // With room for 1 unit and a top run of 2, 1 unit moves and 1 stays behind.
  const float room = static_cast<float>(holder._maxValue) - holder.CurrentTotal();
  return {TopLiquid()->GroupId(), std::min(TopLiquid()->Value(), room)};
}

Routine Holder::MoveAndTransferLiquid(Handle<Holder> holder, Action onLiquidTransferComplete) {
  // Cleared at once, so the tube no longer counts as lifted while it pours.
  isPending_ = false;
  if (!CanPourInto(*holder)) co_return;
  co_await MoveNearToHolderForTransfer(*holder);

  const Pose upright{Owner().Position(), Owner().Rotation()};
  const bool poursRight = holder->Owner().Position().x > upright.position.x;
  const Handle<Object> lip = poursRight ? _rightSideDeliverPoint : _leftSideDeliverPoint;
  const Quat turn = AroundAxis(kForward, poursRight ? -kTiltAngle : kTiltAngle);
  // The lip's offset turns with the tube, so the tube is placed where the turned lip lands exactly
  // on the pour point.
  const Pose tilted{holder->Owner().ToWorld(kPourPoint) + turn * (upright.position - lip->Position()), turn};

  co_await Tilt(upright, tilted);
  co_await Flow(holder, lip->Position());
  // Runs once both tubes have settled but before this one goes home, so the callback sees final
  // amounts.
  CallIfSet(onLiquidTransferComplete);
  co_await Tilt(tilted, upright);
  co_await ReturnToOriginalPoint();
  SetIsFront(false);
}

Routine Holder::Tilt(Pose from, Pose to) {
  // The poses are copied because the routine runs on after Tilt has returned.
  return Progress(kTiltRate, [this, from, to](float t) {
    Owner().SetPosition(Lerp(from.position, to.position, t));
    Owner().SetRotation(Nlerp(from.rotation, to.rotation, t));
  });
}

Routine Holder::Flow(Handle<Holder> holder, Vec3 lip) {
  const LiquidData portion = PortionFor(*holder);
  // An empty receiver gets a run of zero units, so that there is a top run to fill.
  if (!holder->TopLiquid()) holder->AddLiquid(portion.groupId, 0);
  const float sourceStart = TopLiquid()->Value();
  const float targetStart = holder->TopLiquid()->Value();

  StartStream(*holder, lip, portion.value);
  const Routine flow = Progress(kFlowRate, [&](float t) {
    // Worked out from the starting amounts at each step, so rounding errors don't add up. The
    // captured references hold because this routine awaits flow before its locals end.
    TopLiquid()->SetValue(sourceStart - portion.value * t);
    holder->TopLiquid()->SetValue(targetStart + portion.value * t);
  });
  co_await flow;
  SettleTop();
  StopStream();
  holder->SettleTop();
}

void Holder::StartStream(Holder& holder, Vec3 lip, float amount) {
  receiver_ = holder;
  Object& stream = _liquidLine->Owner();
  stream.SetPosition(lip);
  stream.SetRotation(kNoRotation);
  // The line is one unit long, so its scale is its length: from a lip at height 6 to a base at 1
  // it is 5.
  stream.SetLocalScale({1, lip.y - holder.Owner().Position().y, 1});
  stream.SetActive(true);
  _liquidLine->color = TopLiquid()->Renderer().color;

  if (!AudioManager::IsSoundEnable()) return;
  _audio->sound = _liquidTransferClip;
  // A pour of 2 units plays at 2 / 5 = 0.4.
  _audio->volume = amount / kUnitsAtFullVolume;
  _audio->Play();
}

void Holder::StopStream() {
  receiver_ = nullptr;
  _audio->Stop();
  _liquidLine->Owner().SetActive(false);
}

void Holder::SettleTop() {
  Liquid& top = *TopLiquid();
  // The flow leaves fractions: 2.98 becomes 3, while a run of 0.05 or less is removed below.
  if (top.Value() > kDregs) return top.SetValue(static_cast<float>(RoundToInt(top.Value())));
  _liquids.pop_back();
  top.Owner().Destroy();
}

void Holder::HandOver(Holder& holder, float amount) {
  Liquid& top = *TopLiquid();
  // Joins a run of the same colour, or else starts a new one, so neighbouring runs keep different
  // colours.
  if (const Handle<Liquid> below = holder.TopLiquid(); below && below->GroupId() == top.GroupId()) {
    below->SetValue(below->Value() + amount);
  } else {
    holder.AddLiquid(top.GroupId(), amount);
  }
  top.SetValue(top.Value() - amount);
  SettleTop();
}

void Holder::MoveTo(Vec2 point, float speed, Action onFinished) {
  // Two moves at once would both set the position; the new one starts from wherever the tube is
  // now.
  StopMoveIfAlready();
  _moveCoroutine =
      StartRoutine(SimpleCoroutine::CoroutineEnumerator(MoveToEnumerator(point, speed), std::move(onFinished)));
}

Routine Holder::MoveToEnumerator(Vec2 toPoint, float speed) {
  const Vec3 from = Owner().Position();
  return Progress(speed, [this, from, toPoint](float t) { Owner().SetPosition(Lerp(from, Vec3(toPoint, 0), t)); });
}

// Turns units per second into whole moves per second; the least distance prevents a division by
// zero.
float Holder::GetSpeedForDistance(float distance) { return kTravelSpeed / std::max(distance, kLeastDistance); }

Routine Holder::Travel(Vec2 toPoint) {
  StopMoveIfAlready();
  const float rate = GetSpeedForDistance(glm::distance(Owner().Position2D(), toPoint));
  return MoveToEnumerator(toPoint, std::max(rate, kLeastTravelRate));
}

Routine Holder::MoveNearToHolderForTransfer(const Holder& holder) {
  // The tube stays on the side it comes from, whatever the sign of the offset's x; with equal x it
  // goes left.
  const float side = Owner().Position().x > holder.Owner().Position().x ? 1 : -1;
  return Travel(holder.Owner().ToWorld({side * std::abs(_transferNearOffset.x), _transferNearOffset.y, 0}));
}

}  // namespace flaskpour
