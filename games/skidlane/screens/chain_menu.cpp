/*
 * Folds a chain of buttons out of one button and back. A single openness from 0 to 1 sets the
 * links' places, their alpha and the button's turn, and Animate moves it over time. OnStart has to
 * record the open layout first.
 */
#include "games/skidlane/screens/chain_menu.h"

#include "engine/frame/time.h"
#include "engine/ui/control.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr float kFoldSeconds = 0.3f;
constexpr Vec3 kOpeningTurn{0, 0, 90};

}  // namespace

void ChainMenu::OnStart() {
  thisRectTransform = Get<Box>();
  currentEuler = Owner().LocalEuler();
  openedEuler = currentEuler + kOpeningTurn;
  for (const Handle<Box>& link : chainRectTransforms) {
    anchorPositions.push_back(link->offset);
    anchoredImages.push_back(link->Get<Image>());
  }
  // Moves the links on to the button, so their places must have been recorded by now.
  Pose(0);
  StartRoutine(Animate(false, true));
}

// The screen may have been left while the chain was moving.
void ChainMenu::OnEnabled() {
  // Before OnStart there is no box and nothing recorded to pose.
  if (thisRectTransform) Pose(opened ? 1 : 0);
}

void ChainMenu::PressMenu() {
  opened = !opened;
  StartRoutine(Animate(opened, false));
}

Routine ChainMenu::Animate(bool opening, bool immediate) {
  // Set before the motion, so links that are folding away cannot be pressed.
  for (const Handle<Box>& link : chainRectTransforms) link->Get<Button>()->interactable = opening;
  // An immediate run starts at 1 and passes the loop once, which lands on the end pose.
  for (float t = immediate ? 1 : 0; t <= 1;) {
    t += time::Delta() / kFoldSeconds;
    co_await FrameEnd();
    Pose(opening ? Clamp01(t) : 1 - Clamp01(t));
  }
}

void ChainMenu::Pose(float openness) {
  for (std::size_t i = 0; i < chainRectTransforms.size(); ++i) {
    chainRectTransforms[i]->offset = Lerp(thisRectTransform->offset, anchorPositions[i], openness);
    anchoredImages[i]->color = kWhite.WithAlpha(openness);
  }
  Owner().SetLocalEuler(Lerp(currentEuler, openedEuler, openness));
}

}  // namespace SkidLane
