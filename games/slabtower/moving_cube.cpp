/*
 * Slides the current slab to and fro along one axis, and on Stop lands it, cuts it or lets it
 * fall. CurrentCube and LastCube are shared by all slabs: enabling a slab makes it current, and
 * landing makes it the last, against which the next is measured. A slab enabled while LastCube is
 * empty becomes the foundation and draws the tower's starting hue. A landing raises OnSlabTower,
 * which ScoreManager turns into points.
 */
#include "games/slabtower/moving_cube.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "engine/physics3d/physics3d.h"

namespace SlabTower {

using namespace engine;

namespace {

constexpr float kHueStep = 0.02f;
constexpr float kSaturation = 0.5f;
constexpr float kFlashDrop = 0.5f;
constexpr float kFlashBorder = 0.25f;
constexpr float kFlashSeconds = 1;

Color ColorOfHue(float hue) { return Color::FromHsv(hue, kSaturation, 1); }

void FadeAway(Drawable& effect, Color color) {
  TintTo(effect, color.WithAlpha(0), kFlashSeconds).Ease(Ease::InOutSine).OnComplete(effect, [&effect] {
    effect.Owner().Destroy();
  });
}

}  // namespace

void MovingCube::OnEnabled() {
  CurrentCube = this;
  // Must come before the scale is copied, as that reads LastCube; the foundation then copies its
  // own.
  if (!LastCube) BecomeFoundation();
  _renderer->SetColor(GetRandomColor());
  Owner().SetLocalScale(LastCube->Owner().LocalScale());
}

void MovingCube::BecomeFoundation() {
  LastCube = this;
  _colorHVal = Random().Float(0, 1);
  if (_base) _base->SetColor(ColorOfHue(_colorHVal));
}

Color MovingCube::GetRandomColor() {
  // Steps of 0.02 take about 50 slabs to go round the colour circle.
  _colorHVal += kHueStep;
  if (_colorHVal >= 1) _colorHVal = 0;
  return ColorOfHue(_colorHVal);
}

void MovingCube::OnFrame() {
  if (_moveSpeed == 0) return;

  // Always towards the centre: after a long frame the way back in may take several.
  const float coordinate = Owner().Position()[Axis()];
  if (std::abs(coordinate) > _maxDistance) _inversDir = coordinate > 0 ? -1 : 1;

  const Vec3 ahead = MoveDirection == MoveDirection::X ? Owner().Right() : Owner().Forward();
  Owner().Move(ahead * (time::Delta() * _moveSpeed * static_cast<float>(_inversDir)));
}

bool MovingCube::Stop() {
  if (LastCube.Get() == this) return false;

  _moveSpeed = 0;
  const float hangover = GetHangover();
  const float direction = hangover > 0 ? 1.f : -1.f;
  // Tested before the miss, so even a slab narrower than 0.2 lands if it is within 0.2.
  const bool perfect = std::abs(hangover) <= kPerfectWithin;
  if (perfect) {
    SnapOntoTower();
    TriggerPrefectVFX();
  } else if (std::abs(hangover) >= LastCube->Owner().LocalScale()[Axis()]) {
    // A miss raises no event and leaves LastCube as it was; the body lets the slab fall.
    Owner().Add<Body3D>();
    return true;
  } else if (MoveDirection == MoveDirection::Z) {
    SplitCubeOnZ(hangover, direction);
  } else {
    SplitCubeOnX(hangover, direction);
  }

  LastCube = this;
  OnSlabTower(perfect);
  return false;
}

float MovingCube::GetHangover() const { return (Owner().Position() - LastCube->Owner().Position())[Axis()]; }

void MovingCube::SnapOntoTower() {
  const Vec3 below = LastCube->Owner().Position();
  Owner().SetPosition({below.x, Owner().Position().y, below.z});
}

void MovingCube::TriggerPrefectVFX() {
  const Vec3 position = Owner().Position();
  const Vec3 size = Owner().LocalScale();

  Sprite& flash = Spawn(_perfectVfx, {.position = position - kUp * kFlashDrop});
  flash.Owner().SetLocalScale({size.x + 2 * kFlashBorder, size.z + 2 * kFlashBorder, 1});

  WorldText& word = Spawn(perfectText);
  const Vec3 place = word.Owner().Position();
  word.Owner().SetPosition({place.x, position.y, place.z});

  FadeAway(flash, flash.color);
  FadeAway(word, flash.color);
}

// Keeps the overlap and drops the rest. With both slabs 4 long, the lower at 0 and this one at 1,
// the hangover is 1: the slab becomes 3 long at 0.5 and ends at 2, and the falling piece is 1 long
// at 2.5.
void MovingCube::SplitCube(int axis, float hangover, float direction) {
  Vec3 size = Owner().LocalScale();
  Vec3 position = Owner().Position();
  const float oldSize = size[axis];

  size[axis] = LastCube->Owner().LocalScale()[axis] - std::abs(hangover);
  position[axis] = LastCube->Owner().Position()[axis] + hangover / 2;
  Owner().SetLocalScale(size);
  Owner().SetPosition(position);

  const float fallingSize = oldSize - size[axis];
  const float cutEdge = position[axis] + direction * size[axis] / 2;
  SpawnDropCube(cutEdge + direction * fallingSize / 2, fallingSize);
}

void MovingCube::SpawnDropCube(float fallingBlockPosition, float fallingBlockSize) {
  Vec3 size = Owner().LocalScale();
  Vec3 position = Owner().Position();
  size[Axis()] = fallingBlockSize;
  position[Axis()] = fallingBlockPosition;

  Model& piece = Spawn(_fallingCubePrefab, {.parent = Owner().Parent(), .position = position});
  piece.Owner().SetLocalScale(size);
  piece.SetColor(_renderer->GetColor());
}

}  // namespace SlabTower
