/*
 * Drives the hub between its menu and the one game behind WingHoop's card, and checks what must
 * survive or end at each passage: scroll position, scores, time scale, input blocking and music.
 * Most tests launch, open the game with a tap and return through the header, with FinishLoading
 * between the steps. The game's content comes from buildGame, which must be set before the game is
 * opened.
 */
#include "engine/input/feed.h"
#include "engine/storage/preferences.h"
#include "hub/core/audio/audio_manager.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/dont_destroy_destroyer.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/menu/scroller.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/hub/core/running_hub.h"

namespace hub {
namespace {

using testing::Contains;
using Loader = RunningHub;

// A game that raises its best score in every frame, and counts the touches it reads.
class EagerGame : public engine::Component {
 public:
  int touches = 0;

 private:
  void OnFrame() override {
    Registry().AddActiveGameBestScore(1);
    if (engine::input::Pressed()) ++touches;
  }
};

float ScrollPosition() { return Scroller::Instance->ScrollbarComponent->Value(); }
bool IsMusicMuted() { return AudioManager::Instance->backgroundMusic->muted; }

TEST_F(Loader, ACardOpensItsGameAndBackReturnsToTheSamePlace) {
  Launch();
  EXPECT_FALSE(CanTap("HeaderBack"));
  // The value lies at neither end, so a scroller that merely reset itself on return would miss the
  // tolerance below.
  Scroller::Instance->ScrollbarComponent->SetValue(0.95f);
  Step();

  Tap("WingHoop");
  EXPECT_THAT(Texts(), Contains("0%"));
  // The loading screen keeps the other cards out of reach, so a second tap can't start another
  // load.
  EXPECT_FALSE(CanTap("OrbMeld"));
  FinishLoading();
  EXPECT_EQ(engine::scenes::ActiveName(), "WingHoop");
  EXPECT_THAT(Texts(), testing::ElementsAre("Wing Hoop"));
  EXPECT_EQ(SceneLoader::Instance->headerBack->color, engine::Color::Hex(0xFFC53D));

  Tap("HeaderBack");
  FinishLoading();
  Step(10);
  EXPECT_EQ(engine::scenes::ActiveName(), kMenuSceneName);
  EXPECT_NEAR(ScrollPosition(), 0.95f, 0.001f);
}

TEST_F(Loader, TheCardOfAGameThatIsNotBuiltDoesNothing) {
  Launch();
  Tap("OrbMeld");
  EXPECT_FALSE(SceneLoader::Instance->IsLoading());
  OpenGame();
  // OrbMeld has ID 832 and WingHoop 833, so the tap on the unbuilt card left no trace in the
  // active game.
  EXPECT_EQ(Registry().GetActiveGameID(), 833);
  // Scene names match without regard to case, and an empty name matches none.
  EXPECT_TRUE(SceneLoader::DoesSceneExist("winghoop"));
  EXPECT_FALSE(SceneLoader::DoesSceneExist(""));
}

TEST_F(Loader, ParkedObjectsSurviveReloadsAndADepartingGameTouchesNoOtherScore) {
  buildGame = [] { engine::NewObject("Game").Add<EagerGame>(); };
  Launch();
  OpenGame();
  const engine::Handle<engine::Object> parked = engine::NewObject("Manager");
  parked->Add<EagerGame>();
  // This component carries the object through the reload, so its EagerGame keeps raising scores
  // until the exit to the menu destroys it.
  parked->Add<DontDetroyDestroyerAdd>();
  engine::scenes::Reload();
  Step(2);
  ASSERT_TRUE(parked);

  engine::scenes::LoadWithProgress("WingHoop");
  SceneLoader::Instance->ExitBTN();
  FinishLoading();
  EXPECT_FALSE(parked);
  // An unknown active name addresses the first entry, OrbMeld. A game still running after the
  // active name had changed could write its 1 there.
  EXPECT_EQ(Registry().DataKeeper.Find("OrbMeld")->BestScore, 0);
}

TEST_F(Loader, ABestScoreIsStoredOnFocusLossAndSurvivesAQuit) {
  Launch();
  OpenGame();
  Registry().SetActiveGameBestScore(36);
  // A pause alone writes nothing; the record reaches the preferences when focus is lost.
  app->SetPaused(true);
  Step();
  EXPECT_FALSE(engine::prefs::Has("GameData"));
  app->SetFocus(false);
  Step();
  EXPECT_THAT(engine::prefs::GetString("GameData"), testing::HasSubstr(R"(BackingField":36,)"));

  // No focus loss follows this score, so only the quit inside Launch can store the 37 that the
  // menu shows afterwards.
  Registry().SetActiveGameBestScore(37);
  Launch();
  EXPECT_THAT(Texts(), Contains("SCORE: 37"));
}

TEST_F(Loader, TheBoardHoldsTheGameAndGivesBackTheTimeScaleItFound) {
  Launch();
  OpenGame();
  const engine::Handle<EagerGame> game = engine::NewObject("Game").Add<EagerGame>();
  // Zero stands for a game that had already stopped time itself: closing the board must put back
  // 0, not 1.
  for (const float scale : {0.f, 0.5f, 1.f}) {
    engine::time::SetScale(scale);
    Tap("HeaderLeaderboard");
    // The game may have read the tap that opened the board, so the count starts again here.
    game->touches = 0;
    TapAt({540, 900});
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(engine::time::Scale(), 0);
    EXPECT_THAT(Texts(), Contains("Leaderboard"));

    Tap("HeaderBack");
    TapAt({540, 900});
    // One touch, not two: the press that closed the board was still held back from the game.
    EXPECT_EQ(game->touches, 1);
    EXPECT_EQ(engine::time::Scale(), scale);
  }
}

TEST_F(Loader, LeavingFromUnderTheBoardLeavesNothingHeld) {
  Launch();
  OpenGame();
  Tap("HeaderLeaderboard");
  // The header's back button would only close the board, so the menu is loaded directly to leave
  // with it open.
  SceneLoader::Instance->LoadMenu();
  FinishLoading();
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_FALSE(engine::input::IsBlocked());

  OpenGame();
  // Back must start a load at the first press; a leftover claim from the lost board would use it
  // up.
  Tap("HeaderBack");
  EXPECT_TRUE(SceneLoader::Instance->IsLoading());
}

TEST_F(Loader, TheMusicPlaysOnlyInAGameWhoseSwitchIsOn) {
  bool switchedOn = false;
  // The switch is a function asked again while the game runs, so changing the captured flag takes
  // effect within one step.
  buildGame = [&] { LinkMusicSwitch([&] { return switchedOn; }); };
  Launch();
  EXPECT_TRUE(IsMusicMuted());
  EXPECT_TRUE(AudioManager::Instance->backgroundMusic->IsPlaying());
  OpenGame();
  EXPECT_TRUE(IsMusicMuted());
  switchedOn = true;
  Step();
  EXPECT_FALSE(IsMusicMuted());

  Tap("HeaderBack");
  FinishLoading();
  EXPECT_TRUE(IsMusicMuted());
  app->SetFocus(false);
  Step();
  EXPECT_FALSE(AudioManager::Instance->backgroundMusic->IsPlaying());
}

TEST_F(Loader, TheScrollBarShowsUntilFourSecondsAfterATouch) {
  const auto isShown = [] { return Scroller::Instance->scrollAnim->Flag(Scroller::kShownFlag); };
  Launch();
  EXPECT_FALSE(isShown());
  engine::input::FeedDown(0, {540, 900});
  Step(400);
  engine::input::FeedUp(0);
  // At 60 frames a second, 235 frames are just under four seconds and the ten more below pass
  // them. The time runs from the release, since the press is by then 635 frames old.
  Step(235);
  EXPECT_TRUE(isShown());
  Step(10);
  EXPECT_FALSE(isShown());
}

TEST_F(Loader, StoreButtonsShowOnlyWithSomewhereToGo) {
  settings.playstore.rateUrl = "https://store.example/rate";
  Launch();
  Scroller::Instance->ScrollbarComponent->SetValue(0);
  Step();
  EXPECT_THAT(Texts(), Contains("LEVEL: 0 / 180"));
  EXPECT_FALSE(CanTap("MoreGames"));
  Tap("RateUs");
  EXPECT_THAT(openedLinks, testing::ElementsAre(settings.playstore.rateUrl));
}

TEST_F(Loader, RatingAsksTheStoresAppFirstAndFallsBackToTheLink) {
  settings.myket.rateUrl = "myket://rate";
  settings.bazar.rateUrl = "bazaar://rate";
  const std::pair<platform::AppStores, std::string> cases[] = {
      {platform::AppStores::myket, R"(ACTION_VIEW myket://rate package "")"},
      {platform::AppStores::bazar, R"(ACTION_EDIT bazaar://rate package "com.farsitel.bazaar")"},
  };
  for (const auto& [store, intent] : cases) {
    settings.store = store;
    Launch();
    SceneLoader::Instance->OnRateUs();
    EXPECT_THAT(services->journal.Take(), Contains(testing::HasSubstr(intent)));
  }
  // The desktop can't serve the intents, so both cases end in a link. The list belongs to the
  // fixture and grows across launches.
  EXPECT_THAT(openedLinks, testing::ElementsAre("myket://rate", "bazaar://rate"));
}

}  // namespace
}  // namespace hub
