/*
 * Checks the ball set shop: buying and choosing a set, the fallback for bad stored values, and the
 * motion of the ring of sets. The tests swipe the ring as a player would, then read the item in
 * front or the shooter's current set. Purchases must outlast a restart of the app, so they are
 * read back after it.
 */
#include "tests/games/orbmeld/orbmeld_fixture.h"

namespace orbmeld {
namespace {

using namespace engine;

BallSetScroller_OM& Scroller() { return *Find<BallSetScroller_OM>(); }
int Centred() { return Scroller().CurrentItem().ItemSequenceNumber; }

TEST(OrbMeldShop, SellsForTheExactPriceAndRemembersIt) {
  Table table({{"ORB_MELD_COINS", 10}});
  table.TapControl("OpenShop");
  // Two sets along is one that can be neither bought nor selected yet; one step back is the set
  // that ten coins pay for exactly.
  SwipeShop(table, 2);
  EXPECT_TRUE(table.Sees("Locked"));
  EXPECT_FALSE(table.CanTap("Unlock") || table.CanTap("Select"));

  SwipeShop(table, -1);
  table.TapControl("Unlock");
  table.TapControl("Select");
  table.Restart();
  table.Open("OrbMeld");
  EXPECT_EQ(Table::Coins(), 0);
  EXPECT_EQ(Table::Shooter().ballSetManager->GetCurrentShopItem().ItemName(), "OrbMeld.Billiards");
  EXPECT_TRUE(Table::Shooter().ballSetManager->GetCurrentShopItem().IsUnlocked());
}

TEST(OrbMeldShop, UnsoundStoredValuesGiveTheDefaults) {
  // An index out of range falls back and logs an error, while a value of the wrong type falls back
  // silently.
  const std::pair<prefs::Value, bool> cases[] = {{99, true}, {-1, true}, {"junk", false}};
  for (const auto& [index, isLogged] : cases) {
    Table table({{"GEARKIT_CURRENT_ITEM", index}, {"ORB_MELD_COINS", isLogged ? prefs::Value(-5) : index}});
    table.TapControl("Play");
    EXPECT_GE(Table::BoardBalls().size(), 5u);
    EXPECT_EQ(Table::Coins(), 0);
    EXPECT_TRUE(Table::Shooter().ballSetManager->GetCurrentShopItem().IsFree());

    const auto errors = table.App().TakeErrors();
    EXPECT_EQ(!errors.empty(), isLogged);
    // No other kind of error may hide among those expected.
    for (const std::string& error : errors) EXPECT_NE(error.find("IndexOutOfRangeException"), std::string::npos);
  }
}

TEST(OrbMeldShop, TheRingStandsStillWithTimeAndSnapsHomeInLongFrames) {
  Table table;
  table.TapControl("OpenShop");
  table.Step(2);
  const Handle<Object> first = Scroller().currentCharacter;
  const Vec3 front = first->Position();

  time::SetScale(0);
  // With time stopped even a full swipe must leave the ring where it is.
  SwipeShop(table, 1);
  EXPECT_EQ(first->Position(), front);
  time::SetScale(1);

  table.frameSeconds = 0.1f;
  // One frame now lasts as long as the whole snap, so a snap that did not stop at its end would
  // overshoot.
  Scroller().snapTime = 0.1f;
  SwipeShop(table, -1);
  // One back from 0 goes round the ring to 7.
  EXPECT_EQ(Centred(), 7);
  table.Drag({700, 960}, {400, 960});
  table.Wait(1);
  EXPECT_EQ(Centred(), 0);
  EXPECT_LT(glm::distance(first->Position(), front), 1e-3f);
}

}  // namespace
}  // namespace orbmeld
