/*
 * Takes the player between the menu and the games, and dresses the header for whichever is open. A
 * caller first names the active game in the registry and then calls LoadScene; the routine shows
 * the loading screen, waits for the load and ends in ActiveMenu, which reads that name to choose
 * menu or game mode. The leaderboard and the challenge panel borrow the header's title while open,
 * and a flag for each tells the back button what to close.
 */
#include "hub/core/loader/scene_loader.h"

#include <algorithm>
#include <cctype>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "hub/core/audio/audio_manager.h"
#include "hub/core/language/game_multi_lang.h"
#include "hub/core/language/tr.h"
#include "hub/core/loader/dont_destroy_destroyer.h"
#include "hub/core/menu/scroller.h"
#include "hub/core/panels/challenge_panel.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "hub/services/leaderboard/leaderboard_canvas.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

using Board = Leaderboard::LeaderboardCanvas;

constexpr float kSecondsBeforeLoading = 0.2f;
// From this progress on the screen shows 100%: 0.45 reads as 45%, 0.9 as 100%.
constexpr float kReadyProgress = 0.9f;
constexpr char kBazarPackage[] = "com.farsitel.bazaar";

// Switches the canvas alone, so the board can still be reached through its Instance while hidden,
// as EnterGameMode does to colour it.
void ShowBoard(bool shown) { Board::Instance->Get<engine::Canvas>()->SetEnabled(shown); }

void OpenInStoreApp(const platform::Intent& intent) {
  // When no app takes the intent, its address is opened as a plain URL instead.
  if (!Device().StartIntent(intent)) Device().OpenUrl(intent.data);
}

}  // namespace

void SceneLoader::OnStart() {
  headerTitleText->SetTypeface(GameMultiLang::LoadFont());
  LoadMenu();
}

bool SceneLoader::DoesSceneExist(std::string_view name) {
  // The letter is taken as unsigned char because std::tolower is undefined for negative values,
  // which a plain char of a non-ASCII name can have.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::any_of(engine::scenes::Names(), [&](const std::string& scene) {
    return std::ranges::equal(scene, name, {}, lower, lower);
  });
}

void SceneLoader::LoadMenu() {
  // From here on the registry points at entry 0, which a game left running would take for its own.
  if (Registry().ActiveGameName != kMenuSceneName) engine::scenes::Stop();
  Registry().SetActiveGameName(kMenuSceneName);
  DontDestroyDestroyer::Instance->DestroyAll();
  // A load still under way is dropped first; otherwise two routines would drive the same loading
  // screen and each end in ActiveMenu.
  loading_.Stop();
  LoadScene(kMenuSceneName);
}

void SceneLoader::LoadScene(std::string sceneName) {
  loading_ = StartRoutine(LoadAsynchronously(std::move(sceneName)));
}

// The name is taken by value because the routine outlives the call: a reference could dangle after
// the first co_await.
engine::Routine SceneLoader::LoadAsynchronously(std::string sceneName) {
  if (!DoesSceneExist(sceneName)) co_return;

  // Without an icon of that name the image keeps the one from before.
  if (const auto icon = engine::Art::Find("Icons/" + sceneName)) iconImage->art = icon;
  headerCanvas->SetEnabled(false);
  loadingCanvas->SetActive(true);
  ShowProgress(0);
  // The scene being left may have stopped or slowed time, and the next one must start at normal
  // speed.
  engine::time::SetScale(1);
  co_await engine::RealSeconds(kSecondsBeforeLoading);

  const engine::SceneLoad load = engine::scenes::LoadWithProgress(sceneName);
  while (!load.IsDone()) {
    ShowProgress(load.Progress());
    co_await engine::NextFrame();
  }
  loadingCanvas->SetActive(false);
  ActiveMenu();
}

void SceneLoader::ShowProgress(float progress) {
  const float percent = progress >= kReadyProgress ? 100 : progress * 100;
  loadingSlider->SetValue(percent);
  progressText->text = fmt::format("{:.0f}%", percent);
}

// Must run after the load: EnterMenuMode uses the Scroller, which belongs to the menu scene. The
// flags and the input block are reset here too, since a load can begin with a panel still open.
void SceneLoader::ActiveMenu() {
  isLeaderboardActive = false;
  isChallengeActive = false;
  ShowBoard(false);
  engine::input::SetBlocked(false);

  const bool inGame = Registry().ActiveGameName != kMenuSceneName;
  menuBtn->SetActive(inGame);
  LeaderBoardBtn->SetActive(inGame);
  moreGamesBtn->SetActive(false);
  headerTitleText->Owner().SetActive(inGame);
  headerTitleText->SetTypeface(GameMultiLang::LoadFont());
  AudioManager::Instance->backgroundMusic->muted = !inGame;
  if (inGame) {
    EnterGameMode();
  } else {
    EnterMenuMode();
  }
  headerCanvas->SetEnabled(true);
}

void SceneLoader::EnterMenuMode() {
  headerBack->color = engine::kWhite;
  menuSprite->color = engine::kBlack;
  headerTitleText->color = engine::kBlack;
  AdManager::instance->HideBanner();
  // Puts the list back where PlayGame found it.
  Scroller::Instance->ScrollbarComponent->SetValue(scrollValue);
}

void SceneLoader::EnterGameMode() {
  // These colours were entered in the registry by the game's card, in GameItem::OnStart.
  const engine::Color textColor = Registry().GetActiveTextGameColor();
  headerBack->color = Registry().GetActiveBaseGameColor();
  leaderboardSprite->color = textColor;
  menuSprite->color = textColor;
  headerTitleText->color = textColor;
  Board::Instance->SetLeaderBoardColor();
  ShowGameTitle();
}

// Closes one layer for each press and leaves for the menu only when none is open. A challenge flag
// whose panel is gone counts as none.
void SceneLoader::ExitBTN() {
  if (isLeaderboardActive) {
    CloseLeaderboard();
  } else if (isChallengeActive && ChallengePanel::Instance) {
    CloseChallenges();
  } else {
    LoadMenu();
  }
}

void SceneLoader::LoadLeaderboard() {
  // A second call would save the 0 set below as the game's time scale, and closing the board would
  // then leave the game frozen.
  if (isLeaderboardActive) return;
  ShowBoard(true);
  ShowPanelTitle("LEADERBOARD");
  isLeaderboardActive = true;
  Board::Instance->OnLeaderboardLoad("daily");

  // The scale is saved rather than taken to be 1, so a game that had paused itself at 0 is still
  // paused when the board closes.
  timeScaleUnderBoard_ = engine::time::Scale();
  engine::time::SetScale(0);
  engine::input::SetBlocked(true);
}

void SceneLoader::CloseLeaderboard() {
  // Clears the flag and tests its old value in one step, so a repeated call leaves the time scale
  // and the title alone.
  if (!std::exchange(isLeaderboardActive, false)) return;
  ShowBoard(false);
  ShowGameTitle();
  engine::time::SetScale(timeScaleUnderBoard_);
  engine::input::SetBlocked(false);
}

void SceneLoader::CloseChallenges() {
  if (!std::exchange(isChallengeActive, false)) return;
  // The panel also calls this while it is being destroyed, so its Instance is checked before use.
  if (ChallengePanel::Instance) ChallengePanel::Instance->canvas->SetEnabled(false);
  ShowGameTitle();
}

void SceneLoader::ShowPanelTitle(std::string_view key) {
  SetTitle(key);
  LeaderBoardBtn->SetActive(false);
}

void SceneLoader::ShowGameTitle() {
  SetTitle(TitleKey(Registry().ActiveGameName));
  LeaderBoardBtn->SetActive(true);
}

void SceneLoader::SetTitle(std::string_view key) { headerTitleText->text = Tr(key); }

void SceneLoader::MoreGames() {
  switch (GameMultiLang::currentAppStore) {
    case AppStores::playstore: return Device().OpenUrl(googlePlayMoreAppsUrl);
    case AppStores::myket: return Device().OpenUrl(myketMoreAppsUrl);
    case AppStores::bazar: return Device().OpenUrl(bazarMoreAppsUrl);
  }
}

void SceneLoader::OnRateUs() {
  using Action = platform::Intent::Action;
  switch (GameMultiLang::currentAppStore) {
    case AppStores::playstore: return Device().OpenUrl(googlePlayRateUrl);
    case AppStores::myket: return OpenInStoreApp({Action::ACTION_VIEW, myketRateUrl});
    // Bazaar takes a rating through an edit intent addressed to its own package, unlike the view
    // intent used for Myket.
    case AppStores::bazar: return OpenInStoreApp({Action::ACTION_EDIT, bazarRateUrl, kBazarPackage});
  }
}

}  // namespace hub
