/*
 * Keeps the screens in step with the game. OnFrame copies score, coins and combo into the labels
 * and notices the end of the game, while the button handlers change the GameManager's state,
 * switch canvases or reload the scene. All handles to parts and to the GameManager must be filled
 * before OnStart runs.
 */
#include "games/halorun/ui_manager.h"

#include "engine/frame/system.h"
#include "engine/scene/scenes.h"
#include "kits/run/report.h"

namespace HaloRun {

using namespace engine;

namespace {

constexpr float kGameOverDelay = 1;
constexpr float kRestartDelay = 0.2f;

// Held app-wide and not in the UIManager, so that the flag outlasts the scene when it is reloaded.
struct Visits {
  bool firstLoad = true;
};

}  // namespace

bool& UIManager::firstLoad() { return AppWide<Visits>().firstLoad; }

void UIManager::OnStart() {
  scoreAnimator = txtScore->Get<Animator>();
  pauseCanvas->SetActive(showMenuAtStart);
  shareUI->SetActive(false);
  HideSettingsUI();
  ShowGameplayUI();
  firstLoad() = false;
}

void UIManager::OnFrame() {
  txtScore->text = std::to_string(ScoreManager::Instance->Score());
  txtBestScore->text = std::to_string(ScoreManager::Instance->HighScore());
  txtChangeRing->text = std::to_string(CoinManager::Instance->Coins());
  txtCombo->text = fmt::format("x{}", gameManager->combo);
  // A combo of 1 is no combo yet, so the counter appears from x2 on.
  txtCombo->Owner().SetActive(gameManager->combo > 1);
  btnSoundOn->SetActive(!SoundManager::IsMuted());
  btnSoundOff->SetActive(SoundManager::IsMuted());

  // The exchange is reached only once gameOver is true, so the first such frame sets the flag and
  // later ones schedule nothing. With the operands swapped the flag would be used up on the very
  // first frame.
  if (gameManager->gameOver && !std::exchange(hasCheckedGameOver, true)) {
    CallAfter(kGameOverDelay, &UIManager::ShowGameOverUI, "ShowGameOverUI");
  }
}

// Covers just what a review takes away. btnReview is left out, so callers switch it themselves.
void UIManager::ShowResult(bool shown) {
  for (const Part& part : {gameOverButtons, blackPanel, btnPlay}) part->SetActive(shown);
  txtNoMoreMoves->Owner().SetActive(shown);
}

void UIManager::ShowGameplayUI() {
  ShowResult(false);
  for (const Part& part : {title, btnReview, Part(txtComboText->Owner())}) part->SetActive(false);
  for (const Part& part : {btnChangeRing, btnPause, Part(txtCombo->Owner()), Part(txtScore->Owner())})
    part->SetActive(true);
}

void UIManager::ShowGameOverUI() {
  ShowResult(true);
  btnReview->SetActive(true);
  btnChangeRing->SetActive(false);
  btnPause->SetActive(false);
  // Reported here and not in ShowResult, so that going in and out of a review does not report the
  // run again.
  kits::ReportRun("HaloRun", ScoreManager::Instance->Score());
}

Routine UIManager::ComboText(float waitTime) {
  txtComboText->text = fmt::format("combo x{}", gameManager->combo);
  txtComboText->Owner().SetActive(true);
  co_await Seconds(waitTime);
  txtComboText->Owner().SetActive(false);
}

void UIManager::HandlePlayButton() {
  if (std::exchange(firstLoad(), false)) return ShowGameplayUI();
  CallAfter(0, scenes::Reload);
}

void UIManager::HandleRestartButton() { CallAfter(kRestartDelay, scenes::Reload); }

void UIManager::HandleChangeRingButton() {
  // Checked before anything changes, so a press without a coin or a resting piece costs nothing.
  // Otherwise the swap ends the combo and takes one coin, 3 becoming 2.
  if (CoinManager::Instance->Coins() <= 0 || !gameManager->HasRestingPiece()) return;
  gameManager->combo = 0;
  gameManager->finishMoveRing = false;
  gameManager->StartRoutine(gameManager->ChangeRing());
  CoinManager::Instance->AddCoins(-1);
}

void UIManager::HandleReviewButton() {
  if (firstLoad()) return;
  // Starts at 1, so the first press gives -1 and hides the result, and the second gives 1 and
  // shows it again.
  t = -t;
  ShowResult(t > 0);
}

void UIManager::HandlePauseButton() {
  gameManager->isPaused = true;
  mainCanvas->SetActive(false);
  // OnFrame does not refresh this label, so it is written on every pause, before the canvas shows.
  pauseCanvas->FindChild("BestScore")->Get<Text>()->text = std::to_string(ScoreManager::Instance->HighScore());
  pauseCanvas->SetActive(true);
}

void UIManager::HandlePlayButtonOnPauseCanvas() {
  pauseCanvas->SetActive(false);
  mainCanvas->SetActive(true);
  gameManager->isPaused = false;
}

}  // namespace HaloRun
