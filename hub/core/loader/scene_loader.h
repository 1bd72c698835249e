#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "hub/core/persistent.h"

namespace hub {

// Loads the menu and the games behind the loading screen, and runs the header bar that stays over them.
class SceneLoader : public Persistent {
 public:
  static inline engine::Handle<SceneLoader> Instance;

  engine::Handle<engine::Canvas> headerCanvas;
  engine::Handle<engine::Image> headerBack;
  engine::Handle<engine::Text> headerTitleText;
  engine::Handle<engine::Object> menuBtn;
  engine::Handle<engine::Image> menuSprite;
  engine::Handle<engine::Object> LeaderBoardBtn;
  engine::Handle<engine::Image> leaderboardSprite;
  engine::Handle<engine::Object> moreGamesBtn;

  engine::Handle<engine::Object> loadingCanvas;
  engine::Handle<engine::Image> iconImage;
  engine::Handle<engine::Slider> loadingSlider;
  engine::Handle<engine::Text> progressText;

  std::string googlePlayMoreAppsUrl, myketMoreAppsUrl, bazarMoreAppsUrl;
  std::string googlePlayRateUrl, myketRateUrl, bazarRateUrl;

  float scrollValue = 1;  // Where the menu's list was when a game began.
  bool isLeaderboardActive = false;
  bool isChallengeActive = false;

  // Ignores case.
  static bool DoesSceneExist(std::string_view name);

  // Stops the running game at once, and destroys the objects that it parked.
  void LoadMenu();
  // A scene that is not in the build changes nothing.
  void LoadScene(std::string sceneName);
  engine::Routine LoadAsynchronously(std::string sceneName);
  bool IsLoading() const { return loadingCanvas->IsActive(); }
  // Sets the header up for the scene just loaded.
  void ActiveMenu();

  // The header's buttons.
  void ExitBTN();
  void LoadLeaderboard();
  void MoreGames();
  void OnRateUs();

  // Gives the game back its time scale and its touches. Does nothing while the board is closed.
  void CloseLeaderboard();
  // Names the panel that covers the game, and hides the board button meanwhile.
  void ShowPanelTitle(std::string_view key);
  // Undoes that, for the challenge panel.
  void CloseChallenges();

 private:
  void OnWake() override { KeepFirstCopy(Instance); }
  void OnStart() override;

  void ShowProgress(float progress);
  void EnterMenuMode();
  void EnterGameMode();
  void ShowGameTitle();
  void SetTitle(std::string_view key);

  engine::RoutineHandle loading_;
  float timeScaleUnderBoard_ = 1;
};

}  // namespace hub
