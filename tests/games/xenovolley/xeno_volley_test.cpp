/*
 * Plays the game through a scripted player and judges it by score, shots, health and recorded
 * calls. The fixture's constructor taps Play and waits for the ship, so a test body starts in a
 * running game with handles to ship, guns and hull. Tests of weapons and pickups first call
 * ClearTheSky, then feed the ship with Take and measure the result with NextVolley.
 */
#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/layout/fleet.h"
#include "games/xenovolley/pickups/pickup.h"
#include "games/xenovolley/score_keeper.h"
#include "games/xenovolley/ships/player.h"
#include "games/xenovolley/ships/shooter.h"
#include "games/xenovolley/waves/enemy_spawner.h"
#include "tests/support/test_player.h"

namespace XenoVolley {
namespace {

using namespace engine;

class Xeno : public testing::Test {
 protected:
  Xeno() {
    player.TapControl("Play");
    ship = player.WaitFor<Player>()->Owner();
    player.Step();
    guns = ship->Get<Shooter>();
    hull = ship->Get<Health>();
  }

  static void ClearTheSky() { Find<EnemySpawner>()->Owner().DestroyNow(); }
  void Take(const std::string& type, float value = 0) {
    // Spawning on the ship's own position makes the pickup touch it at once; the three steps give
    // the collision time to take effect.
    Spawn(layout::PickupTemplate(type, "health", value), {.position = ship->Position()});
    player.Step(3);
  }
  int NextVolley() {
    const auto shots = [] {
      return std::ranges::count_if(AllObjects(), [](const auto& object) { return object->name == "Shot"; });
    };
    // Shots still in flight from an earlier volley would be added to the count, so they are
    // removed before waiting.
    for (const auto& object : AllObjects()) {
      if (object && object->name == "Shot") object->DestroyNow();
    }
    player.WaitUntil("a volley", [&] { return shots() > 0; });
    return static_cast<int>(shots());
  }
  static int Score() { return ScoreKeeper::instance->GetPlayerScore(); }

  playtest::TestPlayer player{"XenoVolleyer"};
  Handle<Object> ship;
  Handle<Shooter> guns;
  Handle<Health> hull;
};

TEST_F(Xeno, UntouchedTheShipIsLostWithinThreeMinutesAndRestartBeginsAtZero) {
  player.WaitUntil(
      "the ship's end", [&] { return !ship; }, 180);
  // Twenty more seconds give a repeated score call time to appear; exactly one is expected.
  player.Wait(20);
  EXPECT_EQ(player.App().CountCalls("Score: "), 1);
  ASSERT_GT(Score(), 0);
  player.TapControl("PlayAgain");
  player.WaitFor<Player>();
  EXPECT_EQ(Score(), 0);
}

TEST_F(Xeno, ASecondHitInTheSameStepKillsNothingAgain) {
  const auto enemy = Find<EnemySpawner>()->Owner().GetInChildren<Health>();
  // Both victims are hit twice with no frame in between, so a death must count once even while the
  // object still exists.
  for (const auto& victim : {enemy, enemy, hull, hull}) victim->TakeDamage(1000);
  EXPECT_EQ(Score(), enemy->points);
  player.Wait(2);
  EXPECT_EQ(player.App().CountCalls("Score: "), 1);
  // The final score is padded to nine digits, so 150 would read 000000150, while the best score
  // has no padding.
  EXPECT_TRUE(player.Sees(fmt::format("{:09}", Score())));
  EXPECT_TRUE(player.Sees(fmt::format("BEST  {}", Score())));
}

TEST_F(Xeno, EachTierTakesOneMorePowerUpAndWidensTheVolley) {
  ClearTheSky();
  EXPECT_EQ(NextVolley(), 1);
  // Pairs of pickups needed and shots expected. The need counts from the previous tier, so the
  // tiers are reached after 2, 5, 9 and 14 pickups.
  const std::pair<int, int> tiers[] = {{2, 2}, {3, 4}, {4, 8}, {5, 10}};
  for (const auto& [needed, shots] : tiers) {
    for (int i = 0; i < needed; ++i) Take("WU");
    EXPECT_EQ(NextVolley(), shots);
  }
  EXPECT_TRUE(player.Sees("WEAPONS UP!"));
  for (int second = 0; second < 60; ++second, player.Wait(1)) {
    for (const auto& pickup : FindAll<Pickup>()) EXPECT_TRUE(pickup->type != "WU" && pickup->type != "BOOST");
  }
}

TEST_F(Xeno, ASecondBoostStartsTheTimeAgainAndTheOldRateReturns) {
  ClearTheSky();
  const float rate = guns->GetFireRate();
  Take("BOOST", 2);
  player.Wait(1.5f);
  Take("BOOST", 2);
  Take("FR");
  player.Wait(1.5f);
  // The first boost alone would have ended after 2 seconds. The second, taken at about 1.5,
  // carries it to about 3.5, so the volley at 3 seconds is still boosted.
  EXPECT_EQ(NextVolley(), 5);
  player.Wait(1);
  EXPECT_EQ(guns->GetFireRate(), rate);
}

TEST_F(Xeno, AShieldKeepsARamOffAndHealingStopsAtFull) {
  const auto ram = [&] {
    Spawn(
        [](Object& object) {
          layout::PickupTemplate("none", "health")(object);
          object.Add<DamageDealer>();
        },
        {.position = ship->Position()});
    player.Step(3);
  };
  ClearTheSky();
  ram();
  // Full health is 50 and a ram costs 10. The 20 from the pickup would make 60 but stops at 50,
  // and the shielded ram then takes nothing.
  EXPECT_EQ(hull->GetHealth(), 40);
  Take("HP", 20);
  Take("SHIELD", 1);
  ram();
  EXPECT_EQ(hull->GetHealth(), 50);
  player.Wait(1.1f);
  EXPECT_FALSE(hull->shield->isActive());
}

TEST_F(Xeno, DifficultyRisesFiveTimesAndNoMore) {
  // The shield must outlast the 200 seconds below, or the ship would be lost before the difficulty
  // reaches its last step.
  hull->ActivateShield(1000);
  player.Wait(200);
  const auto spawner = Find<EnemySpawner>();
  EXPECT_EQ(spawner->difficultyCounter, 5);
  EXPECT_EQ(spawner->timeBetweenWaves, 7);
  EXPECT_EQ(spawner->timeBetweenBossSpawns, 10);
  EXPECT_EQ(spawner->enemyLevel, 2);
  EXPECT_FALSE(AudioPlayer::instance->isLaserSoundsEnabled);
}

TEST_F(Xeno, TheSoundButtonWorksAfterASceneChangeAndIsForgottenWithTheVisit) {
  hull->TakeDamage(1000);
  player.Wait(1.5f);
  player.TapControl("Home");
  player.TapControl("Sound");
  EXPECT_FALSE(AudioPlayer::instance->music->IsPlaying());
  player.Leave();
  player.Open("XenoVolleyer");
  EXPECT_TRUE(AudioPlayer::instance->music->IsPlaying());
}

}  // namespace
}  // namespace XenoVolley
