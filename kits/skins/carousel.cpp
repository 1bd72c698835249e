/*
 * Moves a row of models with the finger and brings the nearest one to the centre. LineUp must run
 * first, as it sets `currentCharacter`, without which FollowFinger does nothing. From then on a
 * press sets the starting point, a held finger moves the row through Swipe, and the release hands
 * over to Snap, whose routine centres the chosen model and sets it turning. Depth and scale follow
 * from a model's x at each move, so swiping and snapping share the same code.
 */
#include "kits/skins/carousel.h"

#include "engine/input/input.h"

namespace kits {

using namespace engine;

namespace {
constexpr float kPixelsPerUnit = 10;  // of a finger's speed, before `scrollingSpeed`
}

void Carousel::LineUp(int centredIndex) {
  if (listCharacter.empty()) return;
  const int count = static_cast<int>(listCharacter.size());
  const int centred = std::clamp(centredIndex, 0, count - 1);
  for (int i = 0; i < count; ++i) {
    Object& model = *listCharacter[i];
    model.SetParent(Owner());
    // With a spacing of 10 and model 1 of 3 centred, the offsets are -10, 0 and 10.
    model.SetLocalPosition(characterPosition + kRight * (spaceBetweenCharacters * static_cast<float>(i - centred)));
    model.SetLocalEuler(originalAngles);
    model.SetLocalScale(originalScale);
  }
  currentCharacter = listCharacter[centred];
  // Null differs from any model, which makes SkinStore set its buttons for the first one.
  lastCurrentCharacter = nullptr;
  // A move by nothing still gives the centred model its depth and scale.
  MoveAndScaleCharacter(*currentCharacter, Vec3(0));
  StartRotateCurrentCharacter();
}

void Carousel::OnEnabled() {
  if (currentCharacter) StartRotateCurrentCharacter();
}

void Carousel::FollowFinger() {
  if (!currentCharacter) return;
  if (input::Pressed()) {
    firstPos = input::Position();
    firstTime = time::Now();
    isMoving = false;
  } else if (input::Held()) {
    Swipe();
  } else if (input::Released() && isMoving) {
    Snap();
  }
}

void Carousel::Swipe() {
  currentPos = input::Position();
  currentTime = time::Now();
  const Vec2 travel = currentPos - firstPos;
  const auto seconds = static_cast<float>(currentTime - firstTime);
  // A travel that is still too short leaves the starting point alone, so slow movement adds up
  // until it counts. The test of the time keeps the division below from a zero.
  if (std::abs(travel.x) < thresholdX || std::abs(travel.y) > thresholdY || seconds <= 0) return;

  isMoving = true;
  if (isCurrentCharRotating) StopRotateCurrentCharacter(true);
  // 50 pixels in 0.1 s are 500 a second; divided by 10 and times 0.25 that moves the row at 12.5
  // units a second.
  MoveRow(travel.x / seconds / kPixelsPerUnit * scrollingSpeed * time::Delta());
  firstPos = currentPos;
  firstTime = currentTime;
}

void Carousel::Snap() {
  isMoving = false;
  lastCurrentCharacter = currentCharacter;
  currentCharacter = GetNearestCharacter();
  // What is left of an earlier snap would carry the row past the centre.
  snapCR.Stop();
  snapCR = StartRoutine(SnappingAndRotating());
}

Handle<Object> Carousel::GetNearestCharacter() const {
  const auto distance = [this](Handle<Object> model) {
    return std::abs(model->LocalPosition().x - characterPosition.x);
  };
  return listCharacter.empty() ? nullptr : *std::ranges::min_element(listCharacter, {}, distance);
}

void Carousel::MoveRow(float distance) {
  for (const Handle<Object>& model : listCharacter) MoveAndScaleCharacter(*model, kRight * distance);
}

void Carousel::MoveAndScaleCharacter(Object& charTrans, Vec3 moveVector) const {
  Vec3 position = charTrans.LocalPosition() + moveVector;
  // With a spacing of 10 this is 1 at the centre, 0.5 at 2.5 units from it and 0 from 5 on, so two
  // neighbours never stand out together.
  const float nearness = Clamp01(1 - std::abs(position.x - characterPosition.x) / (spaceBetweenCharacters / 2));
  position.z = characterPosition.z + movingAmount * nearness;
  charTrans.SetLocalPosition(position);
  charTrans.SetLocalScale(originalScale * Mix(minCharacterScale, maxCharacterScale, nearness));
}

Routine Carousel::SnappingAndRotating() {
  OnSnap();
  co_await BringToCentre();
  if (currentCharacter != lastCurrentCharacter || !isCurrentCharRotating) StartRotateCurrentCharacter();
}

Routine Carousel::BringToCentre() {
  const float snapDistance = characterPosition.x - currentCharacter->LocalPosition().x;
  // The speed grows with the distance, so a snap takes about `snappingTime` from anywhere: 3 units
  // in 0.3 s go at 10 a second.
  const float speed = std::abs(snapDistance) / snappingTime;
  for (float left = snapDistance; left != 0;) {
    const float reach = speed * time::Delta();
    // The last step is exactly what is left, so `left` becomes 0 and the loop ends.
    const float step = std::clamp(left, -reach, reach);
    MoveRow(step);
    left -= step;
    co_await NextFrame();
  }
}

void Carousel::StartRotateCurrentCharacter() {
  // Without this, two routines would turn the model at once.
  rotateCR.Stop();
  rotateCR = StartRoutine(RotatingCharacter(currentCharacter));
  isCurrentCharRotating = true;
}

void Carousel::StopRotateCurrentCharacter(bool isResetRotation) {
  rotateCR.Stop();
  isCurrentCharRotating = false;
  // The routine holds its own handle to the model, so it goes on turning that one back after Snap
  // has chosen another.
  if (isResetRotation) StartRoutine(ResetingCharRotation(currentCharacter));
}

Routine Carousel::RotatingCharacter(Handle<Object> charTrans) const {
  while (true) {
    charTrans->Turn(kUp * rotatingSpeed * time::Delta());
    co_await NextFrame();
  }
}

Routine Carousel::ResetingCharRotation(Handle<Object> charTrans) const {
  const Vec3 start = charTrans->LocalEuler();
  // A turn of 90 degrees at 180 a second takes 0.5 s. With no angle to undo the loop is skipped,
  // and nothing is divided by 0.
  const float seconds = std::abs(originalAngles.y - start.y) / turnBackSpeed;
  for (float t = 0; t < seconds;) {
    t += time::Delta();
    charTrans->SetLocalEuler(Lerp(start, originalAngles, t / seconds));
    co_await NextFrame();
  }
}

}  // namespace kits
