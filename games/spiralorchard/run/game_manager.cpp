/*
 * Links the tower and the ball to the menus by events. The rotator reports where the finish lies,
 * which fixes the full distance; from then on each frame publishes the share covered. Death and
 * completion open their screens, and completion also stores the next stage.
 */
#include "games/spiralorchard/run/game_manager.h"

#include "games/spiralorchard/run/stage.h"
#include "games/spiralorchard/tower/rings.h"

namespace spiralorchard {

using namespace engine;

void GameManager::OnEnabled() {
  Subscribe(Ball::OnPlayerDeath, &GameManager::GameOver);
  Subscribe(FinishSet::OnLevelComplete, &GameManager::CompleteStage);
  Subscribe(Rotator::OnFinishPositionCalculated, &GameManager::SetFinishPosition);
  Subscribe(Rotator::OnPlaying, &GameManager::BeginPlay);
}

void GameManager::OnDisabled() {
  Unsubscribe(Ball::OnPlayerDeath);
  Unsubscribe(FinishSet::OnLevelComplete);
  Unsubscribe(Rotator::OnFinishPositionCalculated);
  Unsubscribe(Rotator::OnPlaying);
}

void GameManager::OnStart() {
  _menu = MenuManager::Instance;
  _currentStage = StoredStage();
}

void GameManager::OnFrame() {
  // Until the finish is known the full distance is 0 and DistanceLeft is not called, as it needs
  // _startTransform. With 60 in all and 45 left, the value is 0.25.
  OnUpdateProgressValue(_fullDistance > 0 ? Clamp01(1 - DistanceLeft() / _fullDistance) : 0);
}

void GameManager::SetFinishPosition(Vec3 position) {
  _startTransform = _ball->Owner();
  _finishPosition = position;
  // Must come last, since DistanceLeft reads both fields set above.
  _fullDistance = DistanceLeft();
}

float GameManager::DistanceLeft() const { return glm::distance(_startTransform->Position2D(), Vec2(_finishPosition)); }

void GameManager::BeginPlay() {
  if (_menu->GetCurrentMenu() == MenuType::Main) _menu->CloseMenu();
}

void GameManager::GameOver() { _menu->OpenMenu(MenuType::GameOver); }

void GameManager::CompleteStage() {
  prefs::SetInt(kStageKey, StageAfter(_currentStage));
  _menu->SwitchMenu(MenuType::CompleteStageMenu);
}

}  // namespace spiralorchard
