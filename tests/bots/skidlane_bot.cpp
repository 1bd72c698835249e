/*
 * Drives the car by holding the finger down through each corner and lifting it near a right angle.
 * DriveUntil polls the car frame by frame and hands over to TakeCorner whenever a pole comes into
 * reach. PlayBot first proves scoring, speed and stars in one run, then repeats shorter runs until
 * the stars pay for a skin. Nothing steers once a drive has ended, so the car is left to crash by
 * itself.
 */
#include "tests/bots/skidlane_bot.h"

#include <cmath>

#include "games/skidlane/car/car.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/shop/shop_handler.h"

namespace skidlane {

using namespace engine;
using namespace SkidLane;
using playtest::Player;

namespace {

constexpr int kGoalScore = 25;
constexpr Vec2 kThumb{540, 500};
constexpr float kTieDistance = 3.1f;
constexpr float kReleaseTurn = 85;
constexpr float kPictureTurn = 60;
constexpr float kTutorialWait = 1;

// The dot product is the distance to the pole along the car's heading. A pole 2 ahead and 2 to the
// side is 2.83 away and counts; one 0.5 ahead and 2 to the side is nearer but is refused, as it is
// almost abreast.
bool IsPoleAheadInReach(const Car& car) {
  if (!car.slingPoint()) return false;
  const Vec2 toPole = car.slingPoint()->Position2D() - car.Owner().Position2D();
  return glm::length(toPole) < kTieDistance && glm::dot(toPole, Vec2(car.Owner().Up())) > 1;
}

void TakeCorner(Player& player, const Car& car) {
  const float heading = car.Owner().Angle();
  player.Down(kThumb);
  const auto turned = [&] { return std::abs(AngleBetween(heading, car.Owner().Angle())); };
  // isRotate is read straight after the press, so the press must already have begun the turn, or
  // the finger lifts at once. The turn is absolute, which serves left and right corners alike.
  while (car.isPlaying && car.isRotate && turned() < kReleaseTurn) {
    if (turned() > kPictureTurn) player.Shot("drift");
    player.Step();
  }
  if (player.IsDown()) player.Up();
}

void LookAround(Player& player) {
  player.LookAt("title");
  player.TapControl("More");
  player.LookAt("chain");
  player.TapControl("Challenges");
  player.LookAt("challenges");
  player.TapControl("HeaderBack");

  // A first run opens on the tutorial; on data that has seen it, the help button brings it back.
  player.TapControl("Play");
  if (!player.WaitAtMost(kTutorialWait, [&] { return player.CanTap("Tutorial/Resume"); })) player.TapControl("Help");
  player.LookAt("tutorial");
  player.TapControl("Resume");
  player.TapControl("Pause");
  player.LookAt("pause");
  player.TapControl("Resume");
}

// Starts no run itself: it relies on LookAround leaving one resumed. The first speed and stars are
// read before driving, as the checks at the end compare against them.
void Race(Player& player) {
  const Handle<Car> car = Car::instance();
  const float firstSpeed = car->speed;
  const int firstStars = ScoreHandler::specialPoints();
  bool wasPerfect = false;

  player.BeginAction();
  DriveUntil(player, [&] {
    // Latched before the speed test, so a perfect exit seen at any check of this drive counts,
    // even if the counter later reads zero.
    wasPerfect = wasPerfect || car->perfectSlings() > 0;
    return car->speed > firstSpeed;
  });
  player.Wait(0.6f);
  player.Shot("level-up");
  DriveUntil(player, [] { return ScoreHandler::instance->score() >= kGoalScore; });
  player.EndAction();

  player.Expect(ScoreHandler::instance->score() >= kGoalScore, "to score 25 in one life");
  player.Expect(car->speed > firstSpeed, "to pass a level-up piece");
  player.Expect(wasPerfect, "a perfect exit");
  player.Expect(ScoreHandler::specialPoints() > firstStars, "a star");
}

void CrashAndGoHome(Player& player) {
  player.WaitForControl("Decline", 20);
  player.LookAt("revive");
  player.TapControl("Decline");
  player.LookAt("end");
  player.TapControl("PlayAgain");
  player.WaitForControl("Play");
}

// Takes entry 1 without searching for the lowest price; the purchase below checks the same entry.
int CheapestPrice() { return ShopHandler::instance->shopItems[1]->price; }

void BuyAndUseCheapestSkin(Player& player) {
  OpenShop(player);
  player.LookAt("shop");
  ShowNextSkin(player);
  player.LookAt("shop-locked");
  player.TapControl("Buy");
  player.TapControl("Use");
  player.LookAt("new-skin");
  const ShopHandler& shop = *ShopHandler::instance;
  player.Expect(shop.shopItemToUse == shop.shopItems[1], "the bought skin to be in use");
}

}  // namespace

// The condition is tested between corners, not during one, so it may have held for a while when
// this returns. A crash ends the drive too, so callers must check which of the two happened.
void DriveUntil(Player& player, const Player::Condition& done) {
  const Handle<Car> car = Car::instance();
  while (car->isPlaying && !done()) {
    if (IsPoleAheadInReach(*car)) {
      TakeCorner(player, *car);
    } else {
      player.Step();
    }
  }
}

void OpenShop(Player& player) {
  player.TapControl("More");
  player.TapControl("Shop");
  player.WaitForControl("Back");
}

void ShowNextSkin(Player& player) {
  player.Drag({700, 1000}, {420, 1000}, 0.6f);
  player.Wait(0.6f);
}

void PlayBot(Player& player) {
  LookAround(player);
  Race(player);
  CrashAndGoHome(player);
  // Runs no extra race if the first one already earned enough.
  while (ScoreHandler::specialPoints() < CheapestPrice()) {
    player.TapControl("Play");
    DriveUntil(player, [] { return ScoreHandler::specialPoints() >= CheapestPrice(); });
    CrashAndGoHome(player);
  }
  BuyAndUseCheapestSkin(player);
}

}  // namespace skidlane
