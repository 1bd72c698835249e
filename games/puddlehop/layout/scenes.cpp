/*
 * Assembles the game scene and the store scene, and connects their objects by filling in public
 * fields and prefab slots. BuildGameScene makes the lasting managers first, then the GameManager
 * with its track and effects, the ball, the camera with its trigger zone, and the screens.
 * BuildStoreScene makes a pond, three pads and a scroller, and leans on the managers that the game
 * scene has made.
 */
#include "games/puddlehop/layout/scenes.h"

#include "games/puddlehop/layout/pond.h"
#include "games/puddlehop/layout/screens.h"
#include "games/puddlehop/layout/skins.h"
#include "games/puddlehop/layout/templates.h"
#include "games/puddlehop/layout/tuning.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/score_manager.h"
#include "games/puddlehop/sound_manager.h"
#include "games/puddlehop/store/daily_reward_manager.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/project_setting_setter.h"

namespace PuddleHop::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr Vec3 kZoneSize{400, 20, 4};
// Centred the zone's own depth behind the camera, so that things reach it only after they have
// left the view.
constexpr Vec3 kZoneStart{0, 0, kCameraStart.z - kZoneSize.z};

constexpr Vec3 kShowPlace{0, 1.4f, 6.6f};
constexpr float kShowSpacing = 4.5f;
constexpr float kShowScale = 2.2f;
constexpr float kShowStep = -0.6f;  // towards the camera
constexpr float kShowScrolling = 0.11f;
constexpr float kMiddlePadScale = 1.45f;
constexpr float kSidePadScale = 0.85f;
constexpr Color kLockedTint = Color::Hex(0x47597A);

void LinkSoundSwitch() {
  // The hub asks whether the sound is on, while SoundManager tells whether it is muted, hence the
  // negation.
  hub::LinkMusicSwitch([] { return !SoundManager::IsMuted(); });
}

void Sounds() {
  Object& object = NewObject("SoundManager");
  // Added before SoundManager, which therefore finds a Speaker on its object from the start.
  object.Add<Speaker>();
  SoundManager& sounds = object.Add<SoundManager>();
  sounds.button.clip = Sound::Load("puddlehop/button");
  sounds.coin.clip = Sound::Load("puddlehop/coin");
  sounds.hitGround.clip = Sound::Load("puddlehop/land");
  sounds.hitCenterPoint.clip = Sound::Load("puddlehop/perfect");
  sounds.fallDown.clip = Sound::Load("puddlehop/splash");
  sounds.explode.clip = Sound::Load("puddlehop/burst");
  sounds.rewarded.clip = Sound::Load("hub/reward");
  sounds.unlock.clip = Sound::Load("puddlehop/unlock");
  sounds.tick.clip = Sound::Load("puddlehop/tick");
}

// These last for the whole visit, so each has an object of its own.
void LastingManagers() {
  Sounds();
  NewObject("CoinManager").Add<CoinManager>().initialCoins = kInitialCoins;
  NewObject("CharacterManager").Add<CharacterManager>().characters = SkinTemplates();
  NewObject("DailyRewardManager").Add<DailyRewardManager>();
}

// Rides behind the camera and gathers what the ball has left behind.
void RespawnZone(Object& camera) {
  Object& zone = NewObject("RespawnZone", kZoneStart);
  zone.SetParent(camera);
  zone.tag = kRespawnTag;
  zone.Add<Body3D>(BodyKind::Kinematic);
  zone.Add<Collider3D>(shape3d::Box{kZoneSize}).isTrigger = true;
}

void Track(GameManager& game) {
  game.groundColors = {kPadColors.begin(), kPadColors.end()};
  game.movingPlatformConfig = Bands();
  game.groundNumber = kPadsAhead;
  game.pathSpace = kPadSpacing;
  game.groundMaterial = Share({.color = kPadColors.front()});
  // bind_front copies groundMaterial as it is now, so the material has to be set first. A later
  // assignment to the field would not reach the prefab.
  game.groundPrefab = std::bind_front(Platform, game.groundMaterial);
  // The first pad comes from the same prefab as the later ones, and so shares their material.
  game.firstGround = game.groundPrefab(NewObject("Platform", {0, kPadHeight, 0}));
  game.coinPrefab = Coin;
  game.obstaclePrefab = Obstacle;
}

void Effects(GameManager& game) {
  game.fadingGroundPrefab = Ghost;
  game.textMeshPrefab = BonusText;
  game.colorSplashPrefab = ColorSplash;
  game.coinExplodePrefab = CoinBurst;
}

void ShowPad(Vec3 offset, float scale) {
  Object& pad = NewObject("ShowPad", Vec3(0, kPadHeight, kShowPlace.z) + offset);
  // Height stays at 1, so pads of different widths keep the same thickness and the same level.
  pad.SetLocalScale({scale, 1, scale});
  LilyPad(pad, Share({.color = kPadColors.front()}));
}

CharacterScroller& Scroller() {
  CharacterScroller& scroller = NewObject("CharacterScroller").Add<CharacterScroller>();
  scroller.characterPosition = kShowPlace;
  scroller.spaceBetweenCharacters = kShowSpacing;
  scroller.originalScale = Vec3(kShowScale);
  scroller.movingAmount = kShowStep;
  scroller.scrollingSpeed = kShowScrolling;
  scroller.lockedColor = kLockedTint;
  return scroller;
}

}  // namespace

void BuildGameScene() {
  LastingManagers();
  LinkSoundSwitch();
  // The result card reads ScoreManager::Instance when it is enabled, so this manager has to exist
  // before GameScreens runs.
  NewObject("ScoreManager").Add<ScoreManager>();
  NewObject("Physics").Add<hub::ProjectSettingSetter>();

  GameManager& game = NewObject("GameManager").Add<GameManager>();
  Track(game);
  Effects(game);
  Ball(NewObject("Ball"));

  Object& camera = PondCamera().Owner();
  game.camControl = camera.Add<CameraController>();
  RespawnZone(camera);

  GameScreens();
  hub::NewRevivePanel().clicked.Add(game, &GameManager::cancelRevive);
  hub::NewChallengePanel({{"Score", kFirstScoreTarget}, {"Perfect", kFirstPerfectTarget}});
}

void BuildStoreScene() {
  LinkSoundSwitch();
  PondCamera();
  // The pads use the same spacing and step that Scroller() hands to the scroller, so skins and
  // pads line up. The middle pad stands at z = 6.6 - 0.6 = 6, the others at x = 4.5 and -4.5.
  ShowPad(kForward * kShowStep, kMiddlePadScale);
  ShowPad(kRight * kShowSpacing, kSidePadScale);
  ShowPad(-kRight * kShowSpacing, kSidePadScale);
  StoreScreen(Scroller());
}

}  // namespace PuddleHop::layout
