/*
 * Builds the carousel from Data::gunsMenu and gives each pistol a snap point between 0 and 1. The
 * end of a drag picks the nearest point, and OnFrame then glides towards it until it arrives or a
 * new drag cancels the glide.
 */
#include "games/pistolspin/shop/scroll_snap.h"

#include "engine/frame/time.h"
#include "engine/ui/arrangement.h"
#include "games/pistolspin/data.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr float kBackgroundDelay = 1;
constexpr float kSnapRate = 100;  // per second, times the view's elasticity
constexpr float kArrived = 1e-6f;

}  // namespace

void ScrollSnap::OnStart() {
  screens = static_cast<int>(Data::gunsMenu.size());
  const Handle<Object> content = Owner().Child(0);
  content->Get<Box>()->size = {static_cast<float>(screens) * kCell, kCell};
  // The list is static and may still hold handles from an earlier load of the scene.
  guns.clear();
  for (const MenuGun& gun : Data::gunsMenu) guns.emplace_back(Spawn(gun.build, {.parent = content}));
  content->Get<Row>()->Arrange();
  StartRoutine(AttachBackground());

  scroll = Get<ScrollView>();
  scroll->inertia = false;
  // Five pistols give steps of 0.25, so a drag that ends at 0.6 settles on 0.5.
  stepSize = 1 / static_cast<float>(screens - 1);
  for (int i = 0; i < screens; ++i) points.push_back(static_cast<float>(i) * stepSize);
}

Routine ScrollSnap::AttachBackground() {
  co_await Seconds(kBackgroundDelay);
  const Handle<Object> content = Owner().Child(0);
  // Switched off first, so that the row doesn't lay the background out as another cell.
  content->Get<Row>()->SetEnabled(false);
  Owner().Child(1)->SetParent(content);
}

void ScrollSnap::DragEnd() {
  if (scroll->axis != Axis::Horizontal || !snapInH) return;
  const float position = scroll->NormalizedPosition();
  targetH = std::ranges::min(points, {}, [position](float point) { return std::abs(point - position); });
  LerpH = true;
}

void ScrollSnap::OnFrame() {
  if (!LerpH) return;
  // With elasticity 0.1 and a frame of 0.02 seconds, this covers a fifth of the remaining
  // distance.
  const float position = Lerp(scroll->NormalizedPosition(), targetH, scroll->elasticity * kSnapRate * time::Delta());
  scroll->SetNormalizedPosition(position);
  if (std::abs(position - targetH) <= kArrived * std::max(position, targetH)) LerpH = false;
}

}  // namespace PistolSpin
