/*
 * Plays through the skin store and the menu's sound and video buttons, checking the balance and
 * what is stored. Tests put values into the preferences before the game starts, open the store
 * through OpenStore and move along the row by swipes. Buying and wearing a skin are separate
 * steps, and the store has to be left before the ball's new mesh can be compared.
 */
#include "games/puddlehop/store/character_scroller.h"
#include "tests/games/puddlehop/fixture.h"

namespace PuddleHop {
namespace {

using namespace engine;
using puddlehop::SwipeToNextSkin;

CharacterScroller& OpenStore(Visitor& player) {
  player.TapControl("Store");
  // The reference is to the scroller in the store's own scene, so it must not be used once the
  // store is left.
  CharacterScroller& store = *player.WaitFor<CharacterScroller>();
  player.Step(2);
  return store;
}

TEST(PuddleHopStore, ASkinIsBoughtWithItsExactPriceAndWornOnlyOnceSelected) {
  // One coin short of the price: Unlock is refused at 99, and the single coin credited below makes
  // it exact, leaving a balance of 0.
  Visitor player({{"PEBBLE_COINS", 99}});
  const Mesh firstSkin = Ball().GetInChildren<Model>()->mesh;
  OpenStore(player);
  SwipeToNextSkin(player);
  EXPECT_FALSE(player.CanTap("Unlock"));
  EXPECT_FALSE(player.CanTap("Select"));

  CoinManager::CreditReward(1);
  player.TapControl("Unlock");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(prefs::GetInt("PUDDLE FROG"), 1);
  // Buying stores ownership but leaves the worn skin at index 0. Select is what changes it.
  EXPECT_EQ(CharacterManager::Instance->SelectedIndex(), 0);

  player.TapControl("Select");
  player.WaitForControl("Play");
  EXPECT_EQ(prefs::GetInt("PEBBLE_CURRENT_CHARACTER"), 1);
  EXPECT_NE(Ball().GetInChildren<Model>()->mesh, firstSkin);
}

TEST(PuddleHopStore, OddStoredValuesGiveSoundDefaults) {
  // An index out of range is brought to the nearest valid one, -1 to 0 and 99 to 11, and text
  // counts as 0.
  const std::pair<prefs::Value, int> cases[] = {{-1, 0}, {99, 11}, {"junk", 0}};
  for (const auto& [stored, index] : cases) {
    Visitor player({{"PEBBLE_CURRENT_CHARACTER", stored}, {"PEBBLE_COINS", "junk"}});
    EXPECT_EQ(OpenStore(player).CurrentSkin().characterSequenceNumber, index);
    EXPECT_EQ(Coins(), 0);
  }
}

TEST(PuddleHopStore, TheRowEndsCentredAfterHurriedSwipesAndStaysPutWhileTimeStands) {
  Visitor player;
  const CharacterScroller& store = OpenStore(player);
  // Swipes of 0.08 s follow each other without a pause, so a new one can begin while the row is
  // still moving.
  for (int i = 0; i < 4; ++i) player.Drag({800, 1000}, {520, 1000}, 0.08f);
  player.Wait(1);
  EXPECT_GT(store.CurrentSkin().characterSequenceNumber, 1);
  EXPECT_NEAR(store.currentCharacter->Position().x, 0, 0.001);
  EXPECT_NEAR(store.currentCharacter->LocalScale().x / store.originalScale.x, 1.5, 0.001);

  // With time stopped, a swipe must still leave the current skin centred.
  time::SetScale(0);
  SwipeToNextSkin(player);
  EXPECT_NEAR(store.currentCharacter->Position().x, 0, 0.001);
}

TEST(PuddleHopMenu, TheSoundSwitchIsStoredAndTheVideoPays) {
  Visitor player;
  player.TapControl("Settings");
  player.TapControl("SoundOn");
  player.WaitForControl("SoundOff");
  EXPECT_EQ(prefs::GetInt("MutePreference"), 1);

  player.LoseARun();
  player.WaitForControl("Store");
  EXPECT_FALSE(player.CanTap("SoundOff"));
  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.Step(2);
  // The run was on a bare track without coins, so the whole balance comes from the video.
  EXPECT_EQ(Coins(), 25);
}

}  // namespace
}  // namespace PuddleHop
