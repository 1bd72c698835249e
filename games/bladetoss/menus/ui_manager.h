/*
 * Declares the component that owns no game state of its own and only mirrors that of the managers.
 * Its handles and clip names are public because nothing in the class fills them: they have to be
 * set from outside before OnStart and OnFrame use them.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "games/bladetoss/run/game_state.h"

namespace BladeToss {

// The display during play, and the one menu that is first the title and later the game-over screen.
class UIManager : public GameStateListener {
 public:
  // Claimed in OnWake, so other components should not reach for it before this one has woken.
  static inline engine::Handle<UIManager> Instance;

  engine::Handle<engine::Object> gameplayUI;
  engine::Handle<engine::Object> stateUI;
  engine::Handle<engine::Text> stateTxt;
  engine::Handle<engine::Object> coinUI;
  engine::Handle<engine::Text> coinsTxt;
  engine::Handle<engine::Object> bossFightUI;
  engine::Handle<engine::Text> bossNameTxt;
  // Holds one image for each blade of the stage as a direct child; UpdateKnifesImg counts the
  // children and relies on their order.
  engine::Handle<engine::Object> knifeCountUI;
  engine::Handle<engine::Image> gameplayPanel;  // fades between stages

  // The root of the shared menu: the title's and the game-over screen's parts are switched on and
  // off within it.
  engine::Handle<engine::Object> gameOverUI;
  engine::Handle<engine::Text> gameNameTxt;
  engine::Handle<engine::Text> highestStateTxt;
  // Held as a Button, unlike its neighbours, because its interactable flag is changed as well as
  // its visibility.
  engine::Handle<engine::Button> dailyRewardBtn;
  engine::Handle<engine::Text> dailyRewardText;
  engine::Handle<engine::Object> playBtn;
  engine::Handle<engine::Object> restartBtn;
  // Of each on and off pair, the button that matches the present setting is shown: the sound-on
  // button is visible while the sound is not muted.
  engine::Handle<engine::Object> soundOnBtn;
  engine::Handle<engine::Object> soundOffBtn;
  engine::Handle<engine::Object> musicOnBtn;
  engine::Handle<engine::Object> musicOffBtn;

  // Two rows of buttons that take turns, and the names of their clips.
  engine::Handle<engine::Animator> servicesAnim;
  engine::Handle<engine::Animator> settingAnim;
  std::string servicesBtns_Show;
  std::string servicesBtns_Hide;
  std::string settingBtns_Show;
  std::string settingBtns_Hide;

  void PlayBtn();
  void RestartBtn(float delay);
  void CharacterBtn();
  void SettingBtn();
  void BackBtn();
  void ToggleSound();
  void ToggleMusic();
  void DailyRewardBtn();
  void SkipBtn();
  void PlayButtonSound();

  // Here knifeCount is the number of blades still to be thrown, not the number already used.
  void UpdateKnifesImg(int knifeCount, engine::Color disableColor, engine::Color enableColor) const;
  void SetBossName(std::string name) const;
  // For as long as the reward coins fly.
  void DisableGameOverUI() { StartRoutine(DisableAndEnableGameOverUI()); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnGameStateChanged(GameState state) override;

  void ShowMenu(bool asTitle) const;
  void ShowGameplay() const;
  void ShowStage() const;
  engine::Routine ShowGameOverUI(float delay);
  engine::Routine ShowReviveUI(float delay);
  engine::Routine DisableAndEnableGameOverUI();
  engine::Routine FadeGameplayPanel(float alpha);
  engine::Routine FadingOutGameplayPanel();
  engine::Routine FadingInGameplayPanel(float delay);
};

}  // namespace BladeToss
