/*
 * Turns taps into stopped slabs and leads the run from its first tap to its end. A tap stops the
 * current slab; a hit brings the next one from the other spawner, while a miss leads to the one
 * revive offer or, once that is spent, to the game over. While the offer stands, each frame polls
 * for its answer.
 */
#include "games/slabtower/game_manager.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/find.h"
#include "games/slabtower/menus/menu_manager.h"
#include "games/slabtower/sound/sound_manager.h"
#include "games/slabtower/sound/vibration_manager.h"
#include "kits/run/revive.h"

namespace SlabTower {

using namespace engine;

namespace {

// Nearer the top colour, so that the bright slabs slide across dark sky.
constexpr float kMidSkyBlend = 0.27f;

// Counts only the first touch, only in the frame it begins, and not over a control, so pressing a
// button does not also drop a slab.
bool WorldWasTapped() {
  const auto touches = input::Touches();
  return !touches.empty() && touches.front().phase == TouchPhase::Began && !IsOverControl(touches.front().position);
}

bool IsGameplayOpen() { return MenuManager::Instance()->GetCurrentMenu() == MenuType::Gameplay; }

}  // namespace

void GameManager::OnWake() { _spawners = FindAll<CubeSpawner>(); }

void GameManager::OnStart() {
  if (IsGameplayOpen()) SpawnCube();  // a restart needs no first tap
  SetBackgroundColor();
}

void GameManager::OnFrame() {
  if (WorldWasTapped()) SpawnCube();
  if (isGameOver && isReviving) PollRevive();
}

void GameManager::SpawnCube() {
  // Also ignores taps while the revive is on offer, as the run counts as over from the miss on.
  if (isGameOver || !MovingCube::CurrentCube) return;
  if (!_firstSpawn) BeginRun();

  // Stop answers true for a miss.
  isGameOver = MovingCube::CurrentCube->Stop();
  if (!isGameOver) {
    // Flips between 0 and 1, so the scene needs two spawners; the first flip picks the second one.
    _spawnerIndex = 1 - _spawnerIndex;
    _currentSpawner = _spawners.at(_spawnerIndex);
    _currentSpawner->SpawnCube();
  } else if (isReviving) {
    // The flag stays true, which is what makes the frame update poll for the answer.
    kits::OfferRevive();
  } else {
    GameOver();
  }
}

void GameManager::BeginRun() {
  _firstSpawn = true;
  OnGameStart();
  if (!IsGameplayOpen()) MenuManager::Instance()->SwitchMenu(MenuType::Gameplay);
}

void GameManager::PollRevive() {
  switch (kits::PollRevive()) {
    case kits::ReviveAnswer::Waiting: break;
    case kits::ReviveAnswer::Granted:
      // The same spawner sends a replacement, as the index is not flipped after a miss.
      _currentSpawner->SpawnCube();
      kits::CloseReviveOffer();
      isGameOver = false;
      // Spends the revive, so the next miss ends the run directly.
      isReviving = false;
      break;
    case kits::ReviveAnswer::TimedOut:
      isReviving = false;
      GameOver();
      break;
  }
}

void GameManager::CancelRevive() {
  if (!isReviving) return;  // the offer ran out in the frame before, and has ended the run already
  // Cleared before the run ends, so the frame update stops polling and cannot end it a second
  // time.
  isReviving = false;
  kits::CloseReviveOffer();
  GameOver();
}

void GameManager::GameOver() {
  OnGameEnd();
  MenuManager::Instance()->SwitchMenu(MenuType::GameOver);
  SoundManager::Instance()->PlayAudio(AudioType::GAMEOVER);
  VibrationManager::Instance->StartVibration();
}

void GameManager::SetBackgroundColor() {
  const auto [top, bottom] = Random().Pick(_colorData.GradientList()).colour;
  // The middle colour lies 27 percent of the way from top to bottom.
  _skybox->sky = Sky{top, bottom, Lerp(top, bottom, kMidSkyBlend)};
  _gradentImage->color = bottom;
}

}  // namespace SlabTower
