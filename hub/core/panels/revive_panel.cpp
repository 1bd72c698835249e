/*
 * Counts an offer down while its canvas is enabled, and closes it when the time is up. The
 * countdown halts during a video and once a revive is granted, so the game finds the flag still
 * set and resets the panel itself.
 */
#include "hub/core/panels/revive_panel.h"

#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"

namespace hub {
namespace {

constexpr float kBackAlpha = 0.3f;

}  // namespace

void RevivePanel::OnWake() {
  // The newest panel wins here: the older component is removed, and a reloaded scene brings its
  // own.
  if (Instance) Instance->DestroyComponent();
  Instance = this;
  canvas = Get<engine::Canvas>();
}

void RevivePanel::OnStart() {
  const engine::Color baseColor = Registry().GetActiveBaseGameColor();
  const engine::Color textColor = Registry().GetActiveTextGameColor();
  revive->color = timerText->color = exitTextBack->color = reviveIcon->color = textColor;
  timerText->outlineColor = reviveBack->color = exitBack->color = baseColor;
  Back->color = baseColor.WithAlpha(kBackAlpha);
  ShowTime();
}

void RevivePanel::OnFrame() {
  if (!canvas->IsEnabled() || canReviving || videoShowing) return;
  // Tested before the subtraction, so a time that has run out stays visible for one frame. With
  // 0.01 left and a frame of 0.016 it stands at -0.006 until the next OnFrame, and the game can
  // see that the offer has lapsed.
  if (timeToRevive <= 0) {
    ResetRevivePanel();
    return;
  }
  timeToRevive -= engine::time::Delta();
  ShowTime();
}

void RevivePanel::ShowTime() {
  timerText->text = std::to_string(engine::RoundToInt(timeToRevive));
  // With 3 of the 6 seconds left, the ring is half full.
  timerRing->fill = timeToRevive / kOfferSeconds;
}

void RevivePanel::ResetRevivePanel() {
  canvas->SetEnabled(false);
  canReviving = false;
  timeToRevive = kOfferSeconds;
  ShowTime();
}

void RevivePanel::ShowAdsToRevive() { AdManager::instance->LoadReviveAd(); }

void RevivePanel::GrantRevive() {
  // A reward that arrives after the offer has closed must not set the flag, or the next offer
  // would open already granted.
  if (canvas->IsEnabled() && timeToRevive > 0) canReviving = true;
}

}  // namespace hub
