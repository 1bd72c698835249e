/*
 * Assembles the game's main scene and ties its parts together. The managers come first, then the
 * game with its tuning and board, the player, the camera, the screens and the hub's panels. Some
 * of these parts refer to one another in circles, so they are made first and their handles filled
 * in afterwards. The order counts: the camera needs the player, and the game and the player both
 * need the screens.
 */
#include "games/grandtumble/layout/backdrop.h"
#include "games/grandtumble/layout/cast.h"
#include "games/grandtumble/layout/player.h"
#include "games/grandtumble/layout/scenes.h"
#include "games/grandtumble/layout/screens.h"
#include "games/grandtumble/layout/templates.h"
#include "games/grandtumble/layout/tuning.h"
#include "games/grandtumble/managers/character_manager.h"
#include "games/grandtumble/managers/daily_reward_controller.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/run/camera_controller.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/project_setting_setter.h"

namespace GrandTumble::layout {

using namespace engine;
using namespace tuning;

namespace {

void SoundManager() {
  Object& object = NewObject("SoundManager");
  object.Add<Speaker>();
  Sounds& sounds = object.Add<Sounds>();
  sounds.background.clip = Sound::Load("grandtumble/music");
  sounds.button.clip = Sound::Load("grandtumble/button");
  sounds.item.clip = Sound::Load("grandtumble/item");
  sounds.invincible.clip = Sound::Load("grandtumble/invincible");
  sounds.coin.clip = Sound::Load("hub/coin");
  sounds.jump.clip = Sound::Load("grandtumble/jump");
  sounds.thornTrap.clip = Sound::Load("grandtumble/thorn_trap");
  sounds.trap.clip = Sound::Load("grandtumble/trap");
  sounds.falling.clip = Sound::Load("grandtumble/falling");
  sounds.tick.clip = Sound::Load("grandtumble/tick");
  sounds.rewarded.clip = Sound::Load("hub/reward");
  // IsMuted is turned round so that both functions answer true when sound is on.
  hub::LinkMusicSwitch(Sounds::IsMusicAudible, std::not_fn(Sounds::IsMuted));
}

// Only the first copy of each lives on, for the whole visit.
void Managers() {
  NewObject("ScoreManager").Add<ScoreManager_GrandTumble>();
  NewObject("CoinManager").Add<CoinManager_GrandTumble>();
  // Cast() runs on every build of the scene, even when this copy won't live on.
  NewObject("CharacterManager").Add<CharacterManager>().characters = Cast();
  NewObject("DailyRewardController").Add<DailyRewardController>();
  SoundManager();
}

// Copies the tuning constants into the game. Obstacles, holes and traps have a starting frequency,
// an increase and a limit; coins, cleaners and invincibilities have a single figure each.
void Tune(GameManager& game) {
  game.firstRowNumber = kSafeRows;
  game.initialRowNumber = kFurtherRows;
  game.groundColors = {kMeadows.begin(), kMeadows.end()};
  game.groundHighlightColor = kTrailGlow;
  game.burnColor = kBurnt;

  game.obstacleFrequency = kObstacles.start;
  game.increaseObstacleFrequencyValue = kObstacles.increase;
  game.limitedObstacleFrequencyValue = kObstacles.limit;
  game.hiddenGroundFrequency = kHoles.start;
  game.increaseHiddenGroundFrequencyValue = kHoles.increase;
  game.limitedHiddenGroundFrequencyValue = kHoles.limit;
  game.trapFrequency = kTraps.start;
  game.increaseTrapFrequencyValue = kTraps.increase;
  game.limitedTrapFrequencyValue = kTraps.limit;

  game.goldFrequency = kCoinFrequency;
  game.replaceItemFrequency = kCleanerFrequency;
  game.invincibleItemFrequency = kInvincibilityFrequency;
}

// The follower sits on the camera's own object, so the clouds and islets, which are that object's
// children, travel along. The player must exist by now.
void FollowingCamera(GameManager& game, PlayerController& player) {
  CameraController& follower = SkyCamera(kCameraStart, kCameraAngles).Owner().Add<CameraController>();
  follower.gameManager = game;
  follower.parentPlayerController = player;
  follower.parentPlayer = player.Owner();
}

}  // namespace

void BuildGameScene() {
  Managers();
  GameManager& game = NewObject("GameManager").Add<GameManager>();
  game.Owner().Add<hub::ProjectSettingSetter>();
  Tune(game);
  FurnishBoard(game);

  PlayerController& player = Player();
  player.gameManager = game;
  game.parentPlayerController = player;
  FollowingCamera(game, player);

  UIManager& ui = Screens();
  ui.gameManager = game;
  // The game and the player share the same screens, and the screens have just been given the way
  // back to the game.
  game.uIManager = player.uIManager = ui;

  using Score = ScoreManager_GrandTumble;
  hub::NewRevivePanel().clicked.Add(game, &GameManager::CancelRevive);
  // Each entry pairs a challenge with its first target; the two pickup challenges share one.
  hub::NewChallengePanel({{Score::kScoreChallenge, kFirstScoreTarget},
                          {Score::kInvincibleChallenge, kFirstItemTarget},
                          {Score::kCleanerChallenge, kFirstItemTarget}});
}

}  // namespace GrandTumble::layout
