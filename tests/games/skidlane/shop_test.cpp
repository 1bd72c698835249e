/*
 * Plays the skin shop through taps, drags and stored preferences, then reads the outcome from the
 * shop and score handlers. The TestPlayer seeds the store, so a test starts from known points and
 * purchases. A restart midway shows what was really saved.
 */
#include "engine/storage/preferences.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/shop/shop_handler.h"
#include "tests/bots/skidlane_bot.h"
#include "tests/support/test_player.h"

namespace SkidLane {
namespace {

using namespace engine;
using namespace skidlane;

std::string SkinInUse() { return ShopHandler::instance->shopItemToUse->Owner().name; }

TEST(SkidLaneShop, ASkinIsSoldOnlyForItsPriceAndStaysBought) {
  // The stored "Ladybirds" only resembles "Ladybird", so looking for the name anywhere inside the
  // text would wrongly count the skin as bought.
  playtest::TestPlayer player("SkidLane", {.stored = {{"SPECIALPOINTS", 9}, {"BOUGHTITEMS", "Ladybirds"}}});
  OpenShop(player);
  ShowNextSkin(player);
  player.TapControl("Buy");
  EXPECT_EQ(ScoreHandler::specialPoints(), 9);

  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.TapControl("Buy");
  player.TapControl("Use");
  // 9 points plus the video's reward minus the price leave 19, so the reward is 10 more than the
  // price.
  EXPECT_EQ(ScoreHandler::specialPoints(), 19);
  EXPECT_EQ(prefs::GetString("BOUGHTITEMS"), "Ladybirds,Ladybird,");

  player.Restart();
  player.Open("SkidLane");
  player.Step();
  EXPECT_EQ(SkinInUse(), "Ladybird");
  EXPECT_TRUE(ShopHandler::instance->shopItemToUse->unlocked);
}

TEST(SkidLaneShop, FlingsStopAtTheLastSkin) {
  playtest::TestPlayer player("SkidLane");
  OpenShop(player);
  for (int fling = 0; fling < 4; ++fling) player.Drag({1000, 1000}, {100, 1000}, 0.12f);
  player.Wait(2);
  const ShopHandler& shop = *ShopHandler::instance;
  EXPECT_EQ(shop.selectedItem, shop.shopItems.back());
  EXPECT_NEAR(shop.selectedItem->Owner().Position().x, 0, 0.01f);
}

TEST(SkidLaneShop, GarbageInTheStoreGivesDefaults) {
  playtest::TestPlayer player(
      "SkidLane",
      {.stored = {{"SHOPITEMTOUSE", "Car"}, {"BOUGHTITEMS", 7}, {"SPECIALPOINTS", -5}, {"NUMBER_OF_GAMES", "x"}}});
  // Wrong types, a name that is not taken up and a negative count must fall back without stopping
  // the game.
  player.Wait(1);
  EXPECT_EQ(SkinInUse(), "Rookie");
  EXPECT_EQ(ScoreHandler::specialPoints(), 0);
  EXPECT_TRUE(player.Sees("RUNS 0"));
}

}  // namespace
}  // namespace SkidLane
