/*
 * Toggles a pause by key or button, stopping time, muting the sound and showing the pause plane.
 * Switch picks the direction from currentPage.
 */
#include "games/ricochetcourt/pause_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "games/ricochetcourt/global_game_manager.h"

namespace RicochetCourt {

using namespace engine;

void PauseManager::OnWake() {
  // A reload by key can come during a pause, when the scale is 0.
  time::SetScale(1);
  if (pausePlane) pausePlane->SetActive(false);
}

void PauseManager::OnFrame() {
  if (GlobalGameManager::gameIsStarted && (input::KeyPressed(Key::P) || input::KeyReleased(Key::Back))) Switch();
}

void PauseManager::OnLateFrame() {
  if (input::KeyPressed(Key::R)) scenes::Reload();
}

void PauseManager::Switch() { currentPage == Page::PAUSE ? UnPauseGame() : PauseGame(); }

void PauseManager::PauseGame() {
  isPaused = true;
  // Saved before the scale is zeroed, so that resuming brings back whatever speed was in force.
  savedTimeScale = time::Scale();
  time::SetScale(0);
  audio::SetMasterVolume(0);
  if (pausePlane) pausePlane->SetActive(true);
  currentPage = Page::PAUSE;
}

void PauseManager::UnPauseGame() {
  isPaused = false;
  time::SetScale(savedTimeScale);
  audio::SetMasterVolume(1);
  if (pausePlane) pausePlane->SetActive(false);
  currentPage = Page::PLAY;
}

void PauseManager::ClickOnRestartButton() {
  UnPauseGame();
  scenes::Reload();
}

}  // namespace RicochetCourt
