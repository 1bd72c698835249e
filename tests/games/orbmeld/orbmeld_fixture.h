/*
 * Drives the game for the tests: it starts the app with chosen stored values, gives short access
 * to the live managers, and sets up boards and ammunition without playing for them. The accessors
 * look their object up on each call, so they stay right after a restart replaces the scene.
 */
#pragma once

#include "games/orbmeld/balls/ball_physic_handler.h"
#include "games/orbmeld/game_play_setting.h"
#include "games/orbmeld/shop/ball_set_shop.h"
#include "tests/bots/orbmeld_bot.h"
#include "tests/support/test_player.h"

namespace orbmeld {

// The game, at its start screen.
class Table : public playtest::TestPlayer {
 public:
  explicit Table(engine::prefs::Values stored = {}) : TestPlayer("OrbMeld", {.stored = std::move(stored)}) { Step(2); }

  static BallShooter_OM& Shooter() { return *engine::Find<BallShooter_OM>(); }
  static GameManager_OM& Game() { return *GameManager_OM::Instance; }
  static int Score() { return Gearkit::ScoreManager_OM::Instance->Score(); }
  static int Coins() { return Gearkit::CoinManager_OM::Instance->Coins(); }

  static std::vector<engine::Handle<Ball_OM>> BoardBalls() {
    auto balls = engine::FindAll<Ball_OM>();
    // The ball waiting in the gun does not use physics yet, so it is neither counted nor swept.
    std::erase_if(balls, [](const auto& ball) { return !ball->BallPhysicHandler->UsingPhysic(); });
    return balls;
  }

  // Takes the board's balls and coins away, for no score.
  void Sweep() {
    for (const auto& ball : BoardBalls()) ball->Owner().Destroy();
    for (const auto& coin : engine::FindAll<Coin_OM>()) coin->Owner().Destroy();
    // Destruction takes effect with this step.
    Step();
  }

  void StartOnEmptyBoard() {
    TapControl("Play");
    Sweep();
  }

  static engine::Handle<Ball_OM> Put(BallType_OM type, int score, float x, float z = 0) {
    const BallSet_OM& set = Shooter().ballSetManager->GetCurrentPurchaseObject();
    Ball_OM& ball = engine::Spawn(set.GetBall(type), {Shooter().ballsHolder, engine::Vec3(x, 0, z)});
    // A spawned ball has neither its settings nor its score, so both are set before it takes its
    // first step.
    ball.CommonSetting = &Shooter().mainSceneInstaller->GamePlaySetting().BallSetting();
    ball.CurrentScore = score;
    return ball;
  }

  // Fires a ball that comes to nothing.
  void Waste() {
    WaitUntil("the reload", [] { return Shooter().IsShootable(); });
    // Fired away from the board and swept at once, before it can meet anything.
    Shooter().Shoot(engine::Vec3(0), -engine::kForward);
    Sweep();
  }

  // Stops on the empty barrel, not on the count, which reaches 0 while a last ball is still
  // loaded.
  void EmptyTheGun() {
    while (Shooter().CurrentBall()) Waste();
  }
};

}  // namespace orbmeld
