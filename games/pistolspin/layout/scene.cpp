/*
 * Assembles the game's scene in code, from gravity and the camera to the menus and the back key.
 * The camera is the hub: the side, clean-up, reveal, layer and death triggers are its children,
 * and the score and a coroutine runner sit on it. BuildScene orders its steps by what they hand
 * on: the camera and the death trigger go into the run screens, and the main menu gathers handles
 * from both before the back key is wired to it.
 */
#include "games/pistolspin/layout/scene.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/pistolspin/climb/layers.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/layout/backdrop.h"
#include "games/pistolspin/layout/challenge_screens.h"
#include "games/pistolspin/layout/level.h"
#include "games/pistolspin/layout/name_screen.h"
#include "games/pistolspin/layout/pistols.h"
#include "games/pistolspin/layout/run_screens.h"
#include "games/pistolspin/layout/shots.h"
#include "games/pistolspin/layout/submenus.h"
#include "games/pistolspin/layout/tuning.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/pistol/feedback.h"
#include "games/pistolspin/run/exit.h"
#include "games/pistolspin/settings/settings_menu.h"
#include "hub/core/layout/game_pieces.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr float kTriggerReach = 20;
constexpr float kTriggerDepth = 2;

void LoadTemplates() {
  LoadPistols();
  LoadShots();
  LoadLevel();
}

Object& NewCamera() {
  Object& object = NewObject("Camera", {0, 0, CameraMovement::kDepth});
  Camera& camera = object.Add<Camera>();
  // Half the view's width, 2.75 units, times the height-to-width ratio of the shortest supported
  // screen.
  camera.halfHeight = tuning::kViewWidth / 2 * screen::kLeastHeight / screen::kWidth;
  camera.keepsWidth = true;
  // Starts switched off; BuildScene hands it to the main menu as cameraMov.
  object.Add<CameraMovement>().SetEnabled(false);
  object.Add<CameraShake>();
  AddBackdrop(object);
  return object;
}

// A trigger that rides on the camera. Its body lets it meet the layers, which have none.
Object& NewTrigger(Object& camera, std::string name, const Rect& area) {
  Object& trigger = camera.NewChild(name);
  // The child takes its copy of the name first. Moving the string into the tag before that would
  // leave the child with a moved-from name.
  trigger.tag = std::move(name);
  trigger.Add<Body2D>(BodyKind::Kinematic);
  trigger.Add<Collider2D>(shape2d::Box{area.Size(), area.Center()}).isTrigger = true;
  return trigger;
}

// Runs from -20 to 20 in x, far beyond the 5.5 units in view. Both heights are relative to the
// camera.
Rect Band(float bottom, float top) { return {{-kTriggerReach, bottom}, {kTriggerReach, top}}; }

void AddLevelTriggers(Object& camera) {
  constexpr float kInner = tuning::kSideTriggers;
  constexpr float kOuter = kInner + kTriggerDepth;
  NewTrigger(camera, tag::kLeftSide, {{-kOuter, -kTriggerReach}, {-kInner, kTriggerReach}});
  NewTrigger(camera, tag::kRightSide, {{kInner, -kTriggerReach}, {kOuter, kTriggerReach}});
  NewTrigger(camera, tag::kCleanUp, Band(tuning::kCleanUpLine - kTriggerDepth, tuning::kCleanUpLine));
  NewTrigger(camera, tag::kCamera, Band(tuning::kRevealLine, kTriggerReach));
  NewTrigger(camera, "LayerBuilder", Band(-1, 0)).Add<LayersSpawn>();
}

// The band spans -8.6 to -6.6, above the clean-up band that starts at -9, so a falling pistol
// meets this one first.
Dead& NewDeathTrigger(Object& camera) {
  Dead& dead =
      NewTrigger(camera, "DeathTrigger", Band(tuning::kDeathLine - kTriggerDepth, tuning::kDeathLine)).Add<Dead>();
  dead.cameraPosition = camera;
  dead.coroutines = camera.Add<Coroutines>();
  return dead;
}

void NewBackKey(MainMenu& menu, PauseMenu& pause) {
  Exit& exit = NewObject("Exit").Add<Exit>();
  exit.exitText = NewExitHint();
  exit.fade = menu.fade->Get<Animator>();
  exit.menuCanvas = menu.menuCanvas;
  exit.pauseMenu = pause;
}

}  // namespace

void BuildScene() {
  physics2d::SetGravity({0, -tuning::kGravity});
  // The loader is passed as a function and is not called here.
  NewObject("Data").Add<Data>(LoadTemplates);
  Object& camera = NewCamera();
  AddLevelTriggers(camera);
  Dead& dead = NewDeathTrigger(camera);

  const MainScreen main = NewMainScreen();
  MainMenu& menu = *main.menu;
  menu.cameraMov = camera.Get<CameraMovement>();
  const RunScreens run = NewRunScreens(menu, camera.Add<Score>(), dead);
  menu.gameCanvas = run.canvas;
  menu.fadeGame = run.fade;
  menu.challengeWindow = run.challengePopup;

  AddSettingsMenu(main);
  AddGiftMenu(main);
  AddChallengeMenu(main);
  if (MainMenu::IsFirstStart()) AddNameScreen(menu);
  NewWalletDisplay();
  NewBackKey(menu, *run.pauseMenu);
  // Passes the function itself, so the switch can be asked again later instead of being fixed at
  // its value now.
  hub::LinkMusicSwitch(SettingsMenu::IsSoundOn);
}

}  // namespace PistolSpin
