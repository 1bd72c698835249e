/*
 * Switches the screens between start, play and game over, runs the buttons, and tracks the
 * challenges of the current run. Changes of game state choose the screen, while score, best score
 * and coins are simply read again each frame. At the end of a run it waits for the board to clear
 * before it shows the result and reports the score to the hub. Challenge targets are read once at
 * the start and set to 0 when paid.
 */
#include "games/orbmeld/screens/ui_manager.h"

#include "games/orbmeld/board/balls_spawner.h"
#include "games/orbmeld/gearkit.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/panels/challenge_panel.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "hub/services/leaderboard/api_manager.h"
#include "hub/services/start_plugin.h"
#include "kits/run/report.h"

namespace orbmeld {

using namespace engine;
using namespace Gearkit;

namespace {

constexpr float kRestartDelay = 0.2f;
constexpr float kGameOverScreenDelay = 1;
constexpr int kColorTargetRaise = 5;
constexpr int kScoreTargetRaise = 20;

// Ties a colour to its counter and its target through member pointers, so one piece of code serves
// all five colours.
struct ColorChallenge {
  BallType_OM type;
  int UIManager_OM::*merges;
  int UIManager_OM::*target;

  // Used both to read the target and to pay the award, so the two always use the same key.
  std::string Name() const { return fmt::format("{}Ball", NameOf(type)); }
};

constexpr ColorChallenge kColorChallenges[] = {
    {BallType_OM::Red, &UIManager_OM::RedBall, &UIManager_OM::challengeRed},
    {BallType_OM::Green, &UIManager_OM::GreenBall, &UIManager_OM::challengeGreen},
    {BallType_OM::Blue, &UIManager_OM::BlueBall, &UIManager_OM::challengeBlue},
    {BallType_OM::Purple, &UIManager_OM::PurpleBall, &UIManager_OM::challengePurple},
    {BallType_OM::Yellow, &UIManager_OM::YellowBall, &UIManager_OM::challengeYellow},
};

void Show(std::initializer_list<Handle<Object>> objects) {
  for (const auto& object : objects) object->SetActive(true);
}

void Hide(std::initializer_list<Handle<Object>> objects) {
  for (const auto& object : objects) object->SetActive(false);
}

}  // namespace

void UIManager_OM::OnEnabled() {
  Subscribe(GameManager_OM::GameStateChanged, &UIManager_OM::OnGameStateChanged);
  // The animator is looked up in OnStart, so no score may be announced before that.
  Subscribe(ScoreManager_OM::ScoreUpdated, [this] { scoreAnimator->Play("NewScore"); });
}

void UIManager_OM::OnDisabled() {
  // These events belong to the classes, not to an instance, so a subscription left behind could
  // call a component that is gone.
  Unsubscribe(GameManager_OM::GameStateChanged);
  Unsubscribe(ScoreManager_OM::ScoreUpdated);
}

void UIManager_OM::OnStart() {
  scoreAnimator = score->Get<Animator>();
  Show({mainCanvas});
  // Puts the screen into a known state, however the objects were left in the scene. ShowStartUI
  // then brings some of them back, while the score and the new-best sign stay hidden.
  Hide({characterSelectionUI, header, title, score->Owner(), newBestScore, playBtn, challengeBtn});
  ShowStartUI();
  ReadChallengeTargets();
}

void UIManager_OM::OnFrame() {
  score->text = std::to_string(ScoreManager_OM::Instance->Score());
  bestScore->text = std::to_string(ScoreManager_OM::Instance->HighScore());
  coinText->text = std::to_string(CoinManager_OM::Instance->Coins());
  // The switches are refreshed only while the settings are open.
  if (settingsUI->IsSwitchedOn()) UpdateSwitches();
}

void UIManager_OM::UpdateSwitches() {
  soundOnBtn->SetActive(!SoundManager_OM::IsMuted());
  soundOffBtn->SetActive(SoundManager_OM::IsMuted());
  musicOnBtn->SetActive(!SoundManager_OM::IsMusicOff());
  musicOffBtn->SetActive(SoundManager_OM::IsMusicOff());
}

// Screens.

void UIManager_OM::OnGameStateChanged(GameState newState, GameState) {
  if (newState == GameState::Playing) ShowGameUI();
  if (newState == GameState::GameOver) StartRoutine(ShowGameOverOnceCleared());
}

void UIManager_OM::ShowStartUI() {
  Show({header, title, playBtn, challengeBtn});
  Hide({restartBtn, settingsUI, shootCircle, pauseButton});
}

void UIManager_OM::ShowGameUI() {
  Show({shootCircle, pauseButton, header, score->Owner()});
  Hide({title, playBtn, challengeBtn});
}

// A crowded board is still being cleared, and scoring, when the delay is over.
Routine UIManager_OM::ShowGameOverOnceCleared() {
  // The delay comes first, and only then is clearing checked, frame by frame. The score read
  // afterwards includes what the clearing added.
  co_await Seconds(kGameOverScreenDelay);
  while (ballsSpawner->IsClearing()) co_await NextFrame();
  ShowGameOverUI();
}

// Besides showing the screen, it requests ads and sends the score, so a second call in the same
// run would report it twice.
void UIManager_OM::ShowGameOverUI() {
  const ScoreManager_OM& scores = *ScoreManager_OM::Instance;
  Show({header, score->Owner(), restartBtn});
  // Set either way, so a sign from an earlier call cannot linger.
  newBestScore->SetActive(scores.HasNewHighScore());
  Hide({pauseButton, title, playBtn, challengeBtn, settingsUI});

  hub::AdManager::instance->show_ads_ingames();
  hub::AdManager::instance->ShowBanner();
  hub::StartPlugin::Instance->SetEventFireBase("OrbMeld", "Score: ", scores.Score());
  hub::Leaderboard::APIManager::Instance->SetLeaderboardData(hub::Registry().GetActiveGameID(), scores.Score());
}

// Buttons.

void UIManager_OM::RestartGame() { GameManager_OM::Instance->RestartGame(kRestartDelay); }

void UIManager_OM::ShowCharacterSelectionScene() {
  Hide({mainCanvas});
  Show({characterSelectionUI});
  // The banner belongs to this screen here; closing the screen hides it again.
  hub::AdManager::instance->ShowBanner();
}

void UIManager_OM::CloseCharacterSelectionScene() {
  Show({mainCanvas});
  Hide({characterSelectionUI});
  hub::AdManager::instance->HideBanner();
}

void UIManager_OM::ToggleSound() { SoundManager_OM::Instance->ToggleMute(); }

void UIManager_OM::ToggleMusic() { SoundManager_OM::Instance->ToggleMusic(); }

void UIManager_OM::ButtonClickSound() { Utilities_OM::ButtonClickSound(); }

void UIManager_OM::ChallengeButton() { hub::ChallengePanel::Instance->OpenChallengePanel(); }

void UIManager_OM::ExitToMenu() { hub::SceneLoader::Instance->LoadMenu(); }

// Challenges. Each pays at most once in a run; its raised target holds from the next.

void UIManager_OM::ReadChallengeTargets() {
  for (const ColorChallenge& challenge : kColorChallenges) {
    this->*challenge.target = hub::Registry().ChallengeTarget(challenge.Name());
  }
  challengeScore = hub::Registry().ChallengeTarget("Score");
}

void UIManager_OM::challengeScoreCheck(int newScore) {
  // The score has to pass the target: at a target of 60, a score of 60 pays nothing and 61 pays.
  if (challengeScore == 0 || newScore <= challengeScore) return;
  // The message quotes the target, so it is built before the target is cleared.
  kits::AwardChallenge("Score", kScoreTargetRaise, fmt::format("Pass {} Score!!", challengeScore));
  challengeScore = 0;
}

void UIManager_OM::ChallengeBallCheck(const Ball_OM& absorbed) {
  const auto* challenge = std::ranges::find(kColorChallenges, absorbed.Type(), &ColorChallenge::type);
  // Grey is not in the table, so absorbing a grey ball counts towards nothing.
  if (challenge == std::end(kColorChallenges)) return;

  // Counted before the target is looked at, so the total stays right without a target too.
  const int merges = ++(this->*challenge->merges);
  // A reference, so that clearing it below clears the member itself.
  int& target = this->*challenge->target;
  // Unlike the score, reaching the target is enough: at a target of 5 the fifth merge pays.
  if (target == 0 || merges < target) return;
  kits::AwardChallenge(challenge->Name(), kColorTargetRaise,
                       fmt::format("You Merge {} {}Balls", target, NameOf(absorbed.Type())));
  target = 0;
}

}  // namespace orbmeld
