/*
 * Puts together the game's two scenes, the splash and the play scene. The play scene is built from
 * the ball outwards: the run needs the player, the bounds need both the camera and the run, and
 * the ground and the hoops follow the ball. The bounds and the panel for a revive report to the
 * run through events.
 */
#include "games/winghoop/layout/scenes.h"

#include "games/winghoop/ball/surroundings.h"
#include "games/winghoop/layout/ball.h"
#include "games/winghoop/layout/hoops.h"
#include "games/winghoop/layout/landscape.h"
#include "games/winghoop/layout/screens.h"
#include "games/winghoop/layout/tuning.h"
#include "games/winghoop/menus/sound_controller.h"
#include "games/winghoop/run/game_manager.h"
#include "games/winghoop/tags.h"
#include "hub/core/layout/game_pieces.h"

namespace winghoop {

using namespace engine;

namespace {

constexpr Vec2 kPlatformSize{14, 2};
constexpr Vec2 kWallSize{0.2f, 20};

// The hub gets functions and not values, so it can ask for the present state of both switches.
void LinkHubSound() {
  hub::LinkMusicSwitch([] { return kMusicState.IsOn(); }, [] { return kSfxState.IsOn(); });
}

void NewSounds() {
  Object& object = NewObject(SoundController::kName);
  SoundController& sounds = object.Add<SoundController>();
  sounds._bgMusicSource = object.Add<Speaker>();
  // The music starts again when it ends.
  sounds._bgMusicSource->loops = true;
  sounds._bgMusicClip = Sound::Load("winghoop/music");
  sounds._jump = Sound::Load("winghoop/jump");
  sounds._normalScore = Sound::Load("winghoop/goal");
  sounds._swishScore = Sound::Load("winghoop/swish");
  sounds._gameover = Sound::Load("winghoop/game_over");
}

GameManager& NewRun(PlayerBehaviour& player) {
  Object& object = NewObject("GameManager");
  ScoreController& score = object.Add<ScoreController>();
  // The effects are looked up on the ball, so NewBall must have run before this.
  score._playerFx = player.Get<PlayerFX>();
  NewScorePopups(score);
  GameManager& run = object.Add<GameManager>();
  run._player = player;
  return run;
}

void NewPlatform(Object& view, std::string name, float y, GameManager& run) {
  Object& platform = view.NewChild(std::move(name));
  // This is a place in the world, not relative to the camera: level with it sideways, but at depth
  // 0 and not at the camera's own.
  platform.SetPosition({view.Position().x, y, 0});
  platform.Add<Collider2D>(shape2d::Box{kPlatformSize});
  platform.Add<Platform>().OnGameOver.Add(run, &GameManager::GameEnd);
}

// The floor, the ceiling and the wall ride with the camera.
void NewBounds(Object& view, GameManager& run) {
  // The height of 2 is halved to put the inner face on the limit: the floor's middle lies 1 below
  // kFloorY, the ceiling's 1 above kCeilingY.
  NewPlatform(view, "Floor", tuning::kFloorY - kPlatformSize.y / 2, run);
  NewPlatform(view, "Ceiling", tuning::kCeilingY + kPlatformSize.y / 2, run);

  Object& wall = view.NewChild("Wall");
  // A hoop's pass zone knows the wall by this tag, and ends the run when the wall reaches a hoop
  // that is still open.
  wall.tag = kWallTag;
  wall.SetPosition({tuning::kBallStart.x - tuning::kWallBehindBall, 0, 0});
  wall.Add<Body2D>(BodyKind::Kinematic);
  // As a trigger the wall is noticed by the hoops but pushes nothing.
  wall.Add<Collider2D>(shape2d::Box{kWallSize}).isTrigger = true;
}

}  // namespace

void BuildSplashScene() {
  // There is no ball here, so the ground follows the camera, which has no CameraFollow in this
  // scene.
  NewGround(NewView());
  NewSplashScreen();
  LinkHubSound();
}

void BuildPlayScene() {
  physics2d::SetGravity({0, -tuning::kGravity});
  PlayerBehaviour& player = NewBall();
  Object& ball = player.Owner();
  GameManager& run = NewRun(player);

  Object& view = NewView();
  // The follower keeps the distance found at its start, so the places of the ball and the camera
  // decide where the ball appears on the screen.
  view.Add<CameraFollow>()._target = ball;
  NewBounds(view, run);
  NewGround(ball);
  NewHoopRow(ball);

  NewMenus();
  NewSounds();
  LinkHubSound();
  hub::NewRevivePanel().clicked.Add(run, &GameManager::CancelRevive);
  // These are the targets that each challenge starts with.
  hub::NewChallengePanel({{ScoreController::kScoreChallenge, tuning::kFirstScoreTarget},
                          {ScoreController::kPerfectChallenge, tuning::kFirstPerfectTarget}});
}

}  // namespace winghoop
