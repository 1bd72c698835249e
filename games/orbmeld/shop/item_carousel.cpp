/*
 * Shows the shop's models either in SkinStore's row or on a ring, with each override choosing by
 * scrollerStyle. On the ring everything follows from currentAngle: TurnRingTo stores it and places
 * every model, and the nearest entry and the snap target are worked out from it. Arrange has to
 * come first, because it sets the angle between entries from their number.
 */
#include "games/orbmeld/shop/item_carousel.h"

namespace orbmeld {

using namespace engine;

namespace {
constexpr float kFullTurn = 2 * kPi;
constexpr float kTravelPerItem = 5;  // of a swipe, in the row's units, that turns the ring by one entry
constexpr float kSnapEagerness = 10;
constexpr float kSnappedWithin = 0.01f;
}  // namespace

ItemCarousel::ItemCarousel() {
  // Both names are references to SkinStore's fields, so this changes the row's own values.
  itemSpace = 3;
  rotateSpeed = 30;
}

void ItemCarousel::Arrange(int index) {
  itemScrollerCamera->orthographic = !IsRing();
  LineUp(index);
  if (!IsRing()) return;

  itemAngleSpace = kFullTurn / static_cast<float>(listCharacter.size());
  TurnRingTo(itemAngleSpace * static_cast<float>(currentCharacter->SiblingIndex()));
}

void ItemCarousel::MoveRow(float distance) {
  if (IsRing()) {
    // Wrapping keeps the angle within one turn, so the index derived from it is not negative. With
    // four models, a distance of 5 turns the ring by a quarter.
    TurnRingTo(Wrap(currentAngle - distance * itemAngleSpace / kTravelPerItem, kFullTurn));
  } else {
    SkinStore::MoveRow(distance);
  }
}

Handle<Object> ItemCarousel::GetNearestCharacter() const {
  return IsRing() ? FindItemNearestToCenterCircleVer() : SkinStore::GetNearestCharacter();
}

Routine ItemCarousel::BringToCentre() { return IsRing() ? SnapAndRotateCircleVer() : SkinStore::BringToCentre(); }

Handle<Object> ItemCarousel::FindItemNearestToCenterCircleVer() const {
  // Just short of a full turn the rounding yields the count itself: with four models, 6.2 / 1.57
  // rounds to 4, and the remainder brings it back to entry 0.
  return listCharacter[RoundToInt(currentAngle / itemAngleSpace) % std::ssize(listCharacter)];
}

// No step passes the target, however long the frame.
Routine ItemCarousel::SnapAndRotateCircleVer() {
  // Not wrapped, so from 6.2 the ring goes on to a full turn instead of running back to 0.
  const float target = itemAngleSpace * static_cast<float>(RoundToInt(currentAngle / itemAngleSpace));
  while (std::abs(currentAngle - target) > kSnappedWithin) {
    TurnRingTo(Lerp(currentAngle, target, time::Delta() / snapTime * kSnapEagerness * itemAngleSpace));
    co_await NextFrame();
  }
  // The easing only closes in on its target, so the last 0.01 radians are set outright.
  TurnRingTo(target);
}

void ItemCarousel::TurnRingTo(float angle) {
  currentAngle = angle;
  for (int i = 0; i < std::ssize(listCharacter); ++i) MoveAndScaleCircleVer(*listCharacter[i], i);
}

void ItemCarousel::MoveAndScaleCircleVer(Object& item, int index) const {
  const float angle = itemAngleSpace * static_cast<float>(index) - currentAngle;
  const Vec3 outwards{std::sin(angle), 0, -std::cos(angle)};
  const float fromFront = Radians(AngleBetween(-kForward, outwards));
  item.SetLocalPosition(centerPoint + outwards * itemScrollerRadius);
  // The model at the front gets maxScale, and one half an entry's angle away gets minScale.
  item.SetLocalScale(originalScale * Lerp(minScale, maxScale, 1 - fromFront / (itemAngleSpace / 2)));
}

}  // namespace orbmeld
