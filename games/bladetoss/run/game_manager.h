#pragma once

#include <string>
#include <vector>

#include "engine/effects/particles.h"
#include "engine/scene/spawn.h"
#include "games/bladetoss/run/game_state.h"
#include "games/bladetoss/run/state_config.h"

namespace BladeToss {

class DynamicKnifeController;
class TargetController;

// Builds the scene's one stage, takes the throws, and ends the stage or the run.
class GameManager : public engine::Component {
 public:
  using Effect = engine::Handle<engine::Particles>;

  struct KnifePrefab {
    engine::Template<DynamicKnifeController> build;
    float boxHeight = 0;
    engine::Art sprite;  // shown by every blade made from now on
  };

  static constexpr std::string_view kCheckpointKey = "STATE_SAVED_POINT";
  // Holds the FinishedState of the next boss to fight.
  static constexpr std::string_view kBossKey = "BOSS_SAVED_STATE";
  static constexpr int kNoBossLeft = -1;

  static inline engine::Handle<GameManager> Instance;
  static inline engine::Event<GameState> GameStateChanged;

  // From the first end of a stage or a run until the app quits, play starts without the title.
  static bool& IsRestart();
  // Whether the music has been started since the last run ended.
  static bool& isPlayMusic();

  float knifeDelayTime = 0.05f;
  float knifeUpSpeed = 100;
  engine::Color knifeDisableColor;
  engine::Color knifeEnableColor;
  std::vector<int> listSavedState;  // the checkpoints, rising
  std::vector<BossStateConfig> listBossStateConfig;
  std::vector<NormalStateConfig> listNormalStateConfig;

  engine::Handle<TargetController> targetControl;
  engine::Handle<engine::Object> knifeCountUI;
  engine::Template<> coinPrefab;
  engine::Template<> staticKnifePrefab;
  KnifePrefab dynamicKnifePrefab;
  engine::Template<> obstaclePrefab;
  engine::Template<> knifeImgPrefab;
  engine::Template<engine::Particles> hitTargetParticlePrefab;
  engine::Template<engine::Particles> coinExplodeParticlePrefab;
  engine::Template<engine::Particles> bossExplodeParticlePrefab;

  GameState GetGameState() const { return gameState; }
  float TargetRotatingSpeed() const { return targetRotatingSpeed_; }
  const std::vector<LerpType>& ListLerpType() const { return listLerpType_; }
  bool IsBossState() const { return isBossState_; }
  int KnifeCount() const { return knifeCount; }
  bool IsOutOfKnifeCount() const { return knifeCount == 0; }
  // A blade is waiting, and a tap would throw it.
  bool CanThrow() const { return gameState == GameState::Playing && !disableTouch; }

  void PlayingGame();
  void MoveKnifeToKnifePosition();
  void FinishState();
  void GameOver();
  void LoadScene(std::string sceneName, float delay);
  void StartBackgroundMusic(float delay);
  void StopBackgroundMusic(float delay);

  void PlayHitTargetParticle(engine::Vec2 pos);
  void PlayCoinExplodeParticle(engine::Vec2 pos);
  void PlayBossExplodeParticle(engine::Vec2 pos);
  void CreateCoinsForReward(int coinNumber, float delay);

 private:
  // The run: game_manager.cpp.
  void OnWake() override;
  void OnStart() override { PrepareGame(); }
  void OnFrame() override;
  void SetGameState(GameState state);
  void Throw();
  void ShowKnifeCount() const;
  engine::Routine EnableTouch(float delay);
  engine::Routine LoadingScene(std::string sceneName, float delay);
  engine::Routine PlayBackgroundMusic(float delay);
  engine::Routine PauseBackgroundMusic(float delay);

  // Choosing and building the stage: game_manager_stage.cpp.
  void PrepareGame();
  void FillRimSlots();
  int Checkpoint() const;
  int FirstBossFrom(int state) const;
  void SettleBossMarker() const;
  void SaveProgress() const;
  void MoveOn() const;
  void HandleState();
  void CreateState(const NormalStateConfig& o);
  void CreateBossState(const BossStateConfig& o);
  void CreateKnifeCountImages();
  void CreateKnives();
  void PlaceOnRim(const engine::Template<>& prefab);
  engine::Routine CreateObjects(int coinNumber, int staticKnifeNumber, int obstacleNumber);

  // Effects and reward coins: game_manager_effects.cpp.
  void OnDestroyed() override;
  Effect GetHitTargetParticle();
  Effect GetCoinExplodeParticle();
  void PlayPooled(Effect par, engine::Vec2 pos);
  engine::Routine PlayParticle(Effect par);
  engine::Routine CreatingCoins(int coinNumber, float delay);

  GameState gameState = GameState::GameOver;
  float targetRotatingSpeed_ = 0;
  std::vector<LerpType> listLerpType_;
  bool isBossState_ = false;
  std::vector<engine::Vec2> listTargetPos;  // the rim slots that are still free
  std::vector<engine::Handle<DynamicKnifeController>> listDynamicKnifeControl;
  engine::Handle<DynamicKnifeController> currentDynamicKnifeControl;
  engine::Vec2 knifePosition{0};  // where a blade waits
  int knifeCount = 0;             // not yet thrown
  bool disableTouch = false;
  std::vector<Effect> listHitTargetParticle;
  std::vector<Effect> listcoinExplodeParticle;

  static constexpr char kEnableTouch[] = "EnableTouch";
};

}  // namespace BladeToss
