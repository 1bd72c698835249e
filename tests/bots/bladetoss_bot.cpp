/*
 * Plays the blade-throwing game through the playtest driver, tapping like a person but reading the
 * game's own objects to choose the moment. ThrowWhen is the core: an Eye measures the turning
 * target at each check and a predicate decides when to tap, so throws at gaps, coins and hazards
 * differ mainly in that predicate. PlayBot clears the early stages, loses on purpose, takes the
 * reward, buys a blade and checks where the next run starts. The game's managers must exist before
 * a throw.
 */
#include "tests/bots/bladetoss_bot.h"

#include <cmath>

#include "games/bladetoss/names.h"
#include "games/bladetoss/pieces/coin_controller.h"
#include "games/bladetoss/pieces/target_controller.h"
#include "games/bladetoss/run/state_manager.h"
#include "games/bladetoss/store/character_manager.h"
#include "games/bladetoss/store/coin_manager.h"

namespace bladetoss {

using namespace BladeToss;
using namespace engine;
using playtest::Player;

namespace {

constexpr float kStraightDown = -90;
constexpr float kSafeGap = 13;  // degrees
constexpr float kDeadOn = 3;
constexpr float kAimSeconds = 0.3f;
// Running out of this is normal, as the bot then throws at a gap instead. Running out of
// kThrowPatience fails the run, so that one is far longer.
constexpr float kCoinPatience = 5;
constexpr float kThrowPatience = 120;

// Follows the target from frame to frame, to tell where the things on it will be when a tap lands.
class Eye {
 public:
  Eye() : target_(Find<TargetController>()->Owner()), angle_(target_->Angle()) {}

  void Look() {
    // The turn has to be taken before the old angle is overwritten. Right after construction it is
    // about zero.
    turn_ = AngleBetween(angle_, target_->Angle());
    angle_ = target_->Angle();
  }

  // In degrees from straight down.
  float NearestHazard() const {
    return Nearest([](const Object& piece) { return piece.tag == kFinishTag; });
  }

  float NearestCoin() const {
    return Nearest([](const Object& piece) { return static_cast<bool>(piece.Get<CoinController>()); });
  }

  // The gap is widened by the latest turn, since the target moves on before the tap lands. At 4
  // degrees a look, a hazard must be more than 17 degrees away.
  bool IsClear() const { return NearestHazard() > kSafeGap + std::abs(turn_); }

 private:
  float Nearest(bool (*counts)(const Object&)) const {
    // The farthest that anything can be. It is also the answer when nothing counts, so an empty
    // rim is clear and has no coin near.
    float nearest = 180;
    for (const Object* piece : target_->ChildList()) {
      const float heading = Heading(piece->Position2D() - target_->Position2D());
      // A piece at heading -80 is 10 degrees from straight down, on whichever side it lies.
      if (counts(*piece)) nearest = std::min(nearest, std::abs(AngleBetween(heading, kStraightDown)));
    }
    return nearest;
  }

  Handle<Object> target_;
  float angle_;
  float turn_ = 0;
};

int Coins() { return CoinManager_BT::Instance->Coins(); }

// Gives up after that many seconds.
bool ThrowWhen(Player& player, float seconds, bool (*isTime)(const Eye&)) {
  Eye eye;
  const bool came = player.WaitAtMost(seconds, [&] {
    // Looks on every check, even when no throw is possible; otherwise the turn would cover several
    // frames and be too large.
    eye.Look();
    return GameManager::Instance->CanThrow() && player.CanPress() && isTime(eye);
  });
  if (came) player.Tap(kOpenGround);
  return came;
}

bool ThrowAtCoin(Player& player) {
  // Without a coin this returns at once and spares the wait of five seconds.
  if (!Find<CoinController>()) return false;
  return ThrowWhen(player, kCoinPatience, [](const Eye& eye) { return eye.IsClear() && eye.NearestCoin() < kDeadOn; });
}

void ClaimDailyReward(Player& player) {
  const int before = Coins();
  player.TapControl("DailyReward");
  player.Wait(0.6f);
  player.LookAt("reward");
  player.WaitForControl("Restart");
  player.Expect(Coins() >= before + 50, "the daily reward");
}

void BuyBlade(Player& player) {
  player.TapControl("Shop");
  player.WaitForControl("Blade Cleaver");
  player.LookAt("shop");
  player.TapControl("Blade Cleaver");
  player.LookAt("shop-locked");
  player.TapControl("Unlock");
  player.Wait(0.2f);
  player.Shot("shop-bought");
  player.TapControl("Select");
  player.Expect(CharacterManager::Instance->SelectedIndex() == 1, "the bought blade to be selected");
}

}  // namespace

// False while there is no manager, so it can be polled during a change of scene.
bool IsIn(GameState state) { return GameManager::Instance && GameManager::Instance->GetGameState() == state; }

int Stage() { return StateManager::Instance->CurrentState(); }

void ThrowAtGap(Player& player) {
  player.Expect(ThrowWhen(player, kThrowPatience, [](const Eye& eye) { return eye.IsClear(); }), "a gap");
}

void ThrowAtHazard(Player& player) {
  const auto isInTheWay = [](const Eye& eye) { return eye.NearestHazard() < kDeadOn; };
  player.Expect(ThrowWhen(player, kThrowPatience, isInTheWay), "something to come round");
}

void ClearStage(Player& player) {
  // Read before the first throw, because the manager may have moved on when the last picture is
  // named.
  const bool isBoss = GameManager::Instance->IsBossState();
  while (IsIn(GameState::Playing)) {
    player.Expect(!GameManager::Instance->IsOutOfKnifeCount(), "the last blade to stick");
    if (isBoss && GameManager::Instance->KnifeCount() == 2) player.Shot("boss");
    if (!ThrowAtCoin(player)) ThrowAtGap(player);
    // Lets the blade land before the state and the blades left are read again.
    player.Wait(kAimSeconds);
  }
  player.Expect(IsIn(GameState::FinishState), "the stage to be finished");
  player.Shot(isBoss ? "boss-beaten" : "stage-cleared");
  player.WaitUntil("the next stage", [] { return IsIn(GameState::Playing); });
}

void LoseRun(Player& player) {
  // Puts at least one blade on the rim, so that there is something for the next throw to hit.
  ThrowAtGap(player);
  player.Wait(kAimSeconds);
  ThrowAtHazard(player);
  player.Wait(0.12f);
  player.Shot("clash");
  player.WaitForControl("Restart");
}

void PlayBot(Player& player) {
  player.LookAt("title");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Switches/Row/Back");
  player.TapControl("Play");

  player.BeginAction();
  while (Stage() < 6) ClearStage(player);
  player.EndAction();
  player.Expect(prefs::GetInt(GameManager::kBossKey) == 10, "the first boss to be beaten");
  player.Expect(Coins() > 0, "a coin from the rim");

  player.Wait(1);
  LoseRun(player);
  player.LookAt("game-over");
  player.Expect(player.Sees("6"), "stage 6 as the highest");
  ClaimDailyReward(player);
  BuyBlade(player);

  player.WaitUntil("a new run", [] { return IsIn(GameState::Playing); });
  // The run was lost at stage 6, so 5 shows that the new one neither went on from there nor began
  // at the start.
  player.Expect(Stage() == 5, "the run to start at the checkpoint");
  ThrowAtGap(player);
  player.LookAt("new-blade");
}

}  // namespace bladetoss
