/*
 * Builds the two scenes, the run and the store, out of managers, forest, pieces and screens. Both
 * begin with the same managers and the same forest, and end by telling the hub how to ask about
 * sound. In the main scene the target and the screens have to come before the GameManager, which
 * is given links to both. The templates it gets are functions that are called later, once for each
 * object that is needed.
 */
#include "games/bladetoss/layout/scenes.h"

#include "games/bladetoss/layout/effects.h"
#include "games/bladetoss/layout/forest.h"
#include "games/bladetoss/layout/pieces.h"
#include "games/bladetoss/layout/screens.h"
#include "games/bladetoss/layout/store_screen.h"
#include "games/bladetoss/layout/style.h"
#include "games/bladetoss/layout/tables.h"
#include "games/bladetoss/layout/tuning.h"
#include "games/bladetoss/run/game_manager.h"
#include "games/bladetoss/run/state_manager.h"
#include "games/bladetoss/sound_manager.h"
#include "games/bladetoss/store/character_manager.h"
#include "games/bladetoss/store/coin_manager.h"
#include "games/bladetoss/store/daily_reward_manager.h"
#include "hub/core/layout/game_pieces.h"

namespace BladeToss {

using namespace engine;

namespace {

void NewSounds() {
  Object& object = NewObject("SoundManager");
  object.Add<Speaker>();
  SoundManager& sounds = object.Add<SoundManager>();
  sounds.background.clip = Sound::Load("bladetoss/music");
  sounds.button.clip = Sound::Load("bladetoss/button");
  sounds.throwKnife.clip = Sound::Load("bladetoss/throw");
  sounds.hitTarget.clip = Sound::Load("bladetoss/hit");
  sounds.hitCoin.clip = Sound::Load("bladetoss/coin");
  sounds.finishState.clip = Sound::Load("bladetoss/split");
  sounds.bossExplode.clip = Sound::Load("bladetoss/boss_blast");
  sounds.gameOver.clip = Sound::Load("bladetoss/clash");
  sounds.unlock.clip = Sound::Load("bladetoss/unlock");
}

void NewSkins() {
  CharacterManager& manager = NewObject("CharacterManager").Add<CharacterManager>();
  for (const Skin& skin : LoadSkins()) {
    // The lambda keeps a copy of the skin, because the list that the loop runs over is gone by the
    // time a tile is built.
    const auto tile = [skin](Object& object) -> CharacterInfo& { return SkinTile(object, skin); };
    manager.characters.push_back({tile, skin.sprite});
  }
}

// The first copies stay for the whole visit.
void NewManagers() {
  NewObject("StateManager").Add<StateManager>();
  NewObject("CoinManager").Add<CoinManager_BT>().initialCoins = tuning::kInitialCoins;
  NewObject("DailyRewardManager").Add<DailyRewardManager>();
  NewSkins();
  NewSounds();
}

// The hub is given questions to ask and not values, so a later change of a switch still counts.
// With the sound on and the music off, the first answers false and the second true.
void LinkHubSound() {
  const auto areEffectsOn = [] { return !SoundManager::IsMuted(); };
  hub::LinkMusicSwitch([] { return !SoundManager::IsMuted() && !SoundManager::IsMusicOff(); }, areEffectsOn);
}

// When the stage table cannot be read, the three lists are simply empty, and the links and
// templates below are set all the same. The screens must be complete by now, since the blade
// counter is taken from them.
void NewGame(TargetController& target, const UIManager& ui) {
  GameManager& game = NewObject("GameManager").Add<GameManager>();
  StageTables tables = LoadStageTables();
  game.listNormalStateConfig = std::move(tables.stages);
  game.listBossStateConfig = std::move(tables.bosses);
  game.listSavedState = std::move(tables.checkpoints);

  game.targetControl = target;
  game.knifeCountUI = ui.knifeCountUI;
  game.knifeEnableColor = kCream;
  game.knifeDisableColor = kCream.WithAlpha(0.22f);

  // The height travels with the builder, so it can be known before any blade has been built.
  game.dynamicKnifePrefab = {.build = ThrownBlade, .boxHeight = tuning::kBladeBox.y};
  game.staticKnifePrefab = FixedBlade;
  game.obstaclePrefab = Spike;
  game.coinPrefab = Coin;
  game.knifeImgPrefab = BladeIcon;
  game.hitTargetParticlePrefab = WoodChips;
  game.coinExplodeParticlePrefab = CoinGlitter;
  game.bossExplodeParticlePrefab = BossBlast;
}

}  // namespace

void BuildMainScene() {
  // The tuning value is the strength of the pull; the minus sign makes it point down.
  physics2d::SetGravity({0, -tuning::kGravity});
  // This concerns coins against coins alone: what they do with the other layers is left as it was.
  physics2d::SetLayersMeet(kCoinLayer, kCoinLayer, false);
  NewManagers();
  NewForest();
  TargetController& target = NewTarget();
  NewGame(target, NewScreens());
  // Between stages the display's own fade does this.
  if (!GameManager::IsRestart()) NewCurtain();
  LinkHubSound();
}

// With no run here there is no target, no GameManager and no setting of the physics. The curtain
// is used at each visit, unlike in the main scene.
void BuildStoreScene() {
  NewManagers();
  NewForest();
  NewStoreScreen();
  NewCurtain();
  LinkHubSound();
}

}  // namespace BladeToss
