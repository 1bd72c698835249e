/*
 * Puts together the two scenes, the menu and the run, from the builders for space, fleet, waves
 * and screens. Both start with Managers, which makes the sounds, the score and the level manager
 * that later parts look up or are given. Values flow forward from there: Space returns the view
 * that places the ship or the parade, and the finished ship goes to the screens that show its
 * health.
 */
#include "games/xenovolley/layout/scenes.h"

#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/layout/fleet.h"
#include "games/xenovolley/layout/screens.h"
#include "games/xenovolley/layout/space.h"
#include "games/xenovolley/layout/tuning.h"
#include "games/xenovolley/layout/waves.h"
#include "games/xenovolley/pickups/pickup_spawner.h"
#include "games/xenovolley/score_keeper.h"
#include "games/xenovolley/waves/enemy_spawner.h"
#include "hub/core/layout/game_pieces.h"

namespace XenoVolley::layout {

using namespace engine;

namespace {

void Sounds() {
  Object& object = NewObject("AudioPlayer");
  AudioPlayer& audio = object.Add<AudioPlayer>();
  const auto load = [](std::string_view name) { return Sound::Load(fmt::format("xenovolley/{}", name)); };
  audio.music = object.Add<Speaker>();
  audio.music->sound = load("music");
  audio.music->loops = true;
  audio.effects = object.Add<Speaker>();
  audio.shootingSFX = load("shot");
  audio.enemyShootingSFX = load("enemy_shot");
  audio.onHitSFX = load("hit");
  audio.onForceFieldHitSFX = load("force_field");
  audio.playerDestroyedSFX = load("ship_lost");
  audio.enemyDestroyedSFX = load("explosion");
  audio.pickupSFX = load("pickup");
  audio.boostSFX = load("boost");
  audio.weaponsTierUpgradeSFX = load("tier");
  // The function itself is passed, not its present result, so the setting can be asked for again
  // later.
  hub::LinkMusicSwitch(IsSoundOn);
}

LevelManager& Managers() {
  Sounds();
  NewObject("ScoreKeeper").Add<ScoreKeeper>();
  return NewObject("LevelManager").Add<LevelManager>();
}

void Enemies() {
  EnemySpawner& spawner = NewObject("EnemySpawner").Add<EnemySpawner>();
  spawner.waveConfigs = LoadWaves("waves");
  spawner.bossConfigs = LoadWaves("bosses");
  spawner.upgradedEnemyPrefab = EnemyTemplate("raider");
  spawner.finalEnemyPrefab = EnemyTemplate("reaper");
  spawner.upgradeEnemiesAtWaveCount = tuning::kUpgradeStep;
  spawner.spawnExtraBossesAtWaveCount = tuning::kExtraBossStep;
  spawner.finalEnemiesAtWaveCount = tuning::kFinalStep;
}

void PowerUps() {
  PickupSpawner& spawner = NewObject("PickupSpawner").Add<PickupSpawner>();
  // Pickups are launched along the spawner's own up direction, so the half turn sends them down
  // the screen.
  spawner.Owner().SetAngle(180);
  spawner.hpPickupPrefab = PickupTemplate("HP", "health", tuning::kHealAmount);
  spawner.shieldPickupPrefab = PickupTemplate("SHIELD", "shield", tuning::kShieldSeconds);
  // No value is given here or for "WU", since taking either of them applies one fixed step and
  // reads no amount.
  spawner.fireRatePickupPrefab = PickupTemplate("FR", "rate");
  spawner.boostPickupPrefab = PickupTemplate("BOOST", "boost", tuning::kBoostSeconds);
  spawner.weaponsUpgradePickupPrefab = PickupTemplate("WU", "weapons");
}

}  // namespace

// Managers come first: the menu's component searches for the LevelManager when it wakes.
void BuildMenuScene() {
  Managers();
  Parade(Space());
  MenuScreen();
}

void BuildPlayScene() {
  LevelManager& levels = Managers();
  const Rect view = Space();
  // The height is counted from the bottom edge, which lies lower on a taller screen, so the ship
  // keeps its distance of 3.6 from that edge.
  Health& ship = Ship({0, view.min.y + tuning::kShipAboveBottom});
  Enemies();
  PowerUps();
  PlayScreens(ship, levels);
}

}  // namespace XenoVolley::layout
