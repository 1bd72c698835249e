/*
 * Turns the hub panel's flag and countdown into one answer for each poll. Nothing is remembered
 * here, so an answer holds only as long as the panel's state.
 */
#include "kits/run/revive.h"

#include "hub/core/panels/revive_panel.h"

namespace kits {

using hub::RevivePanel;

void OfferRevive() { RevivePanel::Instance->canvas->SetEnabled(true); }

ReviveAnswer PollRevive() {
  const RevivePanel& panel = *RevivePanel::Instance;
  const bool inTime = panel.timeToRevive > 0;
  if (panel.canReviving && inTime) return ReviveAnswer::Granted;
  if (!panel.canReviving && !inTime) return ReviveAnswer::TimedOut;
  return ReviveAnswer::Waiting;
}

void CloseReviveOffer() { RevivePanel::Instance->ResetRevivePanel(); }

}  // namespace kits
