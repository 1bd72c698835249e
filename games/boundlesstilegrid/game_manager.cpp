/*
 * Runs the score and the end of a run. A clear arrives through ChangePoints, which works out the
 * points, shows them and counts the score text up. When no piece fits, or the player gives up,
 * WaitForFade saves, darkens the board row by row and asks for the game over screen. RestartGame
 * empties board and tray in place, without reloading the scene. The flags gameOver and paused are
 * read by InputManager to refuse touches.
 */
#include "games/boundlesstilegrid/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "games/boundlesstilegrid/board/board_manager.h"
#include "games/boundlesstilegrid/board/input_manager.h"
#include "games/boundlesstilegrid/progress_manager.h"
#include "games/boundlesstilegrid/screens/scenes_manager.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace BoundlessTileGrid {

using namespace engine;

namespace {

constexpr float kCountSeconds = 0.4f;
constexpr Color kLostColor{0.09f, 0.122f, 0.153f, 1};
constexpr float kDarkenSeconds = 0.25f;
constexpr float kDarkenStagger = 0.01f;

}  // namespace

void ScoreAddAnimation::SetAnimation(int p, int s, float d) {
  points = p;
  score = s;
  duration = d;
  addedPoints = 0;
  SetEnabled(true);
}

void ScoreAddAnimation::OnFrame() {
  // The fraction is carried over between frames: 40 points in 0.4 seconds add 1.6 in a frame of
  // 0.016 seconds, and 1 is shown. The cap below makes the count end exactly on the total.
  addedPoints += time::Delta() * static_cast<float>(points) / duration;
  const int shown = std::min(FloorToInt(addedPoints), points);
  Get<Text>()->text = std::to_string(SaturatingAdd(score, shown));
  if (shown == points) SetEnabled(false);
}

void GameManager::OnWake() {
  Manager::OnWake();
  bestScore = ProgressManager::GetBestScore();
}

void GameManager::OnStart() {
  hub::AdManager::instance->ShowBanner();
  ShowBestScore();
}

// With 80 free cells and 2 lines, the base is 2 * (80 / 5 + 10) = 52, the share is about 0.334,
// and 17 more points make 69. For a single line the share is nearly 0 and truncates to no bonus.
int GameManager::PointsFor(int e, int l) {
  const int base = l * (e / 5 + 10);
  const float bonusShare = static_cast<float>(l) / 3 - 0.333f;
  return base + static_cast<int>(bonusShare * static_cast<float>(base));
}

void GameManager::ChangePoints(int e, int l) {
  const int points = PointsFor(e, l);
  ShowPopup(points);
  // Needs the score from before the addition, as the text counts up from there.
  scoreText->Get<ScoreAddAnimation>()->SetAnimation(points, score, kCountSeconds);
  score = SaturatingAdd(score, points);
  ProgressManager::SetBestScore(score);
  ShowBestScore();
}

void GameManager::ShowPopup(int points) {
  addedPointsShell->Get<Box>()->offset = Camera::Main()->WorldToScreen(InputManager::ins->lastPosition);
  addedPointsShell->Child(0)->Get<Text>()->text = fmt::format("+{}", points);
  addedPointsShell->Get<Animator>()->Play(kPopupState);
}

void GameManager::ShowBestScore() { bestScoreText->text = std::to_string(ProgressManager::GetBestScore()); }

Routine GameManager::WaitForFade() {
  // Lets only one fade run, however often the end is found.
  if (gameOver) co_return;
  gameOver = true;
  ScenesManager::ins->transition = true;
  // Otherwise the next start would bring back an earlier state of the lost run.
  ProgressManager::SaveProgress();

  for (int y = BoardManager::BOARD_SIZE - 1; y >= 0; --y) {
    for (int x = 0; x < BoardManager::BOARD_SIZE; ++x) {
      if (const auto tile = BoardManager::ins->boardBlocks[x][y]) tile->Fade(kDarkenSeconds, kLostColor);
      // Waits at every second column, five times a row, so the darkening sweeps from the top row
      // down in 50 short steps.
      if (x % 2 == 0) co_await Seconds(kDarkenStagger);
    }
  }
  co_await Seconds(kDarkenSeconds);
  ScenesManager::ins->LoadGameOverScreen();
}

void GameManager::SetGameOver() {
  gameOver = true;
  kits::ReportRun("BoundlessTileGrid", score);
  gameOverPanel->SetActive(true);
  // Appends to the label's present text, so a second call would write the score twice.
  gameOverBestScoreText->text += fmt::format("  {}", ProgressManager::GetBestScore());
}

void GameManager::FadeBlocks() {
  if (!ScenesManager::ins->transition) StartRoutine(WaitForFade());
}

void GameManager::RestartGame() {
  // The held piece is let go first, since the sweep below destroys it.
  InputManager::ins->ResetBlock();
  score = 0;
  gameOver = false;
  firstBeatenScore = true;
  continueGame = true;
  // A count still under way would write its old score over the zero.
  scoreText->Get<ScoreAddAnimation>()->SetEnabled(false);
  scoreText->text = std::to_string(score);

  BoardManager& board = *BoardManager::ins;
  for (auto& column : board.boardBlocks) {
    for (auto& tile : column) {
      if (tile) std::exchange(tile, nullptr)->Owner().Destroy();
    }
  }
  // The tray's pieces, and the emptied holders of those that were dropped.
  for (const auto& piece : board.gameTransform->GetAllInChildren<Block>(Search::All)) piece->Owner().Destroy();
  // The new pieces come after the sweep, which would otherwise take them too.
  for (int i = 0; i < BoardManager::BLOCKS_AMOUNT; ++i)
    board.blocks[i] = board.SpawnBlock(i, BoardManager::DrawBlock());
}

void GameManager::ReloadScene() { scenes::Reload(); }

void GameManager::PauseGame() {
  paused = true;
  time::SetScale(0);
}

void GameManager::UnpauseGame() {
  paused = false;
  time::SetScale(1);
}

void GameManager::ChangeBlocksColor() { BoardManager::ins->RestoreColors(0); }

}  // namespace BoundlessTileGrid
