/*
 * Carries score and level from storage through a tower and back. Waking loads the counts, starting
 * shows them and subscribes to the game state, and play raises the score and the fill. A completed
 * tower saves the score for the next one; a lost run compares it with the best, reports it and
 * clears it. Reloading the scene wakes everything again, so what was saved is what carries over.
 */
#include "games/taptower/ui/ui_controller.h"

#include "engine/scene/scenes.h"
#include "games/taptower/save/keys.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/tower/stack_generator.h"
#include "hub/core/language/tr.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace TapTower {

using namespace engine;

namespace {

// The least value is also the default.
int StoredCount(std::string_view key, int least) { return std::max(SaveSystem::GetData(key, least), least); }

}  // namespace

void UIController::OnWake() {
  // A second copy stops here and loads nothing.
  if (!BecomeInstance(Instance)) return;
  _scoreCount = StoredCount(keys::kScore, 0);
  _highscore = hub::Registry().GetActiveGameBestScore();
  PreLevelCount = StoredCount(keys::kLevelCompleted, 0);
  _postLevelCount = StoredCount(keys::kLevelPlayed, 1);
}

void UIController::OnStart() {
  Subscribe(GameManager::OnCurrentState, &UIController::GameManager_OnCurrentState);
  // The generator picks its ring count on waking, so this can be read at the start at the
  // earliest.
  _initialAmount = _currentAmount = static_cast<float>(StackGenerator::Instance->GeneratedStackAmount);
  scoreTexts[0]->text = std::to_string(_scoreCount);
  ShowBest();
  ShowLevels();
}

void UIController::UpdateScore(int amount) {
  // The carried score stops at the largest int and does not overflow, while the counter below
  // covers this tower alone.
  _scoreCount = SaturatingAdd(_scoreCount, amount);
  _scoreCounter += amount;
  scoreTexts[0]->text = std::to_string(_scoreCount);
}

void UIController::UpdateFill(float amount) {
  _currentAmount += std::trunc(amount);
  _changeInAmount = _currentAmount / _initialAmount;
  // The fill is the part already done: going from 100 to 75 leaves 0.75 and fills 0.25.
  levelImage->fill = 1 - _changeInAmount;
}

void UIController::StartGame() {
  GameManager::Instance->SetGameState(GameState::Playing);
  hub::AdManager::instance->ShowBanner();
  shopCanvas->SetEnabled(false);
}

void UIController::ReloadGame() { scenes::Load(scenes::ActiveName()); }

void UIController::GameManager_OnCurrentState(GameState state) {
  if (state == GameState::Completed) CompleteLevel();
  if (state == GameState::GameOver) EndRun();
}

void UIController::CompleteLevel() {
  // The level rises only when the points of this tower equal its number of rings.
  if (_scoreCounter == static_cast<int>(_initialAmount)) {
    // The exchange returns the old value: from levels 4 and 5, the first becomes 5 and the second
    // 6.
    PreLevelCount = std::exchange(_postLevelCount, SaturatingAdd(_postLevelCount, 1));
    ShowLevels();
    SaveSystem::SaveData(keys::kLevelCompleted, PreLevelCount);
    SaveSystem::SaveData(keys::kLevelPlayed, _postLevelCount);
  }
  SaveSystem::SaveData(keys::kScore, _scoreCount);
  wonFader->FadeIn();
  hub::AdManager::instance->HideBanner();
}

void UIController::EndRun() {
  scoreTexts[1]->text = hub::Tr("TAPTOWER_SCORE", _scoreCount);
  // An equal score counts as a best too and is stored again.
  if (_scoreCount >= _highscore) {
    _highscore = _scoreCount;
    hub::Registry().SetActiveGameBestScore(_highscore);
    // Reads the best back from the registry, so it must follow the store above.
    ShowBest();
  }
  loseFader->FadeIn();
  // Clears just the saved score, so the next load starts from 0; the report below still needs the
  // one in memory, which is cleared last.
  SaveSystem::SaveData(keys::kScore, 0);
  kits::ReportRun("TapTower", _scoreCount);
  hub::AdManager::instance->HideBanner();
  _scoreCount = 0;
}

void UIController::ShowLevels() {
  preLevelText->text = std::to_string(PreLevelCount);
  postLevelText->text = std::to_string(_postLevelCount);
}

void UIController::ShowBest() {
  highscoreText->text = hub::Tr("TAPTOWER_BEST", hub::Registry().GetActiveGameBestScore());
}

}  // namespace TapTower
