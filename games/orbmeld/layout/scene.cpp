/*
 * Assembles the whole game scene in code, from managers and camera to board, aiming aids, screens
 * and game flow. The installer carries the gameplay settings and is handed to the parts that need
 * them. The ball shooter is the other shared link: the board step fills in its references, and the
 * later steps reach the input handler, ball sets and board state through it. The build order
 * therefore matters, as each step takes references to objects made before it.
 */
#include "games/orbmeld/layout/scene.h"

#include "games/orbmeld/board/score_updater.h"
#include "games/orbmeld/feedback/sound_effect_player.h"
#include "games/orbmeld/layout/screens.h"
#include "games/orbmeld/layout/style.h"
#include "games/orbmeld/layout/table.h"
#include "games/orbmeld/layout/templates.h"
#include "games/orbmeld/layout/tuning.h"
#include "games/orbmeld/player_controller.h"
#include "games/orbmeld/screens/scene_transporter.h"
#include "games/orbmeld/shooter/player_input_handler.h"
#include "hub/core/layout/game_pieces.h"

namespace orbmeld::layout {

using namespace engine;
using namespace Gearkit;
using namespace tuning;

namespace {

// Looking down at 55 degrees from a height of 18.84, the view runs about 13.2 forward (18.84 / tan
// 55) before it reaches height 0. It meets the table near z = -0.36, close to the middle of the
// world.
constexpr Vec3 kCameraPlace{0, 18.84f, -13.55f};
constexpr float kFieldOfView = 30;
constexpr Lighting kLamp{.direction = {0.35f, -0.88f, 0.3f}};

// A pane above everything that rolls, wide enough to fill any screen.
constexpr float kSurfaceHeight = 1;
constexpr Vec3 kSurfaceSize{60, 0.2f, 60};

constexpr Vec2 kArrowSize{0.48f, 4.2f};
constexpr Vec3 kForceBarScale{0.2f, 1, 1};
constexpr Vec2 kTouchCircleSize{150};

void Managers() {
  NewObject("CoinManager").Add<CoinManager_OM>().initialCoins = kInitialCoins;
  NewObject("ScoreManager").Add<ScoreManager_OM>();

  Object& object = NewObject("SoundManager");
  object.Add<Speaker>();
  SoundManager_OM& sounds = object.Add<SoundManager_OM>();
  sounds.background.clip = Sound::Load("orbmeld/music");
  sounds.button.clip = Sound::Load("orbmeld/button");
  sounds.gameOver.clip = Sound::Load("orbmeld/game_over");
  sounds.tick.clip = Sound::Load("orbmeld/tick");
  sounds.unlock.clip = Sound::Load("orbmeld/unlock");
  sounds.shoot.clip = Sound::Load("orbmeld/shoot");
  sounds.newGame.clip = Sound::Load("orbmeld/new_game");
  sounds.explode.clip = Sound::Load("orbmeld/explode");
  sounds.destroyed.clip = Sound::Load("orbmeld/destroyed");
  sounds.newAmmos.clip = Sound::Load("orbmeld/new_ammos");

  // The first test needs both switches on, the second only that the sound is not muted. With the
  // music off and the sound on they give false and true, so the music can stop alone, while muting
  // makes both false.
  hub::LinkMusicSwitch([] { return !SoundManager_OM::IsMuted() && !SoundManager_OM::IsMusicOff(); },
                       [] { return !SoundManager_OM::IsMuted(); });
}

void TableCamera(MainSceneInstaller_OM& installer) {
  Object& object = NewObject("Camera", kCameraPlace);
  object.SetEuler({kCameraPitch, 0, 0});
  Camera& camera = object.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.keepsWidth = true;
  // The middle of the table is about 23 away along the view (18.84 / sin 55), well inside the
  // range of 5 to 60.
  camera.nearPlane = 5;
  camera.farPlane = 60;
  // Leaves out the shop's layer, which has a camera of its own.
  camera.layers = MaskOf(kTableLayer);
  camera.lighting = kLamp;
  camera.SetBackground(kNight);

  CameraShaker_OM& shaker = object.Add<CameraShaker_OM>();
  shaker.mainSceneInstaller = installer;
  shaker.cameraTransform = object;
}

// The handler shares an object with the collider that covers the table. It is returned so that the
// shooter can keep it, and the arrow, force bar and touch circle all take this same handler from
// the shooter.
PlayerInputHandler_OM& InputSurface(BoardStateHandler_OM& state) {
  Object& surface = NewObject("InputSurface", kUp * kSurfaceHeight);
  surface.Add<Collider3D>(shape3d::Box{kSurfaceSize});
  PlayerInputHandler_OM& input = surface.Add<PlayerInputHandler_OM>();
  input.boardStateHandler = state;
  return input;
}

// The state handler, spawner and shooter have to stay on one object: the aiming aids and the
// screens find the first two by asking the shooter for its neighbours.
BallShooter_OM& Board(MainSceneInstaller_OM& installer) {
  BallSetManager_OM& sets = NewObject("BallSetManager").Add<BallSetManager_OM>();
  sets.ballSetShopItems = BallSets();
  // The shooter and the spawner share this holder, so shot and spawned balls have the same parent
  // at floor height.
  Object& balls = NewObject("Balls", kUp * kFloorHeight);

  Object& board = NewObject("Board");
  BoardStateHandler_OM& state = board.Add<BoardStateHandler_OM>();
  state.mainSceneInstaller = installer;

  BallShooter_OM& shooter = board.Add<BallShooter_OM>();
  shooter.mainSceneInstaller = installer;
  shooter.ballSetManager = sets;
  shooter.ballsHolder = balls;
  // The state handler must exist by now, because the input surface keeps a reference to it.
  shooter.playerInputHandler = InputSurface(state);

  BallsSpawner_OM& spawner = board.Add<BallsSpawner_OM>();
  spawner.mainSceneInstaller = installer;
  spawner.ballSetManager = sets;
  spawner.ballsHolder = balls;

  board.Add<CoinSpawner_OM>().mainSceneInstaller = installer;
  board.Add<ScoreUpdater_OM>();

  SoundEffectPlayer_OM& effects = board.Add<SoundEffectPlayer_OM>();
  effects.ballShooter = shooter;
  effects.boardStateHandler = state;
  return shooter;
}

void ArrowAndForceBar(Object& aids, const BallShooter_OM& shooter) {
  const Vec3 barrel = shooter.mainSceneInstaller->GamePlaySetting().BallShooterSetting().BarrelPosition();
  Sprite& dots = Decal(aids, "AimArrow", barrel, {.art = Art::Load("orbmeld/arrow")}, kArrowSize, kEffects);
  // With the pivot at its lower end, the arrow starts at the barrel and turns about it.
  dots.pivot = anchor::kBottom;

  AimArrow_OM& arrow = aids.Add<AimArrow_OM>();
  arrow.mainSceneInstaller = shooter.mainSceneInstaller;
  arrow.playerInputHandler = shooter.playerInputHandler;
  arrow.aimArrow = dots.Owner();
  arrow.arrowImage = dots;

  // As a child of the arrow, the bar follows its position and direction.
  Object& bar = dots.Owner().NewChild("ForceBar");
  bar.SetLocalScale(kForceBarScale);
  Sprite& heat = bar.Add<Sprite>(Paint{.art = Art::Load("orbmeld/force")}, Vec2(1));
  // The same pivot as the arrow's keeps the bar's base in place when its length is scaled, so it
  // grows away from the barrel.
  heat.pivot = anchor::kBottom;
  // kAim comes before kEffects in the drawing order, so the bar lies beneath the arrow's picture.
  heat.order = kAim;

  ForceLine_OM& line = aids.Add<ForceLine_OM>();
  line.mainSceneInstaller = shooter.mainSceneInstaller;
  line.playerInputHandler = shooter.playerInputHandler;
  line.forceLineScaleObject = bar;
}

void AimingAids(const BallShooter_OM& shooter) {
  Object& aids = NewObject("AimingAids");
  ArrowAndForceBar(aids, shooter);

  TouchCircle_OM& circle = aids.Add<TouchCircle_OM>();
  circle.playerInputHandler = shooter.playerInputHandler;
  circle.shootableColor = kWhite.WithAlpha(0.7f);
  // The circle's canvas is a child of the aids, so switching them off hides it along with the
  // arrow and the bar.
  circle.touchCircle = NewImage(NewCanvas(aids, "TouchCanvas", -1).Owner(), "TouchCircle",
                                Place::Centered(kTouchCircleSize), {.art = Art::Load("orbmeld/touch")});

  // A drag that the board's end cuts short never ends.
  shooter.Get<BoardStateHandler_OM>()->OnBoardDestroyed.Add(circle, [&aids] { aids.SetActive(false); });
}

void HubPanels(GameManager_OM& game) {
  hub::NewRevivePanel().clicked.Add(game, &GameManager_OM::CancelRevive);

  const std::string merge = hub::Tr("ORBMELD_MERGE");
  // The five colours share one first target and one caption, looked up once; the score has its own
  // of each.
  hub::NewChallengePanel({{"RedBall", kFirstMergeTarget, merge},
                          {"GreenBall", kFirstMergeTarget, merge},
                          {"BlueBall", kFirstMergeTarget, merge},
                          {"PurpleBall", kFirstMergeTarget, merge},
                          {"YellowBall", kFirstMergeTarget, merge},
                          {"Score", kFirstScoreTarget, hub::Tr("ORBMELD_PASS")}});
}

GameManager_OM& GameFlow(BallShooter_OM& shooter) {
  Object& object = NewObject("GameManager");
  object.Add<PlayerController_OM>();
  object.Add<SceneTransporter_OM>();
  GameManager_OM& game = object.Add<GameManager_OM>();
  game.ballShooter = shooter;
  game.targetFrameRate = kFrameRate;
  return game;
}

}  // namespace

// The installer comes before the camera and the board, which both keep a reference to it. The
// shooter comes before the slingshot, aids, screens and game manager, which are all built around
// it.
void BuildScene() {
  Managers();
  MainSceneInstaller_OM& installer = NewObject("Installer").Add<MainSceneInstaller_OM>(GamePlay(Coin));
  TableCamera(installer);
  Room();
  Table();

  BallShooter_OM& shooter = Board(installer);
  Slingshot(shooter);
  AimingAids(shooter);
  Screens(shooter);
  HubPanels(GameFlow(shooter));
}

}  // namespace orbmeld::layout
