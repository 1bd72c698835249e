/*
 * Refreshes the score and health texts each frame, shows announcements by an animator flag, and
 * handles the end of a run: first the panel with the best score, then a reload of the scene.
 */
#include "games/xenovolley/screens/ui_display.h"

#include "engine/scene/scenes.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"

namespace XenoVolley {

using namespace engine;

void UIDisplay::OnWake() {
  if (instnace) return DestroyComponent();
  instnace = this;
  _scoreKeeper = ScoreKeeper::instance;
  _animator = announcementText->Get<Animator>();
}

void UIDisplay::OnFrame() {
  scoreText->text = std::to_string(_scoreKeeper->GetPlayerScore());
  // With no ship left to ask, the counter reads 0.
  healthCounterText->text = std::to_string(_health ? _health->GetHealth() : 0);
}

Routine UIDisplay::AnnounceCoroutine(std::string value) {
  constexpr float kSeconds = 1;
  announcementText->text = value;
  _animator->SetFlag(shouldDisplayText, true);
  co_await Seconds(kSeconds);
  _animator->SetFlag(shouldDisplayText, false);
}

Routine UIDisplay::Countdown(float* remaining, float from) {
  // Writes through the pointer, so that the field shows the time left while the routine runs.
  for (*remaining = from; *remaining > 0; *remaining -= time::Delta()) co_await NextFrame();
}

void UIDisplay::showGameOver() {
  header->SetActive(false);
  gameOverPanel->SetActive(true);
  // Appends to the label already in the text, so this must run once per loaded panel.
  highScore->text += fmt::format("  {}", hub::Registry().GetActiveGameBestScore());
}

void UIDisplay::restartGame() {
  // After the change, since a shot still in flight may score until then.
  scenes::LoadWithProgress(scenes::ActiveName()).OnComplete(*ScoreKeeper::instance, [] {
    ScoreKeeper::instance->ResetScore();
  });
  hub::AdManager::instance->HideBanner();
}

// Pads with zeros to nine digits: 1250 shows as 000001250.
void UIGameOver::OnStart() { scoreText->text = fmt::format("{:09}", _scoreKeeper->GetPlayerScore()); }

}  // namespace XenoVolley
