/*
 * Plays the runner by probing the ground ahead and tapping when the other direction looks better.
 * Run watches the score for the start of a step, ChooseNextStep compares the two ways on, and a
 * fresh Lookout rates them by a search over the rows in sight. The same search serves two aims: to
 * stay alive, or to seek out a trap so that the death by trap gets played too. PlayBot chains the
 * menus, a scoring run, the gift, the shop and a last run with the bought character, each starting
 * from the screen that the one before leaves.
 */
#include "tests/bots/grandtumble_bot.h"

#include <map>

#include "games/grandtumble/board/probe.h"
#include "games/grandtumble/managers/character_manager.h"
#include "games/grandtumble/names.h"

namespace grandtumble {

using namespace engine;
using namespace GrandTumble;
using playtest::Player;

namespace {

constexpr int kGoal = 150;
constexpr int kRowsInSight = 9;

enum class Aim { Survive, MeetTrap };

// Rates the ways ahead by what can be seen of them.
class Lookout {
 public:
  explicit Lookout(Aim aim) : aim_(aim) {}

  // The worth of stepping on to that place, and of the best way on from there.
  float Worth(Vec3 place, int rows = kRowsInSight) {
    if (rows == 0) return 0;
    // A place is rated once, though many paths lead to it: two starts and nine rows make at most
    // 54 places instead of 1022 calls. The row count can stay out of the key, as each step forward
    // or right uses up one row, so a place is met with the same count on any path. The iterator
    // outlives the inserts made by the recursion, which std::map guarantees.
    const auto [known, isNew] = worths_.try_emplace({place.x, place.z});
    if (isNew) known->second = Rate(place, rows);
    return known->second;
  }

 private:
  static constexpr float kLifeOrDeath = 100;

  float Rate(Vec3 place, int rows) {
    // A nearer hazard weighs more: 900 at nine rows left, 100 at the last. If both ways end badly,
    // the one that lasts longer wins, and nine pickups at 1 each never outweigh a hazard.
    const float stake = kLifeOrDeath * static_cast<float>(rows);
    // Looks down from 2 above to just below the place. No hit means a gap, which counts like an
    // obstacle.
    const Handle<Object> top = Probe(place + 2.f * kUp, -kUp, 2.1f);
    if (!top || top->tag == tag::kObstacle) return -stake;
    if (top->tag == tag::kTrap) return aim_ == Aim::MeetTrap ? stake : -stake;
    const float onward = std::max(Worth(place + kForward, rows - 1), Worth(place + kRight, rows - 1));
    return onward + (HoldsPickup(place) ? 1 : 0);
  }

  static bool HoldsPickup(Vec3 place) { return !physics3d::OverlapSphere(place + 0.5f * kUp, 0.2f).empty(); }

  Aim aim_;
  std::map<std::pair<float, float>, float> worths_;
};

// To be called as a step begins: a tap now decides the one after it.
void ChooseNextStep(Player& player, Aim aim) {
  const Vec3 heading = Hero().NextDirection();
  // Rounded so that places reached by different paths have exactly equal floats and share one
  // entry in the map.
  const Vec3 here = glm::round(Hero().Owner().Position() * Vec3(1, 0, 1));
  const Vec3 landing = here + heading;
  // The other of the two directions: with a heading of forward, this is right.
  const Vec3 across = kForward + kRight - heading;
  Lookout lookout(aim);
  // A tie keeps the course, as only a strictly better way is worth a tap.
  if (!Hero().touchDisable && lookout.Worth(landing + across) > lookout.Worth(landing + heading)) player.Tap(kThumb);
}

void Run(Player& player, Aim aim, const Player::Condition& done) {
  for (int planned = -1; !done() && !Game().isGameOver; player.Step()) {
    // Plans once for each change of score. Starting from -1 makes the first pass plan as well,
    // before any point is scored.
    if (std::exchange(planned, Score()) != Score()) ChooseNextStep(player, aim);
    if (Hero().isInInvincibleMode && Score() % 10 == 0) player.Shot("invincible");
  }
}

void VisitSideMenus(Player& player) {
  player.LookAt("start");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Close");
  player.TapControl("Challenges");
  player.LookAt("challenges");
  player.TapControl("HeaderBack");
}

void GiveUp(Player& player) {
  player.WaitUntil(
      "the run to end", [] { return Game().isGameOver; }, 60);
  if (Game().isReviving) player.TapControl("Decline");
  player.WaitForControl("PlayAgain");
}

void PlayAgain(Player& player) {
  player.TapControl("PlayAgain");
  StartRun(player);
}

void GrabGift(Player& player) {
  const int before = Coins();
  player.TapControl("DailyReward");
  player.LookAt("gift_box");
  player.WaitUntil("the gift", [before] { return Coins() >= before + 20; });
  player.LookAt("gift");
  player.TapControl("CloseReward");
  player.WaitForText("REWARD IN 05:59");
}

void BuySecondCharacter(Player& player) {
  const int price = CharacterManager::Instance->characters[1].price;
  // If coins are short, another run earns them. GiveUp then leaves the character without taps
  // until it dies, which brings back the screen that holds the Shop control.
  if (Coins() < price) {
    PlayAgain(player);
    RunUntil(player, [price] { return Coins() >= price; });
    GiveUp(player);
  }
  player.TapControl("Shop");
  player.LookAt("store");
  SwipeToNext(player);
  player.LookAt("store_locked");
  player.TapControl("Unlock");
  player.LookAt("store_bought");
  player.TapControl("Select");
}

}  // namespace

void StartRun(Player& player) {
  player.WaitForControl("Settings");
  player.Tap(kThumb);
  player.WaitUntil("the first step", [] { return Hero().startRun; });
}

void RunUntil(Player& player, const Player::Condition& done) {
  Run(player, Aim::Survive, done);
  // Run stops for a death as well as for the condition, so the two are told apart here.
  player.Expect(!Game().isGameOver, "the character to live");
}

void SwipeToNext(Player& player) {
  player.Drag({600, 1000}, {470, 1000});
  player.Wait(0.5f);
}

void PlayBot(Player& player) {
  VisitSideMenus(player);
  StartRun(player);
  player.BeginAction();
  RunUntil(player, [] { return Score() >= kGoal; });
  player.EndAction();
  player.Expect(Coins() > 0, "a coin");
  GiveUp(player);
  player.LookAt("new_best");

  GrabGift(player);
  BuySecondCharacter(player);
  StartRun(player);
  player.Expect(!Hero().isRollAnimationType, "the new character, which jumps");
  RunUntil(player, [] { return Score() >= 20; });
  player.Shot("jumper");

  // The condition never holds, so only a death ends this run.
  Run(player, Aim::MeetTrap, [] { return false; });
  player.Step(2);
  player.Shot("trapped");
  player.LookAt("revive");
  GiveUp(player);
  player.LookAt("game_over");
}

}  // namespace grandtumble
