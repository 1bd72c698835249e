/*
 * Plays the spinning pistol from its menus to the end of a run, and checks shooting, pickups,
 * layers, shop, challenges, settings and stored values. The pistol exists as two bodies a fixed
 * distance apart, so that one is in view while the other crosses the edge; tests that place it
 * must move both. Much of the state is static and outlives a scene, which lets tests set it
 * directly but also means that a run has to clear it when it ends. Regular skips the prompt for a
 * name, which would otherwise stand before the menu.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/text/face.h"
#include "engine/text/typesetter.h"
#include "engine/ui/text_entry.h"
#include "games/pistolspin/challenges/challenge_menu.h"
#include "games/pistolspin/challenges/challenges.h"
#include "games/pistolspin/climb/layers.h"
#include "games/pistolspin/climb/pickups.h"
#include "games/pistolspin/climb/score.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/pistol/ammo.h"
#include "games/pistolspin/pistol/finger_input.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/pistol/gun_collider.h"
#include "games/pistolspin/run/dead.h"
#include "games/pistolspin/run/main_menu.h"
#include "games/pistolspin/run/pause_menu.h"
#include "games/pistolspin/settings/settings_menu.h"
#include "games/pistolspin/shop/gun_ui.h"
#include "games/pistolspin/shop/wallet.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/pistolspin_bot.h"
#include "tests/support/test_player.h"

namespace PistolSpin {
namespace {

using namespace engine;
using namespace pistolspin;

// Someone who has given their name before.
class Regular : public playtest::TestPlayer {
 public:
  explicit Regular(prefs::Values stored = {}) : TestPlayer("PistolSpin", Named(std::move(stored))) {}

  // The three steps after the pistol appears let its opening kick take effect. The reference lasts
  // only as long as this run's pistol.
  Gun& StartRun() {
    TapControl("Play");
    const Handle<Gun> gun = WaitFor<Gun>();
    Step(3);
    return *gun;
  }

 private:
  static playtest::Options Named(prefs::Values stored) {
    // Marks the name as given. The function is static because it runs before the base class is
    // built.
    stored["StartMenu"] = 1;
    return {.stored = std::move(stored)};
  }
};

// Puts the right body at the position and the left one kCopyDistance to its left, both at rest.
// Gravity stays off afterwards, so the pistol hangs there until something moves it.
void Hold(Vec2 position, float angle = 0) {
  for (const auto& body : {Gun::gunRight, Gun::gunLeft}) {
    body->Owner().Teleport({position, 0});
    body->Owner().SetAngle(angle);
    body->gravityScale = 0;
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    position.x -= GunCollider::kCopyDistance;
  }
}

// Puts the first such pickup of a layer template at the origin, alone.
template <class Kind>
void PlacePickup(int layerTemplate) {
  Object& layer = Spawn(Data::layers[layerTemplate]);
  // Searches inactive children too, and takes the parent because the component sits below the root
  // of the pickup.
  const Handle<Object> pickup = layer.GetInChildren<Kind>(Search::All)->Owner().Parent();
  // Detached first, or destroying the layer would take the pickup with it.
  pickup->SetParent(nullptr);
  pickup->Teleport({0, 0, 0});
  layer.DestroyNow();
}

TEST(PistolSpin, AnUntouchedRunIsKickedFallsAndIsReportedOnce) {
  Regular player;
  player.Wait(5);
  EXPECT_FALSE(Find<Gun>());
  // Starting the app may report events of its own, so only the increase counts.
  const int events = player.App().CountCalls("analytics event");
  const Handle<Gun> gun = player.StartRun();
  EXPECT_GT(Gun::gunRight->Velocity().y, 5);
  player.WaitForControl("Continue", 10);
  player.Wait(2);
  EXPECT_EQ(player.App().CountCalls("analytics event"), events + 1);
  EXPECT_FALSE(gun->IsEnabled());
  EXPECT_FALSE(Find<CameraMovement>()->IsEnabled());
  // Nothing was stored, so the score of this run is also the best.
  EXPECT_TRUE(player.Sees("BEST SCORE: " + std::to_string(Score::currentScore)));
}

TEST(PistolSpin, AShotPushesAndSpinsByTheAngle) {
  struct Case {
    float angle;
    Vec2 push;  // in shares of the pistol's power
    float spin;
    int verticalShots;
  };
  Regular player;
  Gun& gun = player.StartRun();
  // Angles past 180 mirror the push and reverse the spin: 90 pushes left and 270 right. The cases
  // share one stored counter of vertical shots, which is 0 for the first three, 1 after 358 and
  // still 1 after 3.
  for (const Case& shot : {Case{0, {0, 1.25f}, 1, 0}, Case{90, {-0.25f, 0.5f}, 1, 0}, Case{270, {0.25f, 0.5f}, -1, 0},
                           Case{358, {0.01f, 1.24f}, -1, 1}, Case{3, {-0.01f, 1.23f}, 1, 1}}) {
    SCOPED_TRACE(shot.angle);
    // Starting from rest without gravity leaves the shot as the only cause of movement.
    Hold({0, 0}, shot.angle);
    gun.StartRoutine(gun.Shoot());
    player.Step(2);
    for (const auto& body : {Gun::gunRight, Gun::gunLeft}) {
      // A force that acts for one step changes speed by power times kStep, so dividing by that
      // gives the share.
      EXPECT_LT(glm::distance(body->Velocity() / (gun.gunPower * time::kStep), shot.push), 0.02f);
      EXPECT_NEAR(Radians(body->AngularVelocity()), shot.spin * gun.rotationSpeed, 0.05f);
    }
    EXPECT_EQ(prefs::GetInt("VerticalShots"), shot.verticalShots);
  }
}

TEST(PistolSpin, TenBulletsGoGreyOneByOne) {
  Regular player;
  player.StartRun();
  Ammo::fullAmmo = 10;
  for (Gun::ammo = 10; Gun::ammo >= 0; --Gun::ammo) {
    Ammo::AmmoUpdate();
    // With 4 left, four icons are green; with 3 left, three are red and the warning comes on.
    const Color lit = Gun::ammo > 3 ? Ammo::kGreen : Ammo::kRed;
    for (int i = 0; i < Ammo::kIcons; ++i) EXPECT_EQ(Ammo::bulletList[i]->color, i < Gun::ammo ? lit : Ammo::kGrey);
    EXPECT_EQ(Find<Ammo>()->Owner().Child(0)->IsActive(), Gun::ammo <= 3);
  }
}

TEST(PistolSpin, PickupsActOnceAndBothCopiesShareTheCounts) {
  Regular player;
  Gun& gun = player.StartRun();
  // The pickups are counted only for challenges that are active.
  ChallengeMenu::challengeActive[kBoosters] = ChallengeMenu::challengeActive[kMagazines] = true;
  Gun::ammo = 1;
  // At 0 the right body meets the pickups at the origin; at kCopyDistance the left one does.
  for (const float x : {0.f, GunCollider::kCopyDistance}) {
    PlacePickup<Coin>(1);
    PlacePickup<Bullet>(3);
    PlacePickup<Speed>(4);
    // Goes onto the pickups, off, and on again. The second visit must pay nothing, so each count
    // ends at 2, one for each body.
    for (const float y : {0, -2, 0, -2}) {
      Hold({x, y});
      player.Step(3);
    }
  }
  EXPECT_EQ(Wallet::coins, 2);
  EXPECT_EQ(GunCollider::boosterCount, 2);
  EXPECT_EQ(GunCollider::bulletCount, 2);
  // One magazine fills the pistol from 1, whatever its capacity.
  EXPECT_EQ(Gun::ammo, gun.fullAmmo);
}

TEST(PistolSpin, ThePistolWrapsEitherWayWithOneCopyAlwaysInView) {
  Regular player;
  player.StartRun();
  // Drifts long enough to cross the edge in both directions. A body that wrapped without regard to
  // the other would break the distance, and one that wrapped late would leave the view empty.
  for (const float speed : {6, -6}) {
    Hold({0, 0});
    for (const auto& body : {Gun::gunRight, Gun::gunLeft}) body->SetVelocity({speed, 0});
    for (int frame = 0; frame < 200; ++frame) {
      player.Step();
      const float right = Gun::gunRight->Owner().Position().x, left = Gun::gunLeft->Owner().Position().x;
      ASSERT_NEAR(std::abs(right - left), GunCollider::kCopyDistance, 0.01f);
      ASSERT_LT(std::min(std::abs(right), std::abs(left)), 2.83f);
    }
  }
}

TEST(PistolSpin, LayersAreDrawnByTheirIndex) {
  Regular player;
  const std::map<int, std::set<int>> expected{{120, {17, 18, 19, 20}},
                                              {30, {8, 9, 10, 11}},
                                              {10, {0, 4, 5, 6, 7}},
                                              {25, {0, 12, 13, 14, 15}},
                                              {11, {0, 1, 2, 3, 4}}};
  const Handle<LayersSpawn> builder = Find<LayersSpawn>();
  for (const auto& [index, templates] : expected) {
    std::set<int> drawn;
    // With at most five templates to draw from, 200 draws make it very unlikely that one is
    // missed. Comparing whole sets also catches a template that should not turn up.
    for (int i = 0; i < 200; ++i) drawn.insert(builder->DrawTemplate(index));
    EXPECT_EQ(drawn, templates) << index;
  }
}

TEST(PistolSpin, TheMarkerStandsAtTheBestHeightAndALongRunEndsOnTheRewardScreen) {
  Regular player;
  // The best is set in both places before the run starts, since the marker is placed from it.
  hub::Registry().SetActiveGameBestScore(30);
  Score::highScore = 30;
  player.StartRun();
  Wallet::AddCoins(12);
  // Climbs in small steps so that layers come and go as in a real run. About two units make a
  // point: the best of 30 stands near 59.5, and 202 is worth at least 100.
  for (float y = 0; y < 202; y += 0.2f) {
    Hold({2.8f, y});
    player.Step();
    if (const auto marker = Find<HighscoreLine>()) {
      ASSERT_NEAR(marker->Get<Collider>()->WorldBounds().Center().y, 59.5f, 1);
    }
  }
  // Layers left far below must have been removed.
  EXPECT_LT(FindAll<Layer>().size(), 20u);
  EXPECT_FALSE(Find<HighscoreLine>());
  // Falling back from the top of the climb ends the run.
  Hold({0, 195});
  player.WaitForControl("Claim");
  const int coins = Wallet::coins;
  // The screen offers eight times the coins, so 12 would show as 96. Claiming without more leaves
  // the wallet as it was.
  EXPECT_TRUE(player.Sees(std::to_string(coins * 8)));
  player.TapControl("Claim");
  player.WaitForControl("Continue");
  EXPECT_EQ(Wallet::coins, coins);
  EXPECT_EQ(Find<DeadMenu>()->Get<Image>()->color, kBlack);
  EXPECT_GE(hub::Registry().GetActiveGameBestScore(), 100);
}

TEST(PistolSpin, EveryPistolCanBeBoughtAndFlownToFiftyPoints) {
  constexpr int kGoal = 50;
  constexpr int kMostRuns = 3;
  // Enough coins for the whole shop, so that only flying decides the result.
  Regular player({{Wallet::COIN_KEY, 10'000}});
  for (int pistol = 1; pistol < std::ssize(Data::gunsMenu); ++pistol) {
    int best = 0;
    for (int run = 0; run < kMostRuns && best < kGoal; ++run) {
      // The menu opens on the first pistol after each run, so the turns are made again.
      for (int turn = 0; turn < pistol; ++turn) TurnCarousel(player, 1);
      ASSERT_EQ(MainMenu::gunNumber, pistol);
      // The same button first buys the pistol and then starts the run.
      if (GunUI::isBuyable) player.TapControl("Play");
      player.TapControl("Play");
      // A run may go badly by chance, so the best of up to three counts.
      best = ClimbTo(player, kGoal).score;
      player.TapControl("Continue");
      player.Wait(1);
    }
    EXPECT_GE(best, kGoal) << Data::gunsMenu[pistol].name;
  }
}

TEST(PistolSpin, ASecondPauseHoldsAndAnAbandonedRunLeavesNothingBehind) {
  Regular player;
  player.StartRun();
  player.Press(Key::Back);
  player.TapControl("Resume");
  player.Press(Key::Back);
  const Vec3 position = Gun::gunRight->Owner().Position();
  // A shot during the second pause must not move the pistol.
  player.Press(Key::Space);
  player.Wait(2);
  EXPECT_EQ(Gun::gunRight->Owner().Position(), position);

  player.TapControl("Resume");
  player.Tap({540, 600});
  EXPECT_TRUE(Gun::gunRight->IsEnabled());

  player.Press(Key::Back);
  // Dirties the static state as a run broken off in the middle would, to see that going home
  // clears it.
  Coin::coinCount = 9;
  Gun::speedUp = FingerInput::isTouching = true;
  player.TapControl("Home");
  player.WaitForControl("Play");
  EXPECT_EQ(Coin::coinCount, 0);
  EXPECT_FALSE(Gun::speedUp || FingerInput::isTouching);
  // Without a run there is nothing to pause, so the call must not open the menu.
  Find<PauseMenu>(Search::All)->Pause();
  EXPECT_FALSE(Find<PauseMenu>(Search::All)->Owner().IsSwitchedOn());
}

TEST(PistolSpin, PlayingTwiceMakesOnePistol) {
  Regular player;
  player.WaitForControl("Play");
  // Calls the methods directly, as two taps in one frame could, before the button has gone.
  Find<MainMenu>()->Play();
  Find<MainMenu>()->Play();
  Find<ChallengeMenu>(Search::All)->Play();
  player.Wait(0.5f);
  EXPECT_EQ(FindAll<Gun>(Search::All).size(), 1u);
}

TEST(PistolSpin, TwoBackPressesQuitOnlyWithinThreeSeconds) {
  Regular player;
  player.Press(Key::Back);
  player.Wait(3.1f);
  // Too late for the first press, so this one starts a new three seconds. The press 2.8 seconds
  // later falls within them and quits.
  player.Press(Key::Back);
  player.Wait(2.8f);
  EXPECT_FALSE(player.App().HasQuit());
  player.Press(Key::Back);
  EXPECT_TRUE(player.App().HasQuit());
}

TEST(PistolSpin, BuyingNeedsThePriceAndOpensThePistolsChallenges) {
  Regular player({{Wallet::COIN_KEY, 99}});
  player.TapControl("Challenges");
  player.WaitForControl("0/Challenge1");
  EXPECT_FALSE(player.CanTap("1/Challenge1"));
  player.Press(Key::Back);
  TurnCarousel(player, 1);
  // With 99 coins the tap buys nothing and the pistol stays for sale.
  player.TapControl("Play");
  EXPECT_TRUE(GunUI::isBuyable);
  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.TapControl("Play");
  // 99 plus the video's reward less the price leaves 49, so the reward is 50 below the price.
  EXPECT_EQ(prefs::GetInt(Wallet::COIN_KEY), 49);

  player.TapControl("Challenges");
  player.TapControl("1/Challenge2");
  player.TapControl("Start");
  EXPECT_EQ(player.WaitFor<Gun>()->Owner().name, "Six Shooter");
  player.Step(2);
  EXPECT_NEAR(Gun::gunRight->Owner().Position().y, -4, 0.5f);
  // The stars come one at a time, at 30, 60 and 100. A larger number does not count for an earlier
  // star: 60 and 31 give nothing before the first, and 100 gives nothing before the second. After
  // the third, nothing changes.
  for (const auto& [shots, stars] : {std::pair{60, 0}, {31, 0}, {30, 1}, {100, 1}, {60, 2}, {100, 3}, {30, 3}}) {
    ReportProgress(kShots, shots);
    // The key joins the pistol's index and the challenge's, both counted from 0.
    EXPECT_EQ(prefs::GetInt("Challenge11"), stars) << shots;
  }
}

TEST(PistolSpin, StoredSettingsApplyAtOnceAndTheSwitchesShowEachPress) {
  // The stored values mean off: 1 silences the sound, and 1 for vibration goes with the picture
  // for off.
  Regular player({{"Volume", 1}});
  EXPECT_EQ(audio::MasterVolume(), 0);
  EXPECT_EQ(SettingsMenu::vibration, 1);
  for (const char* control : {"Settings", "Sound", "Vibration"}) player.TapControl(control);
  EXPECT_EQ(audio::MasterVolume(), 1);
  EXPECT_EQ(prefs::GetInt("Volume"), 0);
  EXPECT_EQ(prefs::GetInt("Vibration"), 1);
  const Handle<SettingsMenu> menu = Find<SettingsMenu>();
  EXPECT_TRUE(menu->soundsOn->IsActive() && menu->vibrationOff->IsActive());
  EXPECT_FALSE(menu->soundsOff->IsActive() || menu->vibrationOn->IsActive());
}

TEST(PistolSpin, APersianNameIsShownJoinedAndRightToLeftWithTheCaretAfterIt) {
  // Without the mark that Regular sets, the game opens on the entry for a name.
  playtest::TestPlayer player("PistolSpin", {.stored = {{"_language", "Fa"}}});
  const Handle<TextEntry> entry = player.WaitFor<TextEntry>();
  player.Wait(1);
  player.Type("علی رضا");
  // The text keeps the order in which it was typed; only the drawing is turned round.
  ASSERT_EQ(entry->text, "علی رضا");

  // From left to right, the glyphs that hb-shape gives for Noto Sans Arabic Bold: the second name, then the first,
  // each in its joined forms.
  const Text& display = *entry->display;
  const SetText set = Typeset(display.text, display, display.Get<Box>()->LocalRect().Size());
  std::vector<SetGlyph> glyphs = set.glyphs;
  // Sorting by pen position gives the order seen on screen, whatever order the typesetter works
  // in.
  std::ranges::sort(glyphs, {}, [](const SetGlyph& glyph) { return glyph.pen.x; });
  std::vector<std::uint32_t> shown;
  for (const SetGlyph& glyph : glyphs) shown.push_back(glyph.glyph->index);
  // Six letters give six glyphs, with none for the space. The indices belong to this font and
  // change with it.
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{47, 179, 978, 1494, 670, 10}));

  // The caret stands after the last letter typed, which is the leftmost.
  const Handle<Object> caret = display.Owner().FindChild("Caret");
  ASSERT_TRUE(caret);
  const Rect extent = display.Extent();
  const float caretX = caret->Get<Box>()->offset.x;
  // The caret is left of the text, but by less than a quarter of the type size.
  EXPECT_LT(caretX, extent.min.x);
  EXPECT_GT(caretX, extent.min.x - display.size * 0.25f);
}

TEST(PistolSpin, GarbageStoredValuesGiveDefaults) {
  // One value is negative, one is beyond the last star and two are of the wrong type.
  Regular player({{Wallet::COIN_KEY, -5}, {"GiftTimer", "soon"}, {"Challenge00", 77}, {"Volume", "loud"}});
  EXPECT_EQ(StoredStars(0, kPoints), 0);
  EXPECT_EQ(audio::MasterVolume(), 1);
  player.TapControl("Gift");
  player.TapControl("Claim");
  // The gift of 100 is added to 0 and not to -5.
  EXPECT_EQ(Wallet::coins, 100);
  // Claiming starts a wait of half an hour, during which there is no second gift.
  EXPECT_TRUE(player.Sees("00:29:59"));
  EXPECT_FALSE(player.CanTap("Claim"));
}

}  // namespace
}  // namespace PistolSpin
