/*
 * Plays the hub with simulated ad networks and checks which network is asked, what is shown and
 * what is paid. Calls to the networks land in a journal, while coins and the revive panel show the
 * outcome. Most tests use the house ads as their screen; those that must decide when an ad closes
 * install a scripted one before Play. Network settings are likewise set before Play, because
 * Launch hands them to the services.
 */
#include "engine/frame/lifecycle.h"
#include "engine/frame/time.h"
#include "engine/input/feed.h"
#include "engine/scene/find.h"
#include "engine/storage/preferences.h"
#include "hub/core/canvas_order.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/services/ads/ad_manager.h"
#include "platform/house_ads/house_ads.h"
#include "tests/hub/services/services_fixture.h"
#include "tests/platform/support/scripted_ad_screen.h"

namespace hub {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// A game with a reward button, a wallet and a revive panel, under the real house ads.
class Ads : public HubServices {
 protected:
  // A rewarded video runs three seconds; the five extra frames let its answer arrive.
  static constexpr int kVideoFrames = 3 * kSecond + 5;

  Ads() {
    adScreen = std::make_shared<platform::HouseAds>(platform::HouseAds::Setup{
        .promos = [] { return std::vector<platform::Promo>{{.title = "Promo", .icon = "Icons/OrbMeld"}}; },
        .translate = [](std::string_view key) { return Tr(key); },
        .bannerOrder = CanvasOrder::kBanner,
        .fullScreenOrder = CanvasOrder::kFullScreenAd});
    // The return value tells the hub whether a wallet took the coins; false leads to the warning
    // tested below.
    creditReward = [this](int amount) {
      if (walletLives) coins += amount;
      return walletLives;
    };
    buildGame = [] {
      NewRewardButton(engine::NewCanvas("Game").Owner(), engine::Place::Centered({480, 140}), 25);
      NewRevivePanel();
    };
  }

  void Play() {
    Launch();
    OpenGame();
    Step();
    // Drops the calls made during launch and loading, so the tests see just what they cause
    // themselves.
    services->journal.Take();
  }

  std::shared_ptr<testing_support::ScriptedAdScreen> UseScriptedScreen() {
    const auto screen = std::make_shared<testing_support::ScriptedAdScreen>();
    adScreen = screen;
    return screen;
  }

  void FinishRun() {
    AdManager::instance->show_ads_ingames();
    // The wait lets the networks' answers arrive before the next run is counted.
    Step(kSecond + 5);
  }

  void OfferRevive() {
    RevivePanel::Instance->canvas->SetEnabled(true);
    Step(kSecond / 2);
  }

  static int FinishedRuns() { return engine::prefs::GetInt("ads_games"); }

  int coins = 0;
  bool walletLives = true;
};

TEST_F(Ads, EveryFourthRunBringsAnInterstitialFromAdMobOrElseTapsell) {
  Play();
  for (const char* network : {"admob show interstitial", "tapsell show interstitial", "admob show interstitial"}) {
    // Three runs bring no ad and the fourth does. The count then returns to 0, so the next round
    // needs four again.
    for (int run = 0; run < 3; ++run) FinishRun();
    EXPECT_FALSE(CanTap("AdClose"));
    FinishRun();
    EXPECT_THAT(Calls(""), Contains(StartsWith(network)));
    EXPECT_EQ(FinishedRuns(), 0);
    Tap("AdClose");
    Step();
    EXPECT_TRUE(CanTap("HeaderBack"));
  }
}

TEST_F(Ads, WithNoFillEveryFurtherRunTriesAgainUntilOneShows) {
  settings.adMob.fill = settings.tapsell.fill = false;
  Play();
  // Without an ad the count isn't reset. Runs 4, 5 and 6 each try again, which gives the three
  // load calls below.
  for (int run = 0; run < 6; ++run) FinishRun();
  EXPECT_EQ(FinishedRuns(), 6);
  EXPECT_EQ(Calls("admob load interstitial").size(), 3);

  // The app is already running, so the change goes to the services' settings; the fixture's own
  // would count only at the next launch.
  services->settings.tapsell.fill = true;
  FinishRun();
  EXPECT_TRUE(CanTap("AdClose"));
  EXPECT_EQ(FinishedRuns(), 0);
}

TEST_F(Ads, AFullScreenAdSuspendsTheGameLikeAFocusLossAndTheBackKeyClosesIt) {
  Play();
  Tap("RewardVideo");
  // Taken after the tap, with the ad already up, so the game's clock must not move during the
  // following second.
  const double gameTime = engine::time::Now();
  Step(kSecond);
  EXPECT_EQ(engine::time::Now(), gameTime);
  EXPECT_FALSE(CanTap("HeaderBack"));
  // Suspending schedules the notification just as leaving the app would, and once only.
  EXPECT_EQ(Calls("notifications send").size(), 1);

  engine::input::FeedKey(engine::Key::Back, true);
  Step(2);
  EXPECT_FALSE(engine::lifecycle::IsSuspended());
  EXPECT_EQ(coins, 0);
}

TEST_F(Ads, OnEitherNetworkAWatchedVideoPaysOnceAndAnAbandonedOneNothing) {
  for (const bool adMobFills : {true, false}) {
    for (const bool watched : {true, false}) {
      settings.adMob.fill = adMobFills;
      coins = 0;
      Play();
      Tap("RewardVideo");
      // Two of the three seconds have passed: nothing may be paid yet, and closing now counts as
      // abandoning the video.
      Step(2 * kSecond);
      EXPECT_EQ(coins, 0);
      if (!watched) Tap("AdClose");
      Step(kVideoFrames);
      EXPECT_EQ(coins, watched ? 25 : 0);
      EXPECT_THAT(Calls(""), Contains(StartsWith(adMobFills ? "admob show rewarded" : "tapsell show rewarded")));

      // A second video must open at once, so the next one has to be loaded without waiting for a
      // request from the player.
      Tap("RewardVideo");
      EXPECT_TRUE(engine::FindNamed("RewardedAd")) << "Tapsell has the next one ready";
    }
  }
}

TEST_F(Ads, WithNoVideoThePlayerIsToldAndOnlyACoinRequestAsksTapsellAgain) {
  settings.adMob.fill = settings.tapsell.fill = false;
  Play();
  Tap("RewardVideo");
  Step(kSecond);
  EXPECT_THAT(Texts(), Contains("Ads not available"));
  EXPECT_THAT(Calls(""), ElementsAre(StartsWith("admob load rewarded"), StartsWith("tapsell request rewarded")));

  OfferRevive();
  Tap("Revive");
  Step(kSecond);
  // The check above already took the first request's calls from the journal, so this list belongs
  // to the revive alone. It asks AdMob and leaves Tapsell out.
  EXPECT_THAT(Calls(""), ElementsAre(StartsWith("admob load rewarded")));
  EXPECT_FALSE(RevivePanel::Instance->canReviving);
}

TEST_F(Ads, ARewardWithNoLiveWalletIsWarnedOf) {
  walletLives = false;
  Play();
  Tap("RewardVideo");
  Step(kVideoFrames);
  // Both lines are expected: the message about the coins appears even though no wallet took them.
  EXPECT_TRUE(Logged("no live wallet"));
  EXPECT_TRUE(Logged("You Get 25 Coin"));
}

TEST_F(Ads, AReviveVideoStartedAtTheLastMomentRevivesAndPaysNoCoins) {
  settings.adMob.fill = false;
  Play();
  OfferRevive();
  // A tap lasts two frames, about 0.033 seconds, so the offer would run out during it unless the
  // starting video stops the countdown.
  RevivePanel::Instance->timeToRevive = 0.03f;
  Tap("Revive");
  Step(kVideoFrames);
  EXPECT_TRUE(RevivePanel::Instance->canReviving);
  EXPECT_GT(RevivePanel::Instance->timeToRevive, 0);
  // The reward button and the revive share the rewarded videos, so a revive must not also credit
  // the button's 25 coins.
  EXPECT_EQ(coins, 0);
  EXPECT_TRUE(Logged("onReward house-rewarded : False"));
}

TEST_F(Ads, TheCountdownWaitsForAVideoAndALateRewardGrantsNothing) {
  const auto screen = UseScriptedScreen();
  Play();
  OfferRevive();
  Tap("Revive");
  // Seven seconds exceed the whole countdown of six, so the offer is still open only if time stood
  // still during the video.
  Step(7 * kSecond);
  screen->Close(false);
  const float timeLeft = RevivePanel::Instance->timeToRevive;
  Step(kSecond);
  EXPECT_NEAR(RevivePanel::Instance->timeToRevive, timeLeft - 1, 0.05);

  Tap("Revive");
  // The offer ends while its video is still showing, so the reward that follows must not revive.
  RevivePanel::Instance->ResetRevivePanel();
  screen->Close(true);
  Step(2);
  EXPECT_FALSE(RevivePanel::Instance->canReviving);

  // Here the whole panel goes with the game scene before the reward arrives; the answer must cope
  // with finding none.
  AdManager::instance->LoadReviveAd();
  Tap("HeaderBack");
  FinishLoading();
  screen->Close(true);
  Step();
  EXPECT_THAT(errors, testing::IsEmpty()) << "the panel is gone";
}

TEST_F(Ads, AShowErrorPaysNothingAndAsksForTheNextVideo) {
  const auto screen = UseScriptedScreen();
  Play();
  // The fourth run puts up an interstitial, which the scripted screen holds until Close, so the
  // video below meets an occupied screen.
  for (int run = 0; run < 4; ++run) FinishRun();
  ASSERT_TRUE(screen->IsShowing());

  Tap("RewardVideo");
  Step(2);
  EXPECT_TRUE(Logged("onError Another ad is showing"));
  EXPECT_EQ(Calls("tapsell request rewarded").size(), 1);
  // This closes the interstitial as if watched to the end, which must not be taken for a video's
  // reward.
  screen->Close(true);
  Step();
  EXPECT_EQ(coins, 0);
}

TEST_F(Ads, TheBannerLoadsHiddenPrefersTapsellAndLeavesWithTheGame) {
  for (const bool tapsellFills : {true, false}) {
    settings.tapsell.fill = tapsellFills;
    Play();
    EXPECT_THAT(Texts(), Not(Contains("Ad")));
    AdManager::instance->ShowBanner();
    // A repeated request must not stack a second banner; the text "Ad" is expected exactly once.
    AdManager::instance->ShowBanner();
    Step(2);
    EXPECT_THAT(Texts(), Contains("Ad").Times(1));
    EXPECT_THAT(Calls(""), Contains(StartsWith(tapsellFills ? "tapsell show banner" : "admob show banner")));

    Tap("HeaderBack");
    FinishLoading();
    Step();
    EXPECT_THAT(Texts(), Not(Contains("Ad")));
  }
}

TEST_F(Ads, ABannerAskedForBeforeAnyHasLoadedRequestsBothAndShowsNothing) {
  settings.adMob.fill = settings.tapsell.fill = false;
  Play();
  AdManager::instance->ShowBanner();
  Step(kSecond);
  // Neither network has a banner ready, so both are asked for one. Both are also told to hide
  // theirs, which leaves nothing on show.
  EXPECT_THAT(Calls(""), ElementsAre(StartsWith("admob load banner"), "admob hide banner", "tapsell hide banner",
                                     StartsWith("tapsell request banner")));
  EXPECT_THAT(Texts(), Not(Contains("Ad")));
}

}  // namespace
}  // namespace hub
