/*
 * Moves the game between its panels and keeps time, sound and the saved values in step with them.
 * The start panel comes first; StartButton sets the run going, and ClearedPanelActivation or
 * EndPanelActivation ends it, with Revive as the way back from the latter. Panels are shown and
 * hidden by hand, so a new one has to be added to the Hide lists. Restart, home and next level
 * reload the scene, so whatever must last is saved.
 */
#include "games/spiralhalo/game_manager.h"

#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "games/spiralhalo/audio_manager.h"
#include "games/spiralhalo/level_manager.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/player_controller.h"
#include "games/spiralhalo/saved.h"
#include "games/spiralhalo/score_manager.h"
#include "hub/core/language/tr.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace SpiralHalo {

using namespace engine;

namespace {

PlayerController& Ring() { return *FindTagged(tag::kPlayer)->Get<PlayerController>(); }
AudioManager& Audio() { return *Find<AudioManager>(); }

void Hide(std::initializer_list<Handle<Object>> objects) {
  for (const auto& object : objects) object->SetActive(false);
}

}  // namespace

void GameManager::OnStart() {
  StartPanelActivation();
  HighScoreCheck();
  AudioCheck();
}

void GameManager::Initialize() {
  ShowScoreAndPause(false);
  // The level manager stays off until StartButton enables it.
  Find<LevelManager>()->SetEnabled(false);
}

void GameManager::ShowScoreAndPause(bool shown) {
  scoreText->Owner().SetActive(shown);
  pauseButton->SetActive(shown);
}

void GameManager::StartPanelActivation() {
  hub::AdManager::instance->ShowBanner();
  Initialize();
  startPanel->SetActive(true);
  Hide({gamePanel, clearedPanel, endPanel, skinsPanel, pausedPanel});
}

void GameManager::GamePanelActivation() {
  gamePanel->SetActive(true);
  Ring().canScale = true;
  ShowScoreAndPause(true);
}

void GameManager::PausedPanelActivation() {
  Hide({startPanel, endPanel, skinsPanel});
  pausedPanel->SetActive(true);
}

void GameManager::SkinsPanelActivation() {
  Hide({startPanel, pausedPanel});
  skinsPanel->SetActive(true);
}

void GameManager::ClearedPanelActivation() {
  levelIsCleared = true;
  clearedPanel->SetActive(true);
  Hide({startPanel, endPanel, skinsPanel, pausedPanel, pauseButton, gamePanel});
  // Copies the text and not the number, so the panel shows exactly what stood on screen.
  clearedScoreText->text = scoreText->text;
  HighScoreCheck();
}

void GameManager::EndPanelActivation() {
  gameIsOver = true;
  Ring().canScale = false;
  Audio().DeathSound();
  // Hides the ring without removing it, so that Revive can show it again.
  Ring().Get<Model>()->SetEnabled(false);

  endPanel->SetActive(true);
  Hide({startPanel, skinsPanel, clearedPanel, gamePanel, pausedPanel});
  ShowScoreAndPause(false);
  endScoreText->text = scoreText->text;
  HighScoreCheck();
  kits::ReportRun("SpiralHalo", ScoreManager::instance->score);
}

void GameManager::HighScoreCheck() {
  // Comes before the labels are filled, so that a new best already shows in them.
  kits::RaiseBestScore(ScoreManager::instance->score);
  const std::string best = hub::Tr("BEST_N", hub::Registry().GetActiveGameBestScore());
  for (const auto& label : {endHighScoreText, highScoreText, clearedHighScoreText}) label->text = best;
}

// Runs at the start and after each press of the audio button, and brings the sound switch, the
// mute image and the music into line with the saved setting.
void GameManager::AudioCheck() {
  AudioManager& audio = Audio();
  audio.soundIsOn = saved::IsSoundOn();
  muteImage->SetActive(!audio.soundIsOn);
  if (audio.soundIsOn) {
    audio.PlayBackgroundMusic();
  } else {
    audio.backgroundMusic->Stop();
  }
}

void GameManager::StartButton() {
  GamePanelActivation();
  startPanel->SetActive(false);
  Audio().ButtonClickSound();
  gameHasStarted = true;
  Ring().Get<Collider>()->SetEnabled(true);
  Find<LevelManager>()->SetEnabled(true);
}

void GameManager::RestartButton() {
  Audio().ButtonClickSound();
  // PauseButton may have left the scale at 0.
  time::SetScale(1);
  scenes::Reload();
}

void GameManager::PauseButton() {
  PausedPanelActivation();
  ShowScoreAndPause(false);
  Audio().backgroundMusic->Stop();
  time::SetScale(0);
}

void GameManager::ResumeButton() {
  time::SetScale(1);
  Audio().PlayBackgroundMusic();
  ShowScoreAndPause(true);
  pausedPanel->SetActive(false);
}

void GameManager::HomeButton() {
  // Undoes a pause before the reload, above all its time scale of 0.
  ResumeButton();
  scenes::Reload();
}

void GameManager::NextLevelButton() {
  // Saved before the reload, so that the new scene can read the raised level.
  saved::SetLevel(saved::Level() + 1);
  scenes::Reload();
}

void GameManager::Revive() {
  // Nothing here shows the revive button again, so a second death in the same scene doesn't bring
  // it back.
  Hide({endPanel, reviveButton});
  GamePanelActivation();
  Ring().Get<Model>()->SetEnabled(true);
  gameIsOver = false;
}

void GameManager::SkinsButton() {
  SkinsPanelActivation();
  hub::AdManager::instance->HideBanner();
  Audio().ButtonClickSound();
}

void GameManager::SkinsBackButton() {
  StartPanelActivation();
  Audio().ButtonClickSound();
}

void GameManager::AudioButton() {
  Audio().ButtonClickSound();
  saved::SetSoundOn(!saved::IsSoundOn());
  AudioCheck();
}

}  // namespace SpiralHalo
