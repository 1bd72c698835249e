/*
 * Derives the score from the camera's height on each frame and lets the rest follow from it: the
 * best-height marker, the best itself, challenge progress and the sky. A sky change runs over
 * several frames through timer and change, which BlendSky clears at the end. The current score is
 * static, so the level's height scale reads it too.
 */
#include "games/pistolspin/climb/score.h"

#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/climb/layers.h"
#include "games/pistolspin/pistol/gun_collider.h"
#include "hub/core/registry/save_load_system.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr int kMarkerLead = 10;
constexpr int kPointsPerSky = 50;
constexpr int kStartHeight = 3;
constexpr int kSkyShades = 20;  // of the 256 that a channel has
constexpr float kChangeSeconds = 2;

}  // namespace

void Score::RaiseBest(int score) {
  if (score <= highScore) return;
  highScore = score;
  hub::Registry().SetActiveGameBestScore(score);
}

void Score::OnStart() {
  // A full timer means that no blend is under way.
  timer = kChangeSeconds;
  highscoreReached = true;
  highScore = std::max(hub::Registry().GetActiveGameBestScore(), 0);
  highScoreTxt->text = deadHighScoreTxt->text = BestText();
  fader->Get<Image>()->SetEnabled(false);
}

void Score::OnFrame() {
  const float height = Owner().Position().y;
  currentScore = AtHeight(height);
  scoreTxt->text = std::to_string(currentScore);
  // With a best of 40 the marker is placed at 30, 20 units early.
  if (highscoreReached && currentScore == highScore - kMarkerLead) {
    LayersSpawn::SpawnHighscoreLine();
    highscoreReached = false;
  }
  RaiseBest(currentScore);
  CountChallenges();
  // The height test keeps the 0 at the start, itself a multiple of 50, from counting.
  if (!change && static_cast<int>(height) > kStartHeight && currentScore % kPointsPerSky == 0) PickSkyColor();
  BlendSky();
}

void Score::CountChallenges() {
  if (IsCounted(kPoints)) {
    ReportProgress(kPoints, currentScore);
  } else if (IsCounted(kUnboostedFlight)) {
    // Taking the flag clears it, so each booster restarts the count: one at 30 points makes 55
    // report 25.
    if (std::exchange(GunCollider::boosterUsed, false)) lastCount = currentScore;
    scoreCount = currentScore - lastCount;
    ReportProgress(kUnboostedFlight, scoreCount);
  }
}

void Score::PickSkyColor() {
  for (float* channel : {&newColor.r, &newColor.g, &newColor.b}) {
    *channel = static_cast<float>(Random().Int(0, kSkyShades)) / 255;
  }
  timer = 0;
  change = true;
}

void Score::BlendSky() {
  if (timer >= kChangeSeconds) {
    change = false;
    return;
  }
  Color& background = Get<Camera>()->sky->top;
  background = Lerp(background, newColor, timer);
  timer += time::Delta();
}

}  // namespace PistolSpin
