/*
 * Runs the game as a state machine whose state is a record in the world. A tick handles the
 * current state, then turns the frame's event records into score, sound and speed. ShowTitle
 * builds a track behind the title, and GameStart either plays on that track or rebuilds it first.
 * InitScene has to come before any use of the state, since GetGameState throws when there is no
 * such record.
 */
#include "games/wonderrail/game_system.h"

#include "engine/frame/lifecycle.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_stack.h"

namespace WonderRail {

using namespace engine;

namespace {

constexpr float kGameOverSeconds = 1;

}  // namespace

// Resolve throws for an unbound type, so these must all be bound before this service is.
GameSystem::GameSystem(const Container& container)
    : world_(container.Resolve<EcsWorld>()),
      settings_(container.Resolve<GameSettings>()),
      sounds_(container.Resolve<AudioSettings>()),
      audio_(container.Resolve<AudioPlayer>()),
      spawner_(container.Resolve<ObjectSpawner>()),
      balls_(container.Resolve<BallSystem>()),
      blocks_(container.Resolve<BlockSystem>()),
      stats_(container.Resolve<PlayerStatService>()) {}

void GameSystem::Tick() {
  if (awaitsReload_) return;
  switch (GetGameState().State) {
    case GameState::Title:
      if (input::KeyPressed(Key::Back)) lifecycle::Quit();
      break;
    case GameState::Playing: TickPlaying(); break;
    case GameState::GameOver: TickGameOver(); break;
    case GameState::GameEnd: TickGameEnd(); break;
  }
  CountEvents();
}

void GameSystem::TickPlaying() {
  if (input::KeyPressed(Key::Back)) {
    ShowTitle(true);
    return;
  }
  const int ball = world_.First<BallComponent>();
  if (input::Pressed()) balls_.ChangeDirection(ball);
  if (world_.Has<FallingComponent>(ball)) GameOver();
}

void GameSystem::TickGameOver() {
  GetGameState().GameOverTimer -= time::Delta();
  if (GetGameState().GameOverTimer <= 0) ChangeState(GameState::GameEnd);
}

void GameSystem::TickGameEnd() {
  if (input::Pressed() && endPanel && !IsLocked(*endPanel)) {
    GameStart(false);
  } else if (input::KeyPressed(Key::Back)) {
    ShowTitle(true);
  }
  // The ball is gone by now: nothing more may run until the panel has reloaded the scene.
  awaitsReload_ = GetGameState().State != GameState::GameEnd;
}

void GameSystem::CountEvents() {
  for ([[maybe_unused]] const int block : world_.Filter<BallPassedComponent>())
    stats_.AddScore(PlayerStatService::ScoreForStep);
  for ([[maybe_unused]] const int crystal : world_.Filter<BallHitComponent>()) {
    stats_.AddScore(PlayerStatService::ScoreForCrystal);
    audio_.Play(sounds_.BallHitCrystalSound, sounds_.BallHitCrystalVolume);
  }
  // Several level-ups in one frame play one sound; the speed is worked out afresh from the level,
  // so no step is lost.
  if (world_.Filter<PlayerLevelUpComponent>().empty()) return;
  audio_.Play(sounds_.NextLevelSound);
  world_.Get<BallComponent>(world_.First<BallComponent>()).Speed = GetBallSpeedForCurrentLevel();
}

void GameSystem::InitScene() {
  // Made once: rebuilding the scene comes through here again, and the existing record is kept if
  // there is one.
  if (world_.Filter<GameStateComponent>().empty()) world_.Add<GameStateComponent>(world_.NewEntity());
  // The stats go first, because the ball's speed below is read from their level.
  stats_.GameStart(settings_.Level);
  blocks_.CreateStartBlocks(GetPartsCountInBlock());
  spawner_.SpawnBall({0, BallSpawnHeight, 0}, GetBallSpeedForCurrentLevel());
}

void GameSystem::ClearScene() {
  blocks_.ClearBlocks();
  spawner_.Clear();
  stats_.Clear();
}

void GameSystem::ShowTitle(bool clearScene) {
  if (clearScene) ClearScene();
  InitScene();
  ChangeState(GameState::Title);
}

void GameSystem::GameStart(GameMode gameMode) {
  // Compared before the mode is overwritten. Easy and Holes both have three parts, yet a change
  // between them rebuilds the track, since only Holes cuts gaps.
  const bool differs = settings_.GameMode != gameMode;
  settings_.GameMode = gameMode;
  GameStart(differs);
}

void GameSystem::GameStart(bool recreateScene) {
  if (recreateScene) {
    ClearScene();
    InitScene();
  }
  ChangeState(GameState::Playing);
  audio_.Play(sounds_.GameStartSound);
}

void GameSystem::GameOver() {
  stats_.GameEnd();
  audio_.Play(sounds_.BallFallSound);
  GetGameState().GameOverTimer = kGameOverSeconds;
  ChangeState(GameState::GameOver);
}

float GameSystem::GetBallSpeedForCurrentLevel() {
  // Level 1 gives the initial speed and each further level adds 1: from an initial speed of 4,
  // level 3 gives 6.
  return settings_.BallInitialSpeed + static_cast<float>(stats_.GetPlayerStat().Level - 1);
}

int GameSystem::GetPartsCountInBlock() const {
  switch (settings_.GameMode) {
    case GameMode::Easy:
    // Three parts let MakeHole switch off an outer one and leave the middle.
    case GameMode::Holes: return 3;
    case GameMode::Hard: return 1;
    default: return 2;
  }
}

}  // namespace WonderRail
