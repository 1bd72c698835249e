#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "games/pistolspin/climb/camera_movement.h"

namespace PistolSpin {

// What the back key does just now.
enum EscapeState { kEscapeIgnored, kEscapeQuits, kEscapeClosesMenu, kEscapePauses };

// The game's own main menu: buys the selected pistol, or starts a run with it.
class MainMenu : public engine::Component {
 public:
  // From a press of Play to the run.
  static constexpr float kStartSeconds = 0.25f;

  static inline engine::Handle<engine::Animator> mainMenu;
  static inline engine::Handle<engine::Object> challengeGame;
  static inline int gunNumber = 0;
  static inline int escape = kEscapeIgnored;
  static inline std::string username;

  engine::Handle<engine::Object> fade;
  engine::Handle<engine::Animator> fadeMenu, fadeGame;
  engine::Handle<engine::Object> menuCanvas, gameCanvas, scrollPanel, challengeWindow;
  engine::Handle<CameraMovement> cameraMov;

  static bool IsFirstStart();
  // Only the first call after the scene has loaded returns true, so that there is never a second pistol.
  static bool ClaimRunStart() { return !std::exchange(runStarting_, true); }

  void Play();
  void FadeIn();
  void FadeOut();
  void ButtonFlyOut() { mainMenu->Play("MainMenuButtonFlyOut"); }
  void ButtonFlyIn() { mainMenu->Play("MainMenuButtonFlyIn"); }

  void EscapeGame() { escape = kEscapeQuits; }
  void BlockEscape() { escape = kEscapeIgnored; }
  void EscapeMenu() { escape = kEscapeClosesMenu; }
  void PauseGame() { escape = kEscapePauses; }

 private:
  void OnWake() override;
  void OnStart() override;
  static void ForgetLastRun();
  void Buy();
  engine::Routine StartRun();

  static inline bool runStarting_ = false;
};

}  // namespace PistolSpin
