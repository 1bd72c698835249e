/*
 * Moves the meter's fill, colour and visibility by three events of the regenerator, which it
 * follows from its start until it is disabled.
 */
#include "games/taptower/ui/mana_controller.h"

#include "games/taptower/utilities/extensions.h"

namespace TapTower {

namespace {
constexpr float kShownAbove = 0.05f;
}

void ManaController::OnWake() {
  manaImage->fill = 0;
  // Read before any event can recolour the image, as this is the colour that returns when the
  // power-up ends.
  _defaultColor = manaImage->color;
}

void ManaController::OnStart() {
  Subscribe(regenerator->OnManaChanged, &ManaController::Regenerator_OnManaChanged);
  Subscribe(regenerator->OnPowerupDecrease, &ManaController::Regenerator_OnPowerupDecrease);
  Subscribe(regenerator->OnUsePowerup, &ManaController::Regenerator_OnUsePowerup);
}

void ManaController::OnDisabled() {
  // The regenerator may already be gone, and then there is nothing to unsubscribe from.
  if (!regenerator) return;
  Unsubscribe(regenerator->OnManaChanged);
  Unsubscribe(regenerator->OnPowerupDecrease);
  Unsubscribe(regenerator->OnUsePowerup);
}

void ManaController::Regenerator_OnManaChanged(float fraction) {
  // A fraction of 0.05 or less hides the meter and leaves the fill as it was.
  const bool isShown = fraction > kShownAbove;
  Veltrane::Utilities::Extensions::ToggleActive(*manaImageRoot, isShown);
  if (isShown) manaImage->fill = fraction;
}

}  // namespace TapTower
